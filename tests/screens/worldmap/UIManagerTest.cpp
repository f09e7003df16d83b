/*
 * Checks how the world map's manager opens and closes its popups, and what the back key does with
 * several open. The setup opens the real scene, takes the manager from it and swaps two of its
 * popups for plain ones. The tests then drive the manager through its methods, the buttons and the
 * back key, and watch the popups, the sounds and the curtain.
 */
#include "screens/worldmap/UIManager.h"

#include <gtest/gtest.h>

#include "../MetaSceneFixture.h"
#include "content/WorldMapScene.h"
#include "screens/ComingSoonPopup.h"

namespace screens_test {
namespace {

class WorldMapUIManagerTest : public MetaSceneTest {
protected:
    void SetUp() override {
        MetaSceneTest::SetUp();
        content::RegisterWorldMapScene();
        Open("WorldMap");
        // The manager belongs to the scene, so it can be fetched only after Open.
        ui = WorldMap::UIManager::Existing();
        // The shop and the upgrade screen are other popups; plain ones stand in for them here.
        ui->shop = Stand("shop");
        ui->upgrade = Stand("upgrade");
    }
    BasePopup* Stand(const char* name) {
        engine::GameObject* o = Widget(Canvas(std::string(name) + "Canvas"), name);
        o->SetActive(false);
        return o->AddComponent<BasePopup>();
    }
    WorldMap::UIManager* ui = nullptr;
};

TEST_F(WorldMapUIManagerTest, TheBackKeyClosesOnePopupAtATimeInItsOrderThenLeavesForTheMainMenu) {
    ui->ShowUpgrade();
    ui->ShowShop();
    ui->ShowEncyclopedia();
    ui->OnClickSettingButton();
    // This popup is asked for through the application's event, not through a method of the
    // manager.
    ApplicationEvent::Popup::ShowComingSoon.Invoke();
    Tick();
    auto* soon = ui->comingSoon.Get();
    struct Step {
        const char* closes;
        std::function<bool()> open;
    } steps[] = {
        {"coming soon", [soon] { return soon->IsShown(); }},
        {"setting", [this] { return ui->setting->IsShow(); }},
        {"encyclopedia", [this] { return ui->encyclopedia->IsShow(); }},
        {"shop", [this] { return ui->shop->IsShow(); }},
        {"upgrade", [this] { return ui->upgrade->IsShow(); }},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        // Before each press, the popups not yet closed must still be open. At step 2, for example,
        // these are the encyclopedia, the shop and the upgrade screen, so a press that closed two
        // would be caught.
        for (size_t j = i; j < std::size(steps); ++j)
            ASSERT_TRUE(steps[j].open()) << steps[j].closes << " before step " << i;
        Back();
        EXPECT_FALSE(steps[i].open()) << steps[i].closes;
        EXPECT_FALSE(Closing());
    }
    EXPECT_FALSE(ui->setting->go().activeSelf()) << "the settings go at once, without a clip";

    Back();
    EXPECT_TRUE(Closing());
    // Pressed while the curtain is closing; the main menu must still be what loads.
    Back();  // a change is already under way
    TickSeconds(2.1);
    EXPECT_EQ(world().CurrentScene(), "MainMenu");
}

TEST_F(WorldMapUIManagerTest, PopupsPlayTheirSoundsAndAbsentOnesDoNothing) {
    TapName("ButtonEncyclopedia");
    EXPECT_TRUE(ui->encyclopedia->IsShow());
    EXPECT_EQ(Played("ui_popup_open"), 1);
    // Lets the popup finish opening before its back button is tapped.
    TickSeconds(0.4);
    TapName("encyclopedia/ButtonBack");
    EXPECT_FALSE(ui->encyclopedia->IsShow());
    EXPECT_EQ(Played("ui_popup_close"), 1);

    // With these two gone, their buttons have nothing to show, and the open sound must stay at the
    // single one from the encyclopedia.
    ui->shop = nullptr;
    ui->upgrade = nullptr;
    TickSeconds(0.4);
    TapName("ButtonShop");
    TapName("ButtonGem");
    TapName("ButtonUpgrade");
    EXPECT_EQ(Played("ui_popup_open"), 1);
    EXPECT_FALSE(Closing());
}

}  // namespace
}  // namespace screens_test
