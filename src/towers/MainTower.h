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

    // The mode the tower is in, or -1 for kinds without modes; the automatic-use switch and
    // whether the skill is ready, or -1 for kinds without a skill (the state dump).
    virtual int ModeInForce() const { return -1; }
    virtual int AutoCastState() const { return -1; }
    virtual int SkillReadyState() const { return -1; }

protected:
    // Mode button `button` shows optionSprite[sprite]; when it is the mode in force it shows
    // activeOptionSprite[sprite] instead and is marked selected.
    void ShowModeButton(TowerOption& t, int button, int sprite, bool inForce) const;
    // The board titled `title` with the tower's card, then a mode's own title line and text.
    void DescribeMode(const std::string& title, const std::string& body) const;
    // The automatic-use switch (button 5): the normal picture while automatic use is on, the
    // active one while it is off.
    void ShowAutoCastButton(TowerOption& t, bool autoCast) const;
    // The switch's card: the tower, a title line and a text, no stats; placed beside the menu.
    void DescribeSwitch(const std::string& title, const std::string& body) const;
    // What every mode action ends with: camera free, board and range circle hidden, menu closed.
    void CloseModeMenu() const;
    // A build that has just completed (the tower is live) plays the body's "init" flourish.
    void PlayInitWhenBuilt() const;
    // Sets a trigger of the body's animator, when it has one.
    void BodyTrigger(const char* trigger) const;
    // The body's idle and shot for one mode, for kinds whose body shows the mode in force (the
    // alchemy still's brew, the bot waiting in the autobot's chute). Mode 0's are "idle" and
    // "attack", which "init" leads back to.
    struct ModeLook {
        const char* idle;
        const char* attack;
    };
    // Plays the idle of `look` unless the body shows that mode already; a shot of another mode
    // under way is left to end (its release is still to come) unless `cutShot`.
    void ShowModeBody(const ModeLook& look, bool cutShot) const;
};

}  // namespace Unit::Tower
