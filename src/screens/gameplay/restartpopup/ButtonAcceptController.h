#pragma once
#include "engine/Handle.h"
#include "widgets/BaseButton.h"

namespace Gameplay {
class EndGameBoard;
}

namespace Gameplay::UI::RestartPopup {

// Starts the mission over through the end board, which runs one transition at a time.
class ButtonAcceptController : public engine::ComponentT<ButtonAcceptController, BaseButton> {
public:
    CK_CLASS_NAME(ButtonAcceptController);

    engine::Ref<EndGameBoard> end;

    void OnClick() override;
    void RemapReferences(engine::RefRemapper& remap) override;
};

}  // namespace Gameplay::UI::RestartPopup
