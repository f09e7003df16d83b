/*
 * Passes a range trigger's enter and exit events to its tower, and drops them when there is none.
 */
#include "towers/Range.h"

#include "towers/BaseTower.h"

namespace Unit::Tower {

void Range::OnTriggerEnter2D(engine::GameObject* other) {
    if (BaseTower* tower = myTower.Get()) tower->OnEnemyEnter(other);
}

void Range::OnTriggerExit2D(engine::ObjectRef other) {
    if (BaseTower* tower = myTower.Get()) tower->OnEnemyExit(other);
}

}  // namespace Unit::Tower
