#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine::ui {
class Button;
}

// "Coming soon" for the missions that cannot be played yet. It waits parked out of view at
// `originPos` and slides to the centre of the screen on the show-coming-soon event; its OK button
// sends it back. Positions are the widget's anchored position.
class ComingSoonPopup : public engine::ComponentT<ComingSoonPopup> {
public:
    CK_CLASS_NAME(ComingSoonPopup);

    static constexpr float kSlideSeconds = 0.35f;

    engine::Vec3 originPos{0, 2000, 0};
    engine::Ref<engine::ui::Button> buttonOK;
    engine::ObjectRef dim;  // a backdrop that takes the taps behind while it is in view

    void Show();
    void OnClickOK();
    bool IsShown() const { return shown; }

    void Awake() override;
    void Start() override;
    void RemapReferences(engine::RefRemapper& remap) override;

private:
    void SlideTo(engine::Vec3 to, bool in);
    bool shown = false;
};
