/*
 * Builds the pause popup and the two questions that can follow it, and stores all three in the
 * battle's UIManager. Each popup starts as a frame from MakePopupFrame, gets its controller
 * through AddPopup, and is then filled with labels and round buttons. The code here only assembles
 * and connects: what a press does lies in the button controllers, which reach the rest of the
 * battle through the hud's pause button or the shared EndGameBoard.
 */
#include "content/PausePopupsBuilder.h"

#include <string>

#include "content/PopupKit.h"
#include "content/WidgetKit.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "screens/gameplay/ButtonPauseController.h"
#include "screens/gameplay/EndGameBoard.h"
#include "screens/gameplay/OptionController.h"
#include "screens/gameplay/QuitPopupController.h"
#include "screens/gameplay/RestartPopupController.h"
#include "screens/gameplay/UIManager.h"
#include "screens/gameplay/option/ButtonHomeController.h"
#include "screens/gameplay/option/ButtonRestartController.h"
#include "screens/gameplay/quitpopup/ButtonAcceptController.h"
#include "screens/gameplay/quitpopup/ButtonCancelController.h"
#include "screens/gameplay/restartpopup/ButtonAcceptController.h"
#include "screens/gameplay/restartpopup/ButtonCancelController.h"
#include "screens/worldmap/setting/ButtonMusicController.h"
#include "screens/worldmap/setting/ButtonSoundController.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;

constexpr engine::Vec2 kPanel{880, 620};
// Half of 820 is 410, which holds the title at y 300, whose box reaches 355. The 620 panel ends at
// 310 and would cut through it.
constexpr engine::Vec2 kOptionPanel{880, 820};
const Color kInk = Color::FromRgb(0x4a3210);
const Color kSoftInk = Color::FromRgb(0x6b5330);

// Joins a popup component to the animator that MakePopupFrame already put on the same root. The
// frame must therefore be made first, or GetComponent finds no animator to hand over.
template <typename Popup>
Popup* AddPopup(const PopupFrame& f) {
    auto* p = f.root->AddComponent<Popup>();
    p->useAnimation = true;
    p->myAnim = f.root->GetComponent<engine::Animator>();
    return p;
}

// A labelled on/off switch centred at x on the option popup's lowest row.
template <typename Switch>
void SoundSwitch(GameObject* panel, const char* name, const char* label, float x, const char* kind) {
    // Label and switch together span from x - 185 to x + 180. With x at -210 and 190 that gives
    // -395 to -25 for music and 5 to 370 for sound, so the two groups stay apart and inside the
    // panel's half width of 440.
    MakeLabel("label", panel, {x - 100, -240}, {170, 70}, label, 44, kSoftInk);
    GameObject* b = Widget(name, panel, {0.5f, 0.5f}, {x + 80, -240}, {200, 120});
    // No sprite is named here because the picture depends on the setting; the toggle gets both
    // names below, for example "worldmap/toggle_music_on" and "worldmap/toggle_music_off".
    AddImage(b, "", true);
    b->AddComponent<engine::ui::Button>();
    auto* toggle = b->AddComponent<Switch>();
    toggle->spriteOn = std::string("worldmap/toggle_") + kind + "_on";
    toggle->spriteOff = std::string("worldmap/toggle_") + kind + "_off";
}

// Reads hud.buttonPause both for the controller and for the Resume button, so that field has to be
// set before the call.
void BuildOption(GameObject* canvas, Gameplay::UIManager& hud) {
    // Taller than the questions: the sound switches sit under the three choices.
    PopupFrame f = MakePopupFrame("option", canvas, kOptionPanel, "UI/board/popup_panel");
    auto* option = AddPopup<Gameplay::OptionController>(f);
    option->pauseButton = hud.buttonPause;
    hud.option = option;
    MakeLabel("title", f.panel, {0, 300}, {700, 110}, "Paused", 84, kInk);

    struct Choice {
        const char* name;
        const char* icon;
        const char* label;
        float x;
    };
    // The order matters: the code after the loop picks the buttons by index, 0 to resume, 1 to
    // restart and 2 to quit.
    const Choice choices[] = {{"ButtonResume", "UI/board/icon_resume", "Resume", -250},
                              {"ButtonRestart", "UI/board/icon_replay", "Restart", 0},
                              {"ButtonQuit", "UI/board/icon_home", "Quit", 250}};
    GameObject* made[3] = {};
    for (size_t i = 0; i < 3; ++i) {
        const Choice& c = choices[i];
        made[i] = MakeRoundButton(c.name, f.panel, {c.x, 90}, 190, RoundStyle::Blue, c.icon);
        MakeLabel("label", f.panel, {c.x, -60}, {240, 70}, c.label, 46, kSoftInk);
    }
    // The same switches as the world map's settings, stored the same way.
    SoundSwitch<ButtonMusicController>(f.panel, "ButtonMusic", "Music", -210, "music");
    SoundSwitch<ButtonSoundController>(f.panel, "ButtonSound", "Sound", 190, "sound");
    // Resuming is the pause button's second click: it thaws the game and closes this popup.
    if (Gameplay::ButtonPauseController* pause = hud.buttonPause.Get()) {
        made[0]->GetComponent<engine::ui::Button>()->onClick.AddListener([pause] { pause->OnClick(); },
                                                                         pause);
    }
    made[1]->AddComponent<Gameplay::UI::Option::ButtonRestartController>();
    made[2]->AddComponent<Gameplay::UI::Option::ButtonHomeController>();
}

// A question with a check mark to accept and a cross to cancel.
template <typename Popup, typename Accept, typename Cancel>
Popup* BuildConfirmation(GameObject* canvas, const char* name, const char* question, const char* detail,
                         Gameplay::EndGameBoard* board) {
    // The three template types decide the behaviour, while the layout is the same for both
    // questions. The popup is returned so that the caller can store it in the matching hud field.
    PopupFrame f = MakePopupFrame(name, canvas, kPanel, "UI/board/popup_panel");
    auto* popup = AddPopup<Popup>(f);
    MakeLabel("question", f.panel, {0, 170}, {760, 100}, question, 64, kInk);
    MakeLabel("detail", f.panel, {0, 80}, {760, 70}, detail, 40, kSoftInk, false);
    GameObject* cancel =
        MakeRoundButton("ButtonCancel", f.panel, {-180, -120}, 190, RoundStyle::Red, "UI/board/icon_cross");
    // Cancel and accept get the same board, so either answer acts on the one end-of-game object
    // passed to BuildPausePopups.
    cancel->AddComponent<Cancel>()->end = board;
    GameObject* accept =
        MakeRoundButton("ButtonAccept", f.panel, {180, -120}, 190, RoundStyle::Green, "UI/board/icon_check");
    accept->AddComponent<Accept>()->end = board;
    return popup;
}

}  // namespace

void BuildPausePopups(GameObject* canvas, Gameplay::UIManager& hud, Gameplay::EndGameBoard* board) {
    BuildOption(canvas, hud);
    hud.quitPopup =
        BuildConfirmation<Gameplay::QuitPopupController, Gameplay::UI::QuitPopup::ButtonAcceptController,
                          Gameplay::UI::QuitPopup::ButtonCancelController>(
            canvas, "quitPopup", "Leave this mission?", "You will go back to the world map.", board);
    hud.restartPopup = BuildConfirmation<Gameplay::RestartPopupController,
                                         Gameplay::UI::RestartPopup::ButtonAcceptController,
                                         Gameplay::UI::RestartPopup::ButtonCancelController>(
        canvas, "restartPopup", "Restart this mission?", "You start again from the first wave.", board);
}

}  // namespace content
