#pragma once
#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Handle.h"

// Base of every window that opens over a scene. With `useAnimation` it stays active and moves in
// and out through the animator's "open" and "close" triggers; otherwise showing activates it and
// hiding deactivates it. A camera reference (a component that is a PopupCamera) is held while it is open.
class BasePopup : public engine::ComponentT<BasePopup> {
public:
    CK_CLASS_NAME(BasePopup);
    bool useAnimation = false;
    engine::Ref<engine::Animator> myAnim;
    engine::Ref<engine::Component> camCon;  // a PopupCamera, or none

    virtual void Show();
    virtual void Hide();
    bool IsShow() const { return isShow; }
    void SetIsShow(bool v) { isShow = v; }

    void Start() override;
    void RemapReferences(engine::RefRemapper& remap) override;

protected:
    bool isShow = false;
};
