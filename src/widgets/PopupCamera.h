#pragma once

// The camera a popup holds still while it is open. The battle camera implements it; widgets sit
// below the battle, so this is all a popup knows of a camera.
class PopupCamera {
public:
    // A popup was shown: the camera leaves the field alone until a popup is hidden.
    virtual void PopupShown() = 0;
    // A popup was hidden: the camera is free again, even while another popup is still open.
    virtual void PopupHidden() = 0;

protected:
    ~PopupCamera() = default;
};
