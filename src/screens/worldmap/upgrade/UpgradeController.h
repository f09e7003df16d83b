#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "screens/worldmap/upgrade/GroupItem.h"
#include "widgets/BasePopup.h"

class BaseMessage;
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace WorldMap {

// The upgrade screen of the world map: tracks of level buttons, the details of the selected level,
// buy and reset. A level can be bought once the required mission is reachable and every lower level
// of its track is owned; buying rewrites the tower templates at once.
class UpgradeController : public engine::ComponentT<UpgradeController, BasePopup> {
public:
    CK_CLASS_NAME(UpgradeController);
    static constexpr int kTracks = 5;

    engine::Ref<engine::ui::Text> gem;
    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::ui::Text> description;
    engine::Ref<engine::ui::Text> requirement;
    engine::Ref<engine::ui::Text> cost;
    engine::Ref<engine::ui::Image> upgradeIcon;
    engine::ObjectRef gemIcon;
    std::vector<engine::Ref<GroupItem>> groupItem;  // by track
    engine::Ref<engine::ui::Button> buttonReset;
    engine::Ref<engine::ui::Button> buttonUpgrade;
    engine::ObjectRef selected;
    engine::ObjectRef resetConfirm;
    engine::Ref<engine::ui::Button> buttonResetYes;
    engine::Ref<engine::ui::Button> buttonResetNo;

    // How many tracks and levels the screen shows (scene configuration).
    void Configure(int numberOfTower, int numberOfLevel);

    // Binds the buy, reset and confirmation buttons.
    void Awake() override;
    // Listens for level taps, copies the bought levels and shows the first level of the first track.
    void Start() override;
    // Refreshes the level buttons once the frame is over (their own start-up comes first).
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
    // An animated popup stays active between openings, so each opening refreshes as well.
    void Show() override;
    // Closing the screen also drops an open reset question.
    void Hide() override;

    // A tap on a level button, through the message bus.
    bool OnItemUpgrade(const BaseMessage& message);
    void OnClickUpgradeButton();
    // Asks before resetting; the marker hides behind the question.
    void OnClickResetButton();
    // Clears the shown tracks and returns every gem paid for them.
    void OnClickResetYes();
    void OnClickResetNo();

    int ItemId() const { return itemId; }
    int ItemLevel() const { return itemLevel; }
    int ItemCost() const { return itemCost; }
    // The screen's copy of a track's bought level.
    int Level(int track) const;
    ButtonItem* Item(int track, int lvl) const;

    void RemapReferences(engine::RefRemapper& remap) override;

private:
    engine::Routine RefreshAfterFrame();
    void RefreshItems();
    void CopyStoredLevels(bool log);
    // Shows a level's details and decides whether it can be bought.
    void ShowItem(int id, int lvl);
    void ShowPrice(bool shown);
    bool AnyBought() const;
    void RestoreTemplates() const;

    int32_t numberOfTower = 4;
    int32_t numberOfLevel = 5;
    std::array<int32_t, kTracks> level{};
    int32_t itemId = 0;
    int32_t itemLevel = 0;
    int32_t itemCost = 0;
};

}  // namespace WorldMap
