#pragma once
#include "towers/TowerPointController.h"

namespace Unit::Tower {

// The build point of a main tower: a tap offers the four main towers while it is empty and the
// tower's own modes once one stands. It answers taps whatever the camera aims and even while
// its tower is webbed.
class MainTowerPoint : public engine::ComponentT<MainTowerPoint, TowerPointController> {
public:
    CK_CLASS_NAME(MainTowerPoint);

    void OnMouseClick() override;
};

}  // namespace Unit::Tower
