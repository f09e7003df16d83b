#pragma once
#include "engine/Handle.h"
#include "widgets/BaseButton.h"

namespace Gameplay {
class EndGameBoard;
}

namespace Gameplay::UI::QuitPopup {

// Closes the confirmation, unless a transition has already begun: then the tap does nothing.
class ButtonCancelController : public engine::ComponentT<ButtonCancelController, BaseButton> {
public:
    CK_CLASS_NAME(ButtonCancelController);

    engine::Ref<EndGameBoard> end;

    void OnClick() override;
    void RemapReferences(engine::RefRemapper& remap) override;
};

}  // namespace Gameplay::UI::QuitPopup
