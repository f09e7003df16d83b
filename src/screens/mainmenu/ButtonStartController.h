#pragma once
#include "engine/MethodTable.h"
#include "engine/Routine.h"
#include "widgets/BaseButton.h"

namespace MainMenu {

// The start button: plays its "click" clip, whose end event LoadWorldMap() closes the curtain and
// opens the world map a second later. Taps are ignored once the curtain is closing.
class ButtonStartController : public engine::ComponentT<ButtonStartController, BaseButton> {
    CK_METHODS(ButtonStartController, BaseButton, CK_METHOD(ButtonStartController, LoadWorldMap))
public:
    CK_CLASS_NAME(ButtonStartController);

    static constexpr float kCloseSeconds = 1.0f;

    void OnClick() override;
    void LoadWorldMap();

private:
    static engine::Routine IELoadWorldMap();
};

}  // namespace MainMenu
