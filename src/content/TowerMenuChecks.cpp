/*
 * Checks that the pictures and animations used by the tower menu and build points can be found. It
 * goes through the fixed sprite lists first, then the build points' controllers and their states,
 * and last the button icons stored on the tower templates. Each finding is filed under the menu,
 * the build points, the animation file or the tower's prefab path, and the check carries on after
 * it.
 */
#include "content/TowerMenuChecks.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "content/BuildPointBuilder.h"
#include "content/ContentChecks.h"
#include "content/TowerMenuBuilder.h"
#include "content/UnitTemplates.h"
#include "engine/AnimationController.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Sprites.h"
#include "engine/Templates.h"
#include "foundation/Constant.h"
#include "towers/BaseTower.h"

namespace content {
namespace {

// An empty name is reported as unset and is not looked up, so one bad picture gives one finding. A
// sprite counts as existing when its pixel size can be read.
void CheckSprite(ContentReport& report, const std::string& owner, const std::string& sprite) {
    if (sprite.empty()) {
        report.Add(owner, -1, "a button picture is not set");
    } else if (!engine::Sprites::PixelSize(sprite)) {
        report.Add(owner, -1, fmt::format("sprite \"{}\" does not exist", sprite));
    }
}

// Reads the icon names from the template itself, so it tests what DressTower stored there.
void CheckTowerIcons(ContentReport& report, const Data::TowerInfo& t) {
    const std::string path = Constant::PrefabPath::Tower(t.id, t.level, t.branch);
    const engine::GameObject* templ = engine::Templates::Get(path);
    const auto* tower = templ ? templ->GetComponent<Unit::Tower::BaseTower>() : nullptr;
    if (!tower) return;  // the unit template checks report a missing template
    for (const std::string& icon : tower->icon)
        CheckSprite(report, path, icon);
}

}  // namespace

void CheckTowerMenu(ContentReport& report) {
    for (const std::string& sprite : TowerMenuSprites())
        CheckSprite(report, "tower menu", sprite);
    for (const std::string& sprite : BuildPointSprites())
        CheckSprite(report, "build points", sprite);
    for (const BuildPointAnimation& a : BuildPointAnimations()) {
        const std::string file = "Animations/" + a.controller + ".json";
        // Counted before the file is looked for, so a missing controller counts as checked too.
        report.Checked();
        if (!engine::Resources::Find(file)) {
            report.Add(file, -1, "the build points' animation controller does not exist");
            continue;
        }
        const auto controller = engine::AnimationController::Load(a.controller);
        if (!controller) continue;  // the animation check reports why it does not read
        for (const std::string& state : a.states) {
            // A negative index means that the controller has no state of that name.
            if (controller->FindState(state) < 0)
                report.Add(file, -1, fmt::format("no state \"{}\", which the build points play", state));
        }
    }
    // The tower templates must be registered before CheckTowerIcons looks them up.
    RegisterUnitTemplates();
    for (int kind = 0; kind < kRegularTowerKinds; ++kind) {
        for (const Data::TowerInfo& t : TowerLine(kind))
            CheckTowerIcons(report, t);
    }
    // Main towers are not part of the regular kinds walked above, so their identities are taken
    // one by one.
    for (int i = 0; i < kMainTowers; ++i)
        CheckTowerIcons(report, MainTowerIdentity(i));
}

void RegisterTowerMenuChecks() {
    ContentChecks::Register("tower menu", CheckTowerMenu);
}

}  // namespace content
