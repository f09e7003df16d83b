#pragma once
#include "foundation/SceneSingleton.h"
#include "widgets/BasePopup.h"

// Base of each scene's interface manager: found or made like any scene singleton (Instance(),
// Existing()), plus the guarded ways of opening and closing the scene's popups.
template <typename T>
class UIManagerSingleton : public SceneSingleton<T> {
protected:
    UIManagerSingleton() = default;
    ~UIManagerSingleton() = default;

    void TogglePopup(BasePopup* popup) {
        if (!popup) return;
        if (popup->IsShow()) {
            popup->Hide();
        } else {
            popup->Show();
        }
    }
    void ShowPopup(BasePopup* popup) {
        if (popup && !popup->IsShow()) popup->Show();
    }
    void HidePopup(BasePopup* popup) {
        if (popup && popup->IsShow()) popup->Hide();
    }
};
