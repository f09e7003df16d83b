#include "screens/mainmenu/ButtonFacebookController.h"

#include "audio/UISoundManager.h"
#include "engine/Device.h"
#include "foundation/Constant.h"

namespace MainMenu {

void ButtonFacebookController::OnClick() {
    BaseButton::OnClick();
    isLeaveApp = false;
    engine::Device::OpenURL("fb://page/" + Constant::Link::FacebookId());
    Invoke("OpenBrowser", kFallbackSeconds);
    UISoundManager::Play(&UISoundManager::PlaySFXUIClick);
}

void ButtonFacebookController::OnApplicationFocus(bool focused) {
    // Losing the focus while the fallback waits means the app opened the page.
    if (!focused) isLeaveApp = true;
}

void ButtonFacebookController::OpenBrowser() {
    if (!isLeaveApp) engine::Device::OpenURL(Constant::Link::FacebookPage());
}

}  // namespace MainMenu
