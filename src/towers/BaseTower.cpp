#include "towers/BaseTower.h"

namespace Unit::Tower {

void BaseTower::Init() {
    isReady = true;
    ApplyRangeRadius();
    currentTarget.Reset();
    enemyInSight.clear();
}

void BaseTower::ApplyRangeRadius() {
    if (engine::Collider2D* trigger = range.Get()) trigger->SetRadius(rangeRadius);
}

void BaseTower::RemapReferences(engine::RefRemapper& remap) {
    remap(range);
    remap(enemyInSight);
    remap(currentTarget);
}

}  // namespace Unit::Tower
