/*
 * Runs a ToggleButton subclass whose setting lives in static fields, so the test can see both
 * directions: GetStatus loads the setting into isOn at start, and SetStatus writes isOn back after
 * a tap. The sprite shows which state the button is in.
 */
#include "widgets/ToggleButton.h"

#include <gtest/gtest.h>

#include "screens/ScreensFixture.h"

namespace screens_test {
namespace {

// A switch over one stored setting, as the sound and music switches are.
class SettingSwitch : public engine::ComponentT<SettingSwitch, ToggleButton> {
public:
    CK_CLASS_NAME(SettingSwitch);
    static inline bool setting = false;
    // Counts writes, so that a tap storing twice would be noticed.
    static inline int stores = 0;
    void GetStatus() override { isOn = setting; }
    void SetStatus() override {
        setting = isOn;
        ++stores;
    }
};

class ToggleButtonTest : public ScreensTest {};

TEST_F(ToggleButtonTest, ShowsTheStoredSettingAtStartAndATapFlipsAndStoresIt) {
    // Statics outlive a single test, so both are reset before the component exists.
    SettingSwitch::setting = false;
    SettingSwitch::stores = 0;
    engine::GameObject* o = ButtonObject(Canvas(), "switchSound");
    auto* s = o->AddComponent<SettingSwitch>();
    s->spriteOn = "UI/sound_on";
    s->spriteOff = "UI/sound_off";
    auto* image = o->GetComponent<engine::ui::Image>();
    // The first tick lets the button read the setting, false here, and pick the off sprite.
    Tick();
    EXPECT_EQ(image->sprite, "UI/sound_off");

    Tap(*o);
    EXPECT_EQ(image->sprite, "UI/sound_on");
    EXPECT_TRUE(SettingSwitch::setting);
    EXPECT_EQ(SettingSwitch::stores, 1);

    Tap(*o);
    EXPECT_EQ(image->sprite, "UI/sound_off");
    EXPECT_FALSE(SettingSwitch::setting);
}

}  // namespace
}  // namespace screens_test
