/*
 * Fills the popup's texts from a tower, leaving the wording and number format to StatText. A text
 * that is not assigned is skipped, and a null tower leaves the old values showing.
 */
#include "towers/UnitInfomationController.h"

#include "engine/RefRemapper.h"
#include "engine/ui/Text.h"
#include "towers/BaseTower.h"
#include "towers/StatText.h"

namespace Unit::Tower {

std::string UnitInfomationController::GetRange(float r) const {
    return StatText::RangeWord(r, shortRange, mediumRange);
}

float UnitInfomationController::GetSlowTime(const Unit::Tower::BaseTower* tower) const {
    return StatText::SlowTime(tower);
}

void UnitInfomationController::ShowStats(const Unit::Tower::BaseTower* tower) {
    if (!tower) return;
    if (auto* t = damage.Get()) t->text = StatText::Number(tower->damage);
    if (auto* t = range.Get()) t->text = GetRange(tower->rangeRadius);
    // This is the reload time, so a smaller number means a faster tower.
    if (auto* t = speed.Get()) t->text = StatText::Number(tower->reloadTime);
    if (auto* t = duration.Get()) t->text = StatText::Number(GetSlowTime(tower)) + "s";
}

void UnitInfomationController::RemapReferences(engine::RefRemapper& remap) {
    // The base class remaps its own animator and camera references.
    BasePopup::RemapReferences(remap);
    remap(damage);
    remap(range);
    remap(speed);
    remap(duration);
}

}  // namespace Unit::Tower
