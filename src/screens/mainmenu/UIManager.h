/*
 * Holds the reference to the credits popup and the two calls that open and close it. The closing
 * sound is left to the caller, as the credits' back button does.
 */
#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"
#include "screens/UIManagerSingleton.h"
#include "screens/mainmenu/CreditController.h"

namespace MainMenu {

// The main menu's popups: the credits.
class UIManager : public engine::ComponentT<UIManager>, public UIManagerSingleton<UIManager> {
public:
    CK_CLASS_NAME(UIManager);

    engine::Ref<CreditController> credit;

    void ShowCreditPopup();
    void HideCreditPopup();

    void RemapReferences(engine::RefRemapper& remap) override;
};

}  // namespace MainMenu
