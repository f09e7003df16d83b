#pragma once
#include <string>

#include "engine/Handle.h"
#include "widgets/BaseButton.h"

namespace engine::ui {
class Image;
}

namespace Gameplay {

// Fast-forward: switches the battle between normal and double speed. Its picture shows the speed
// in force and follows it every frame, so a speed set back elsewhere (a battle's end) shows at
// once. Leaving the battle always gives the run normal speed back.
class ButtonSpeedController : public engine::ComponentT<ButtonSpeedController, BaseButton> {
public:
    CK_CLASS_NAME(ButtonSpeedController);

    static constexpr int kFast = 2;

    std::string spriteNormal;  // shown at normal speed
    std::string spriteFast;    // shown while fast-forwarded

    void OnClick() override;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::ui::Image* Picture();
    void Show(int speed);
    engine::Ref<engine::ui::Image> image;  // the icon on the button's face, else its own image
    int shown_ = 0;
};

}  // namespace Gameplay
