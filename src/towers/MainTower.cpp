#include "towers/MainTower.h"

#include "battle/CameraController.h"
#include "towers/AlchemyTower.h"
#include "towers/AutobotTower.h"
#include "towers/RaTower.h"
#include "towers/ThunderTower.h"

namespace Unit::Tower {
namespace {

// The kinds' own table columns, as the main-tower tables write them.
void TakeKindValues(MainTower& to, const MainTower& from) {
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
    ApplyRangeRadius();
    TakeKindValues(*this, from);
}

}  // namespace Unit::Tower
