/*
 * Builds a battle interface by hand, wiring the pause button, its popups and the end board into
 * one UIManager, so that tests can tap or call them and see the effects. SetUp() assembles the
 * widgets first, then adds the battle manager and runs one tick before the counters are cleared.
 * Tests then observe popups, sounds through Played(), stars through StarShown() and restarts
 * through the counter.
 */
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "../ScreensFixture.h"
#include "battle/BattleEvents.h"
#include "battle/GameplayManager.h"
#include "content/InterfaceSounds.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "foundation/ApplicationEvent.h"
#include "screens/ChangeSceneEffect.h"
#include "screens/gameplay/ButtonPauseController.h"
#include "screens/gameplay/EndGameBoard.h"
#include "screens/gameplay/OptionController.h"
#include "screens/gameplay/QuitPopupController.h"
#include "screens/gameplay/RestartPopupController.h"
#include "screens/gameplay/StarBurst.h"
#include "screens/gameplay/StarPop.h"
#include "screens/gameplay/UIManager.h"
#include "widgets/PopupTransition.h"

namespace screens_test {

// A battle interface with the end board, the pause button and its popups, and a battle manager
// whose restarts are counted (each one refreshes the item bar).
class BoardTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // Listeners are cleared before anything is built, so none left by an earlier test hears
        // this one's events.
        ApplicationEvent::ClearAllListeners();
        content::MakeUISoundManager();
        engine::GameObject* canvas = Canvas("HudCanvas");
        hud = canvas->AddComponent<Gameplay::UIManager>();

        engine::GameObject* pauseObj = ButtonObject(canvas, "buttonPause", {800, 400});
        pause = pauseObj->AddComponent<Gameplay::ButtonPauseController>();
        pause->spritePause = "pause";
        pause->spriteResume = "resume";
        hud->buttonPause = pause;
        hud->option = Popup<Gameplay::OptionController>(canvas, "option");
        hud->option->pauseButton = pause;
        hud->quitPopup = Popup<Gameplay::QuitPopupController>(canvas, "quitPopup");
        hud->restartPopup = Popup<Gameplay::RestartPopupController>(canvas, "restartPopup");
        BuildBoard(canvas);

        manager = world().CreateObject("GameplayManager")->AddComponent<Gameplay::GameplayManager>();
        // Restarts are counted indirectly: any itemsChanged event adds one, so a test that changes
        // items in another way would raise the count too.
        Gameplay::BattleEvents::Get().itemsChanged.AddListener([this] { ++restarts; });
        {
            engine::LogCapture quiet;  // no map in this scene
            Tick();
        }
        // Drops whatever the first tick raised or played, so both counts start from zero in the
        // test body.
        restarts = 0;
        engine::Audio::Silent()->ClearHistory();
    }
    void TearDown() override { ScreensTest::TearDown(); }

    // Deactivates the object before adding its component, so the popup starts out closed.
    template <typename T>
    T* Popup(engine::GameObject* canvas, const char* name) {
        engine::GameObject* o = Widget(canvas, name);
        o->SetActive(false);
        return o->AddComponent<T>();
    }

    // Root carries the board, its animator and the transition, while the panel beneath it holds
    // the stars, texts and sounds. Root is switched off last, once everything is wired.
    void BuildBoard(engine::GameObject* canvas) {
        engine::GameObject* root = Widget(canvas, "endGameBoard", {}, {1200, 800});
        engine::GameObject* panel = Widget(root, "panel", {}, {1200, 800});
        auto* anim = root->AddComponent<engine::Animator>("ui_board");
        // Unscaled time lets the entrance play while timeScale is 0, which several tests depend
        // on.
        anim->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
        root->AddComponent<PopupTransition>()->panel = panel->Ref();
        board = root->AddComponent<Gameplay::EndGameBoard>();
        board->myAnim = anim;
        engine::GameObject* effect = Widget(panel, "starEffect");
        auto* burst = effect->AddComponent<Gameplay::StarBurst>();
        burst->image = effect->AddComponent<engine::ui::Image>();
        effect->SetActive(false);
        board->starEffect = burst;
        for (size_t i = 0; i < 3; ++i) {
            // Stars sit at x = -300, 0 and 300 for i = 0, 1 and 2.
            engine::GameObject* star = Widget(panel, "star" + std::to_string(i), {-300.0f + 300.0f * i, 100});
            auto* starAnim = star->AddComponent<engine::Animator>("ui_board_star");
            starAnim->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
            star->AddComponent<Gameplay::StarPop>();
            star->SetActive(false);
            board->stars[i] = star->Ref();
            // The sources sit on the panel, not on the stars, which start inactive. Clip names
            // count from one, so star index 0 plays "star_1".
            auto* sound = panel->AddComponent<engine::AudioSource>();
            sound->clip = "star_" + std::to_string(i + 1);
            board->soundStar[i] = sound;
        }
        board->gemText = Widget(panel, "gemText")->AddComponent<engine::ui::Text>();
        root->SetActive(false);
        hud->endGameBoard = board;
    }

    bool StarShown(size_t i) const { return board->stars[i].Get()->activeSelf(); }
    // Counts exact clip names since the last ClearHistory(). It requires the silent audio backend,
    // as Silent() is dereferenced unchecked.
    static int Played(const std::string& clip) {
        const auto& h = engine::Audio::Silent()->History();
        return static_cast<int>(std::count(h.begin(), h.end(), std::string_view(clip)));
    }

    Gameplay::UIManager* hud = nullptr;
    Gameplay::ButtonPauseController* pause = nullptr;
    Gameplay::EndGameBoard* board = nullptr;
    Gameplay::GameplayManager* manager = nullptr;
    int restarts = 0;
};

}  // namespace screens_test
