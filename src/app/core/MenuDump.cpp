/*
 * Turns the live tower objects into three JSON sections, each made by a function that is
 * registered with StateDump under the section's name. A function returns null JSON when the object
 * it reads does not exist. ReferencePlayer looks up towers by `point` and buttons by `name`, and
 * reads a missing key as its fallback, so renaming a key here changes its play without raising an
 * error.
 */
#include "app/core/MenuDump.h"

#include <vector>

#include "app/core/StateDump.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "towers/ActionDescription.h"
#include "towers/AutobotTower.h"
#include "towers/BaseTower.h"
#include "towers/MainTower.h"
#include "towers/MainTowerFunction.h"
#include "towers/TowerButton.h"
#include "towers/TowerOption.h"
#include "towers/TowerPointController.h"

namespace app {
namespace {

using Json = nlohmann::ordered_json;
namespace T = Unit::Tower;

// A value the main towers report as -1 when their kind has none.
Json OrNull(int v, bool flag) {
    // Negative becomes null. Otherwise 2 stays 2 as a plain value, while as a flag 0 gives false
    // and 1 gives true.
    if (v < 0) return {};
    return flag ? Json(v != 0) : Json(v);
}

// The first three keys are written for every tower, null when it is not a MainTower; `flag` and
// `sentinels` appear just for an AutobotTower.
void AddMainTowerState(Json& j, const T::BaseTower* tower) {
    const auto* main = dynamic_cast<const T::MainTower*>(tower);
    j["mode"] = main ? OrNull(main->ModeInForce(), false) : Json();
    j["auto"] = main ? OrNull(main->AutoCastState(), true) : Json();
    j["skillReady"] = main ? OrNull(main->SkillReadyState(), true) : Json();
    if (const auto* bot = dynamic_cast<const T::AutobotTower*>(tower)) {
        const T::Flag* flag = bot->flag.Get();
        Json f;
        f["shown"] = flag && flag->go().activeInHierarchy();
        // Without a flag this is a default position, so readers check `shown` before using x and
        // y.
        const engine::Vec3 p = flag ? flag->go().Position() : engine::Vec3{};
        f["x"] = p.x;
        f["y"] = p.y;
        j["flag"] = f;
        j["sentinels"] = bot->myBot.size();
    }
}

Json Towers() {
    std::vector<T::TowerPointController*> points;
    engine::World::Get().FindObjectsOfType(points);
    // No build points at all gives null; points with no active tower give an empty list.
    if (points.empty()) return {};
    Json list = Json::array();
    for (const T::TowerPointController* point : points) {
        const T::BaseTower* tower = point->tower.Get();
        if (!tower || !tower->go().activeInHierarchy()) continue;
        Json j;
        j["point"] = point->go().name;
        j["id"] = tower->id;
        j["level"] = tower->level;
        j["branch"] = tower->branch;
        // ReferencePlayer waits for this to be true before it upgrades a tower or changes its
        // mode.
        j["live"] = tower->canAttack;
        AddMainTowerState(j, tower);
        j["webbed"] = tower->isDisable;
        list.push_back(std::move(j));
    }
    return list;
}

Json Menu() {
    const T::TowerOption* menu = T::TowerOption::instance.Get();
    if (!menu) return {};
    Json j;
    j["open"] = menu->IsShown();
    const T::TowerPointController* point = menu->tpc.Get();
    j["point"] = point ? Json(point->go().name) : Json();
    j["main"] = menu->isMainAction;
    Json buttons = Json::array();
    // A closed menu still reports its point and kind, but with an empty button list.
    if (menu->IsShown()) {
        // This fixed sequence sets the order in the dump: build, upgrade, sell, then the main
        // tower functions.
        for (auto a : {T::TowerOption::ButtonAction::BUILD1, T::TowerOption::ButtonAction::BUILD2,
                       T::TowerOption::ButtonAction::BUILD3, T::TowerOption::ButtonAction::BUILD4,
                       T::TowerOption::ButtonAction::UPGRADE, T::TowerOption::ButtonAction::UPGRADE_1,
                       T::TowerOption::ButtonAction::UPGRADE_2, T::TowerOption::ButtonAction::SELL}) {
            const T::TowerButton* b = menu->ButtonFor(a);
            if (!b || !b->go().activeInHierarchy()) continue;
            Json e;
            e["name"] = b->go().name;
            e["lock"] = b->isLock;
            e["notEnough"] = b->NotEnough();
            e["cost"] = b->Cost();
            e["confirm"] = b->isConfirm;
            e["selected"] = menu->CurrentButton() == b;
            buttons.push_back(std::move(e));
        }
        // These entries carry no `cost` key, and their lock and notEnough are constants, so a
        // reader cannot learn from them whether a function is available.
        for (const engine::Ref<T::MainTowerFunction>& ref : menu->mainTowerFunction) {
            const T::MainTowerFunction* f = ref.Get();
            if (!f || !f->go().activeInHierarchy()) continue;
            Json e;
            e["name"] = f->go().name;
            e["lock"] = false;
            e["notEnough"] = false;
            e["confirm"] = f->isConfirm;
            e["selected"] = f->isSelected;
            buttons.push_back(std::move(e));
        }
    }
    j["buttons"] = std::move(buttons);
    return j;
}

Json Board() {
    const T::ActionDescription* board = T::ActionDescription::Instance.Get();
    // When the static instance is empty, the menu's own reference to its board is tried before
    // giving up.
    if (!board) {
        const T::TowerOption* menu = T::TowerOption::instance.Get();
        board = menu ? menu->actDes.Get() : nullptr;
    }
    if (!board) return {};
    Json j;
    j["shown"] = board->IsShow();
    j["title"] = board->TitleText();
    j["body"] = board->BodyText();
    return j;
}

}  // namespace

void RegisterMenuDump() {
    StateDump::Register("towers", Towers);
    StateDump::Register("menu", Menu);
    StateDump::Register("board", Board);
}

}  // namespace app
