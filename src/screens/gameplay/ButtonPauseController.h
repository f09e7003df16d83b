#pragma once
#include <string>

#include "engine/Handle.h"
#include "widgets/BaseButton.h"

namespace engine::ui {
class Image;
}

namespace Gameplay {

// Freezes the battle and opens the option popup; a second click (or the popup's resume) thaws it.
// Its picture shows what the next click does.
class ButtonPauseController : public engine::ComponentT<ButtonPauseController, BaseButton> {
public:
    CK_CLASS_NAME(ButtonPauseController);

    std::string spritePause;
    std::string spriteResume;

    void OnClick() override;
    void SetSprite(const std::string& sprite);

    void Start() override;

private:
    engine::ui::Image* Picture();
    // The icon on the button's face ("icon" child) when it has one, else its own image.
    engine::Ref<engine::ui::Image> image;
};

}  // namespace Gameplay
