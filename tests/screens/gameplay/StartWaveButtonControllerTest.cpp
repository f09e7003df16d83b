/*
 * Checks the button that starts a wave early and pays gold for it. A tap must advance the wave,
 * hide the button, add the bonus with gold held at zero or more, and refresh both the crystal text
 * and the paid label. A second test changes the manager's bonus and checks, one tick later, that
 * the offer on the button follows it.
 */
#include "screens/gameplay/StartWaveButtonController.h"

#include <gtest/gtest.h>

#include "../ScreensFixture.h"
#include "battle/GameplayManager.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "foundation/ApplicationEvent.h"
#include "screens/gameplay/UIManager.h"
#include "widgets/RisingLabel.h"

namespace screens_test {
namespace {

class StartWaveButtonControllerTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        ApplicationEvent::ClearAllListeners();
        engine::GameObject* canvas = Canvas("HudCanvas");
        hud = canvas->AddComponent<Gameplay::UIManager>();
        hud->textCrystal = Widget(canvas, "textCrystal")->AddComponent<engine::ui::Text>();
        button = ButtonObject(canvas, "buttonStartWave");
        controller = button->AddComponent<Gameplay::StartWaveButtonController>();
        hud->buttonStartWave = button->Ref();

        // The paid label hangs on the canvas, not on the button, so it can still rise after the
        // tap has switched the button off.
        engine::GameObject* paid = Widget(canvas, "goldBonus", {0, 300});
        controller->goldBonusText = paid->AddComponent<engine::ui::Text>();
        controller->myAnim = paid->AddComponent<engine::Animator>("ui_wave_bonus");
        paid->AddComponent<RisingLabel>()->faded.emplace_back(controller->goldBonusText.Get());

        manager = world().CreateObject("GameplayManager")->AddComponent<Gameplay::GameplayManager>();
        engine::LogCapture quiet;  // no map in this scene
        // Runs only after the references above are wired, and while the log capture is still
        // alive.
        Tick();
    }
    Gameplay::UIManager* hud = nullptr;
    engine::GameObject* button = nullptr;
    Gameplay::StartWaveButtonController* controller = nullptr;
    Gameplay::GameplayManager* manager = nullptr;
};

TEST_F(StartWaveButtonControllerTest, TapStartsTheWaveAndPaysTheBonusNeverBelowZeroGold) {
    struct Case {
        int gold, bonus, wantGold;
        bool rises;  // the paid badge floats up only for a bonus above 0 (the first wave pays none)
    };
    // Those that do not rise first: the badge's clip stays in its last state.
    const Case cases[] = {{100, 0, 100, false}, {10, -30, 0, false}, {100, 25, 125, true}};
    for (const Case& c : cases) {
        Data::GameData& g = Data::GameData::Instance();
        // One below the first wave, so that starting it brings the counter to 0.
        g.CurrentWave = -1;
        g.SetGold(c.gold);
        manager->earlyGoldBonus = c.bonus;
        button->SetActive(true);
        Tap(*button);
        EXPECT_EQ(g.CurrentWave, 0) << "the wave started";
        EXPECT_FALSE(button->activeSelf()) << "the button goes with the tap";
        // The label carries the bonus itself, not the gold actually gained: for -30 it reads
        // "+-30", although only 10 gold could be taken.
        EXPECT_EQ(controller->goldBonusText->text, "+" + std::to_string(c.bonus));
        EXPECT_EQ(g.Gold(), c.wantGold);
        EXPECT_EQ(hud->textCrystal->text, std::to_string(c.wantGold));
        EXPECT_EQ(controller->myAnim->CurrentState() == "up", c.rises) << c.bonus;
        // Allowed again, as when the next wave's button shows.
        manager->RestartMission();
    }
}

TEST_F(StartWaveButtonControllerTest, TheButtonOffersTheFallingBonusWhileThereIsOne) {
    engine::GameObject* badge = Widget(button, "bonusOffer");
    // The offer text is wired in this test alone; the tap test runs with bonusOffer and its badge
    // unset.
    controller->bonusOffer = badge->AddComponent<engine::ui::Text>();
    controller->bonusOfferBadge = badge->Ref();
    struct Case {
        int bonus;
        bool shown;
        const char* text;
    };
    // At 0 the badge is hidden and its text no longer matters, so a null text skips that check.
    const Case cases[] = {{25, true, "+25"}, {24, true, "+24"}, {0, false, nullptr}};
    for (const Case& c : cases) {
        manager->earlyGoldBonus = c.bonus;
        Tick();
        EXPECT_EQ(badge->activeSelf(), c.shown) << c.bonus;
        if (c.text) {
            EXPECT_EQ(controller->bonusOffer->text, c.text);
        }
    }
}

}  // namespace
}  // namespace screens_test
