#include "screens/gameplay/ButtonPauseController.h"

#include "audio/UISoundManager.h"
#include "data/GameData.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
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
    Data::GameData& g = Data::GameData::Instance();
    g.IsGamePaused = !g.IsGamePaused;
    if (g.IsGamePaused) {
        SetSprite(spriteResume);
        UIManager::Instance()->ShowOptionPopup();
        engine::Time::timeScale = 0;
    } else {
        engine::Time::timeScale = 1;
        SetSprite(spritePause);
        UIManager::Instance()->HideOptionPopup();
    }
    UISoundManager::Play(&UISoundManager::PlaySFXUIClick);
}

void ButtonPauseController::SetSprite(const std::string& sprite) {
    if (engine::ui::Image* i = Picture()) i->sprite = sprite;
}

}  // namespace Gameplay
