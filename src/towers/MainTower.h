#pragma once
#include "towers/BaseTower.h"

namespace Unit::Tower {

// Base of the four main towers, whose modes the tower menu switches.
class MainTower : public engine::ComponentT<MainTower, BaseTower> {
public:
    CK_CLASS_NAME(MainTower);
};

}  // namespace Unit::Tower
