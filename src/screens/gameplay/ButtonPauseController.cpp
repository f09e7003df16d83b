#include "screens/gameplay/ButtonPauseController.h"

#include "audio/UISoundManager.h"
#include "data/GameData.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "screens/gameplay/EndGameBoard.h"
#include "screens/gameplay/UIManager.h"

namespace Gameplay {

void ButtonPauseController::Start() {
    Picture();
}

engine::ui::Image* ButtonPauseController::Picture() {
    if (engine::ui::Image* i = image.Get()) return i;
    engine::GameObject* icon = go().Find("icon");
    engine::ui::Image* found = icon ? icon->GetComponent<engine::ui::Image>() : nullptr;
    image = found ? found : go().GetComponent<engine::ui::Image>();
    return image.Get();
}

void ButtonPauseController::OnClick() {
    // Once a leave or a restart is under way the pause state is the transition's.
    if (EndGameBoard* board = UIManager::Instance()->endGameBoard.Get(); board && board->playing) return;
    Data::GameData& g = Data::GameData::Instance();
    g.IsGamePaused = !g.IsGamePaused;
    if (g.IsGamePaused) {
        SetSprite(spriteResume);
        UIManager::Instance()->ShowOptionPopup();
        engine::Time::timeScale = 0;
    } else {
        engine::Time::timeScale = 1;
        SetSprite(spritePause);
        // The button stands over every pause popup: resuming closes a question left open too.
        UIManager* hud = UIManager::Instance();
        hud->HideOptionPopup();
        hud->HideQuitPopup();
        hud->HideRestartPopup();
    }
    UISoundManager::Play(&UISoundManager::PlaySFXUIClick);
}

void ButtonPauseController::SetSprite(const std::string& sprite) {
    if (engine::ui::Image* i = Picture()) i->sprite = sprite;
}

}  // namespace Gameplay
