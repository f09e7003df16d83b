#include "towers/StatText.h"

#include <fmt/format.h>

#include <cmath>

#include "towers/ArcherTower.h"
#include "towers/LiquidTower.h"

namespace Unit::Tower::StatText {

std::string Number(float value) {
    if (value == 0 || std::isnan(value)) return "0";
    // fmt's default float format is the shortest round-trip form, without exponent for the
    // magnitudes a board shows.
    return fmt::format("{}", value);
}

std::string RangeWord(float range, float shortRange, float mediumRange) {
    if (range <= shortRange) return "short";
    if (range <= mediumRange) return "medium";
    return "long";
}

float SlowTime(const Unit::Tower::BaseTower* tower) {
    if (const auto* liquid = dynamic_cast<const Unit::Tower::LiquidTower*>(tower)) return liquid->timeSlow;
    if (const auto* archer = dynamic_cast<const Unit::Tower::ArcherTower*>(tower)) return archer->slowTime;
    return 0;
}

}  // namespace Unit::Tower::StatText
