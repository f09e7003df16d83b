#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

// A control that clicks when the pointer is pressed and released over it (the same button both
// times) while it is interactable. It takes the pointer through its own rectangle and through the
// raycast-target graphics below it that have no nearer button. Looks: while held with the pointer
// over it, it shrinks to `pressedScale` about its centre and takes `pressedColor`; when not
// interactable it takes `disabledColor`. Colours multiply `targetGraphic` only, or every graphic
// below the button when it has none, so icon and label dim with the frame.
class Button : public ComponentT<Button> {
public:
    CK_CLASS_NAME(Button);
    Button() = default;
    // Listeners are not copied: they capture the original's components. Copies bind their own
    // (a handler's Awake runs on the copy).
    Button(const Button& other);

    Event onClick;
    bool interactable = true;
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.5f, 0.5f, 0.5f, 1};
    float pressedScale = 0.94f;

    // Held down with the pointer over it.
    bool IsPressed() const { return pressed_ && interactable; }
    Color CurrentTint() const;
    float CurrentScale() const { return IsPressed() ? pressedScale : 1.0f; }

    // Raises onClick when interactable and active; the event system calls it on a release.
    void Click();

    void OnDisable() override { pressed_ = false; }
    void RemapReferences(RefRemapper& remap) override;

private:
    friend class EventSystem;
    bool pressed_ = false;
};

}  // namespace engine::ui
