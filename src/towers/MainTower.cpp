/*
 * Carries what the main towers share: copying mission values from a template, filling the tower
 * menu's buttons and description board, and driving the body's animation. Opening the menu sets
 * the camera to its select state, and CloseModeMenu frees it again when a mode action ends. The
 * menu, board and camera are looked up at each use, and those steps are skipped when one is
 * absent.
 */
#include "towers/MainTower.h"

#include <string_view>

#include "battle/CameraController.h"
#include "engine/GameObject.h"
#include "towers/ActionDescription.h"
#include "towers/AlchemyTower.h"
#include "towers/AutobotTower.h"
#include "towers/MainTowerFunction.h"
#include "towers/RaTower.h"
#include "towers/ThunderTower.h"
#include "towers/TowerOption.h"
#include "towers/TowerPointController.h"

namespace Unit::Tower {
namespace {

// The kinds' own table columns, as the main-tower tables write them.
void TakeKindValues(MainTower& to, const MainTower& from) {
    // Both towers must be of the same class. Only `to` is tested with dynamic_cast, and `from` is
    // then static_cast to the same kind, which is undefined for any other class. TakeTableValues
    // guarantees the match.
    if (auto* ra = dynamic_cast<RaTower*>(&to)) {
        const auto& src = static_cast<const RaTower&>(from);
        ra->timeBurn = src.timeBurn;
        ra->dps = src.dps;
        ra->skillCooldown = src.skillCooldown;
    } else if (auto* alchemy = dynamic_cast<AlchemyTower*>(&to)) {
        const auto& src = static_cast<const AlchemyTower&>(from);
        alchemy->duration = src.duration;
        alchemy->reload_time = src.reload_time;
        alchemy->maxTarget = src.maxTarget;
        alchemy->slowScale = src.slowScale;
        alchemy->shatterRate = src.shatterRate;
    } else if (auto* thunder = dynamic_cast<ThunderTower*>(&to)) {
        const auto& src = static_cast<const ThunderTower&>(from);
        thunder->skillDamage = src.skillDamage;
        thunder->skillCooldown = src.skillCooldown;
    } else if (auto* bot = dynamic_cast<AutobotTower*>(&to)) {
        const auto& src = static_cast<const AutobotTower&>(from);
        bot->damages = src.damages;
        bot->reload_time = src.reload_time;
        bot->maxNumOfSentinel = src.maxNumOfSentinel;
        bot->maxNumOfEnemiesPulled = src.maxNumOfEnemiesPulled;
        bot->spikeTrapDuration = src.spikeTrapDuration;
    }
}

}  // namespace

void MainTower::ShowOption(TowerOption& t) {
    (void)t;  // the point has already opened the menu over this tower
    if (CameraController* camera = CameraController::Instance())
        camera->SetState(CameraController::CAMERA_STATE::SELECT);
}

void MainTower::TakeTableValues(const MainTower& from) {
    // This check is what makes the unchecked casts in TakeKindValues valid. A mismatch leaves this
    // tower's values as they were.
    if (from.ClassName() != ClassName()) return;
    id = from.id;
    level = from.level;
    branch = from.branch;
    myName = from.myName;
    description = from.description;
    rangeRadius = from.rangeRadius;
    reloadTime = from.reloadTime;
    damage = from.damage;
    cost = from.cost;
    TYPE_FILTER = from.TYPE_FILTER;
    // Has to follow the copy of rangeRadius, since it works from the tower's own fields.
    ApplyRangeRadius();
    TakeKindValues(*this, from);
}

void MainTower::ShowModeButton(TowerOption& t, int button, int sprite, bool inForce) const {
    if (button < 0 || static_cast<size_t>(button) >= t.mainTowerFunction.size()) return;
    MainTowerFunction* f = t.mainTowerFunction[static_cast<size_t>(button)].Get();
    if (!f) return;
    // A sprite index outside the list, negative ones included, gives an empty image name instead
    // of reading past the end. With two sprites, 0 and 1 are found and 2 gives "".
    const auto pick = [sprite](const std::vector<std::string>& list) {
        return sprite >= 0 && static_cast<size_t>(sprite) < list.size() ? list[static_cast<size_t>(sprite)]
                                                                        : std::string();
    };
    // Set before Activate, which draws the icon from OriginImage and clears the button's
    // confirmation.
    f->OriginImage = pick(optionSprite);
    f->Activate();
    if (inForce) {
        f->OriginImage = pick(activeOptionSprite);
        // Activate has already drawn the normal image, so the active one must be put on the icon
        // explicitly. OriginImage holds it too, so a later OnEnable draws the same picture.
        f->SetIcon(f->OriginImage);
        f->isSelected = true;
    }
}

void MainTower::DescribeMode(const std::string& title, const std::string& body) const {
    ActionDescription* board = ActionDescription::Instance.Get();
    if (!board) return;
    board->ShowTower(this);
    board->ChangeTitle(title);
    board->ChangeBody(body);
}

void MainTower::ShowAutoCastButton(TowerOption& t, bool autoCast) const {
    constexpr size_t kSwitch = 5;
    if (kSwitch >= t.mainTowerFunction.size()) return;
    MainTowerFunction* f = t.mainTowerFunction[kSwitch].Get();
    if (!f) return;
    // Only the picture tells the two states apart. isSelected is not set here, so a switch that is
    // not marked selected keeps asking for two presses in either state.
    const std::vector<std::string>& list = autoCast ? optionSprite : activeOptionSprite;
    f->OriginImage = list.empty() ? std::string() : list[0];
    f->Activate();
}

void MainTower::DescribeSwitch(const std::string& title, const std::string& body) const {
    DescribeMode(title, body);
    if (ActionDescription* board = ActionDescription::Instance.Get()) {
        if (engine::GameObject* stats = board->towerStat.Get()) stats->SetActive(false);
    }
    if (TowerOption* menu = TowerOption::instance.Get()) menu->PlaceDesBoard();
}

void MainTower::CloseModeMenu() const {
    if (CameraController* camera = CameraController::Instance())
        camera->SetState(CameraController::CAMERA_STATE::FREE);
    if (ActionDescription* board = ActionDescription::Instance.Get(); board && board->IsShow()) board->Hide();
    if (TowerOption* menu = TowerOption::instance.Get()) {
        // The range circle belongs to the tower point, which is reached through the menu, so it is
        // put out before the menu is hidden.
        if (TowerPointController* point = menu->tpc.Get()) point->DeactiveRange();
        menu->Hide();
    }
}

void MainTower::PlayInitWhenBuilt() const {
    // Init also runs when a table row is read, so the flourish depends on canAttack and not on the
    // call itself.
    if (canAttack) BodyTrigger("init");
}

void MainTower::BodyTrigger(const char* trigger) const {
    if (engine::Animator* anim = myAnimator.Get()) anim->SetTrigger(trigger);
}

void MainTower::ShowModeBody(const ModeLook& look, bool cutShot) const {
    engine::Animator* anim = myAnimator.Get();
    if (!anim || !anim->HasController()) return;
    // Playing the idle again would restart it, or cut a shot that already belongs to this mode.
    if (anim->IsInState(look.idle) || anim->IsInState(look.attack)) return;
    const std::string_view now = anim->CurrentState();
    // "init" leads back to "idle" by itself, so mode 0 needs no push. Another mode's idle does
    // interrupt "init".
    if (now == "init" && std::string_view(look.idle) == "idle") return;
    // The prefix covers the shots of all modes whose state name starts with "attack". For example,
    // with the body in "attack2" and a look of "idle"/"attack", the shot plays on when cutShot is
    // false and gives way to "idle" at once when it is true.
    if (!cutShot && now.starts_with("attack")) return;
    anim->Play(look.idle);
}

}  // namespace Unit::Tower
