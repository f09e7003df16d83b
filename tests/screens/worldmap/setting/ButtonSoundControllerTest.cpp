/*
 * Checks the sound and music switches of the settings with one shared routine. A tap should flip
 * the value in Config, change the picture, raise the matching event, write the setting to the data
 * folder and play a click. The fixture supplies the managers that do the storing and the clicking,
 * and the loop builds one switch at a time on a canvas of its own.
 */
#include "screens/worldmap/setting/ButtonSoundController.h"

#include <gtest/gtest.h>

#include "content/InterfaceSounds.h"
#include "engine/Audio.h"
#include "foundation/ApplicationEvent.h"
#include "foundation/Config.h"
#include "progress/UserDataManager.h"
#include "progress/UserDataStore.h"
#include "screens/ScreensFixture.h"
#include "screens/worldmap/setting/ButtonMusicController.h"
#include "support/TempDataFolder.h"

namespace screens_test {
namespace {

class SwitchTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        Config::ResetInstance();
        // Has to come before the two managers are made, as clearing later would also drop the
        // listeners they had added.
        ApplicationEvent::ClearAllListeners();
        // The silent audio may be absent, hence the check before its history is cleared.
        if (auto* silent = engine::Audio::Silent()) silent->ClearHistory();
        // The player-data manager is what stores a switch change.
        world().CreateObject("UserDataManager")->AddComponent<Data::UserDataManager>();
        content::MakeUISoundManager();
    }
    // Config and the listeners are shared by the whole process, so they are cleared again for the
    // next test.
    void TearDown() override {
        Config::ResetInstance();
        ApplicationEvent::ClearAllListeners();
        ScreensTest::TearDown();
    }
    cktest::TempDataFolder data;
};

// Both switches, each over its own setting and its own pair of events.
struct Case {
    const char* name;
    // Member pointers name the same setting twice, in the live Config and in the stored record, so
    // the loop needs no branch per switch.
    bool Config::*setting;
    bool Data::ConfigRecord::*stored;
    engine::Event* turnOn;
    // A plain function pointer is enough, because the lambdas that add the component capture
    // nothing.
    void (*add)(engine::GameObject*);
};

TEST_F(SwitchTest, ASwitchShowsItsSettingAndATapFlipsRaisesStoresAndClicks) {
    const Case cases[] = {
        {"sound", &Config::isSoundOn, &Data::ConfigRecord::isSoundOn,
         &ApplicationEvent::ConfigEvent::TurnOnSound.Get(),
         [](engine::GameObject* o) { o->AddComponent<ButtonSoundController>(); }},
        {"music", &Config::isMusicOn, &Data::ConfigRecord::isMusicOn,
         &ApplicationEvent::ConfigEvent::TurnOnMusic.Get(),
         [](engine::GameObject* o) { o->AddComponent<ButtonMusicController>(); }},
    };
    for (const Case& c : cases) {
        // Switched off before the button exists, so its first picture is "off" and the tap raises
        // the turn-on event.
        Config::Instance().*c.setting = false;
        int raised = 0;
        c.turnOn->AddListener([&raised] { ++raised; });
        engine::GameObject* o = ButtonObject(Canvas(), std::string("switch_") + c.name);
        c.add(o);
        // Both controllers are reached through ToggleButton, which holds the two pictures.
        auto* toggle = o->GetComponent<ToggleButton>();
        toggle->spriteOn = "on";
        toggle->spriteOff = "off";
        auto* image = o->GetComponent<engine::ui::Image>();
        Tick();
        EXPECT_EQ(image->sprite, "off") << c.name;

        // The second row runs after the first one's click, so the history is compared with its
        // size before the tap, not with a fixed number.
        const size_t clicks = engine::Audio::Silent()->History().size();
        Tap(*o);
        EXPECT_EQ(image->sprite, "on") << c.name;
        EXPECT_TRUE(Config::Instance().*c.setting) << c.name;
        EXPECT_EQ(raised, 1) << c.name;
        // Starts as false, so a true value can only have come from the file.
        Data::ConfigRecord record{false, false};
        ASSERT_TRUE(Data::UserDataStore::ReadConfigData(record)) << c.name;
        EXPECT_TRUE(record.*c.stored) << c.name;
        EXPECT_EQ(engine::Audio::Silent()->History().size(), clicks + 1) << c.name;
        EXPECT_EQ(engine::Audio::Silent()->History().back(), "ui_click") << c.name;
        // The parent is this row's canvas, so the switch goes with it; the tick lets the removal
        // happen before the next one is built.
        world().Destroy(o->Parent());
        Tick();
    }
}

}  // namespace
}  // namespace screens_test
