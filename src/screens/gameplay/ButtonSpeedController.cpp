/*
 * Drives the global engine::Time::speed and mirrors it in a picture. A click writes the speed,
 * while Update compares it with `shown_` and redraws only when other code has changed it.
 */
#include "screens/gameplay/ButtonSpeedController.h"

#include "audio/UISoundManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"

namespace Gameplay {

void ButtonSpeedController::Start() {
    Show(engine::Time::speed);
}

void ButtonSpeedController::Update() {
    if (shown_ != engine::Time::speed) Show(engine::Time::speed);
}

void ButtonSpeedController::OnDestroy() {
    // The speed is global and would otherwise carry over into the next scene.
    engine::Time::speed = 1;
}

engine::ui::Image* ButtonSpeedController::Picture() {
    if (engine::ui::Image* i = image.Get()) return i;
    engine::GameObject* icon = go().Find("icon");
    engine::ui::Image* found = icon ? icon->GetComponent<engine::ui::Image>() : nullptr;
    // The result is kept in `image`, so the child is searched for only while that handle is empty.
    image = found ? found : go().GetComponent<engine::ui::Image>();
    return image.Get();
}

void ButtonSpeedController::OnClick() {
    engine::Time::speed = engine::Time::speed == 1 ? kFast : 1;
    Show(engine::Time::speed);
    UISoundManager::Play(&UISoundManager::PlaySFXUIClick);
}

void ButtonSpeedController::Show(int speed) {
    shown_ = speed;
    if (engine::ui::Image* i = Picture()) i->sprite = speed > 1 ? spriteFast : spriteNormal;
}

}  // namespace Gameplay
