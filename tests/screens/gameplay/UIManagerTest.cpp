/*
 * Checks the battle HUD's text setters and two resets on a hand-built canvas. The setup puts four
 * labels and a start button into the manager's fields, so a test can call the manager and read the
 * outcome straight off a label. The second test changes the shared GameData record instead and
 * expects the HUD texts to follow it.
 */
#include "screens/gameplay/UIManager.h"

#include <gtest/gtest.h>

#include <functional>

#include "../ScreensFixture.h"
#include "engine/ui/Text.h"

namespace screens_test {
namespace {

class UIManagerTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        engine::GameObject* canvas = Canvas("HudCanvas");
        hud = canvas->AddComponent<Gameplay::UIManager>();
        hud->textMissionName = Label(canvas, "textMissionName");
        hud->textWaveStatus = Label(canvas, "textWaveStatus");
        hud->textHealthStatus = Label(canvas, "textHealthStatus");
        hud->textCrystal = Label(canvas, "textCrystal");
        button = Widget(canvas, "buttonStartWave");
        hud->buttonStartWave = button->Ref();
    }
    engine::ui::Text* Label(engine::GameObject* canvas, const char* name) {
        return Widget(canvas, name)->AddComponent<engine::ui::Text>();
    }
    Gameplay::UIManager* hud = nullptr;
    engine::GameObject* button = nullptr;
};

TEST_F(UIManagerTest, HeadUpTextsReadAsTheBattleShowsThem) {
    struct Case {
        std::function<void()> call;
        // A pointer to the label member lets one loop read a different label for each row.
        engine::Ref<engine::ui::Text> Gameplay::UIManager::*text;
        const char* want;
    };
    using M = Gameplay::UIManager;
    // The rows share one hud and depend on their order: the third passes only wave 4 and relies on
    // the total of 10 left by the second.
    const Case cases[] = {
        {[&] { hud->SetTextMissionName(3); }, &M::textMissionName, "Mission 3"},
        {[&] { hud->SetTextWaveStatus(1, 10); }, &M::textWaveStatus, "Wave 1/10"},
        {[&] { hud->SetTextWaveStatus(4); }, &M::textWaveStatus, "Wave 4/10"},  // the stored total
        {[&] { hud->SetHealthStatus(17, 20); }, &M::textHealthStatus, "17"},
        {[&] { hud->SetHealthStatus(0); }, &M::textHealthStatus, "0"},
        {[&] { hud->SetCrystal(1250); }, &M::textCrystal, "1250"},
    };
    for (const Case& c : cases) {
        c.call();
        EXPECT_EQ((hud->*c.text)->text, c.want);
    }
    // The total comes from SetHealthStatus(17, 20); the later call with 0 alone must leave it in
    // place.
    EXPECT_EQ(hud->TotalHealth(), 20);
}

TEST_F(UIManagerTest, AMissionResetShowsOnTheHudAndTheHudResetBringsBackTheStartButton) {
    Data::GameData& g = Data::GameData::Instance();
    g.SetTotalHealth(15);
    g.SetOriginGold(300);
    g.SetGold(40);
    hud->SetTextWaveStatus(3, 8);
    // The reset should take gold from 40 back to the origin of 300 and the wave from 3 back to 1,
    // while the total of 8 waves survives.
    g.ResetMission();
    EXPECT_EQ(hud->textHealthStatus->text, "15");
    EXPECT_EQ(hud->textWaveStatus->text, "Wave 1/8");
    EXPECT_EQ(hud->textCrystal->text, "300");

    // Hidden by hand first, so only Reset can account for it being active again.
    button->SetActive(false);
    hud->Reset();
    EXPECT_TRUE(button->activeSelf());
}

}  // namespace
}  // namespace screens_test
