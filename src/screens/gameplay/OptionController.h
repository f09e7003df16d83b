#pragma once
#include "engine/Handle.h"
#include "widgets/BasePopup.h"

namespace Gameplay {

class ButtonPauseController;

// The pause popup. Its resume control is the pause button's own click (bound in the scene), which
// is why it knows the button.
class OptionController : public engine::ComponentT<OptionController, BasePopup> {
public:
    CK_CLASS_NAME(OptionController);

    engine::Ref<ButtonPauseController> pauseButton;

    void RemapReferences(engine::RefRemapper& remap) override;
};

}  // namespace Gameplay
