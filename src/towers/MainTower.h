#pragma once
#include <string>
#include <vector>

#include "towers/BaseTower.h"

namespace Unit::Tower {

class TowerOption;

// Base of the four main towers, whose modes the tower menu switches through three hooks.
class MainTower : public engine::ComponentT<MainTower, BaseTower> {
public:
    CK_CLASS_NAME(MainTower);

    std::vector<std::string> optionSprite;        // the mode buttons' normal images
    std::vector<std::string> activeOptionSprite;  // the images of the mode in force

    // The menu has opened over this tower: the camera waits for a choice; the kinds then show
    // their own title and mode buttons.
    virtual void ShowOption(TowerOption& t);
    // The first press on a mode button: the kinds describe the mode.
    virtual void OnSelectOption(int id) { (void)id; }
    // The second press: the kinds switch to the mode.
    virtual void OnMakeAction(int id) { (void)id; }

    // The main-tower tables are written into the templates for every mission, after the pools
    // were warmed: a pooled instance takes the values of the current mission from its template
    // before it is handed out again.
    void TakeTableValues(const MainTower& from);
};

}  // namespace Unit::Tower
