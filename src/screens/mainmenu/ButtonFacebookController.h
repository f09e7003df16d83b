#pragma once
#include "engine/MethodTable.h"
#include "widgets/BaseButton.h"

namespace MainMenu {

// Opens the game's page in the social network's own app; when the game still has the focus half a
// second later (no app took over), opens the page's web address in the browser instead.
class ButtonFacebookController : public engine::ComponentT<ButtonFacebookController, BaseButton> {
    CK_METHODS(ButtonFacebookController, BaseButton, CK_METHOD(ButtonFacebookController, OpenBrowser))
public:
    CK_CLASS_NAME(ButtonFacebookController);

    static constexpr float kFallbackSeconds = 0.5f;

    void OnClick() override;
    void OnApplicationFocus(bool focused) override;
    // The fallback, by name after kFallbackSeconds of game time.
    void OpenBrowser();

private:
    bool isLeaveApp = false;
};

}  // namespace MainMenu
