#pragma once
#include "widgets/BasePopup.h"

namespace WorldMap {

// The settings popup (sound and music switches, the home button). It closes when the pointer is
// released outside its rectangle, and hiding it takes it away at once.
class SettingController : public engine::ComponentT<SettingController, BasePopup> {
public:
    CK_CLASS_NAME(SettingController);

    void Hide() override;
    void OnEnable() override;
    void Update() override;

private:
    // Only a release whose press came while the popup was open counts, so the very tap that
    // opened it does not close it again.
    bool pressedWhileOpen = false;
};

}  // namespace WorldMap
