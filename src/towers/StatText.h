#pragma once
#include <string>

namespace Unit::Tower {
class BaseTower;
}

// The words and numbers the tower boards show, shared by the description board, the unit
// information popup and the main towers' mode texts.
namespace Unit::Tower::StatText {

// The shortest decimal that reads back as the same float: 1.5, 10, 0.8, 0.05. Never "-0".
std::string Number(float value);

// "short" up to `shortRange`, "medium" up to `mediumRange`, "long" beyond.
std::string RangeWord(float range, float shortRange, float mediumRange);

// How long one hit slows: the liquid spray's or the archer's slowing arrow's; 0 for every other
// tower or none.
float SlowTime(const Unit::Tower::BaseTower* tower);

}  // namespace Unit::Tower::StatText
