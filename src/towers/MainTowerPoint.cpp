#include "towers/MainTowerPoint.h"

#include "engine/GameObject.h"
#include "towers/MainTower.h"
#include "towers/TowerOption.h"

namespace Unit::Tower {

void MainTowerPoint::OnMouseClick() {
    if (isBuild) return;
    TowerOption* menu = TowerOption::instance.Get();
    if (!menu) return;
    menu->LeaveCurrentPoint(this);
    BaseTower* t = tower.Get();
    // A preview left over from an interrupted choice is not a tower standing here.
    if (t && !t->canAttack) {
        Reset();
        t = nullptr;
    }
    auto* main = dynamic_cast<MainTower*>(t);
    if (!main) {
        menu->Show();
        menu->CallMainTowerOption(this);
        return;
    }
    menu->tpc = this;
    menu->Show();
    // The menu's own part of opening over a main tower; the tower then fills in its modes.
    menu->Init();
    menu->isMainAction = false;
    menu->OpenAt(main->go().Position());
    main->ShowOption(*menu);
    ShowRange();
}

}  // namespace Unit::Tower
