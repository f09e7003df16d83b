#pragma once
#include "data/TableUnit.h"

namespace Unit::Enemy {

// What a web-throwing boss and its web see of a tower: whether a web holds it. Towers derive
// from this (a unit filled from its table row like any other), so the battle's own pieces reach
// them without knowing the tower kinds.
class WebTarget : public Data::TableUnit {
public:
    bool isDisable = false;  // held by a web: the tower does not attack
};

}  // namespace Unit::Enemy
