#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/MethodTable.h"

namespace engine::ui {
class Image;
}

// The look of a popup's "open" and "close" clips: the clips call EaseIn and EaseOut at their start,
// and this scales the panel in and out (a little overshoot on the way in) and fades the backdrop,
// on real time so it works while the game is frozen. Each motion lasts as long as the clip that
// called it. Hidden, the panel has no size, so it neither shows nor takes taps, and the backdrop
// is off. Lives beside the popup's Animator, whose events only reach its own object.
class PopupTransition : public engine::ComponentT<PopupTransition> {
    CK_METHODS(PopupTransition, Component, CK_METHOD(PopupTransition, EaseIn),
               CK_METHOD(PopupTransition, EaseOut), CK_METHOD(PopupTransition, SnapHidden))
public:
    CK_CLASS_NAME(PopupTransition);

    engine::ObjectRef panel;             // what scales; this object when unset
    engine::Ref<engine::ui::Image> dim;  // full-screen backdrop that also blocks taps behind
    float dimAlpha = 0.6f;
    float startScale = 0.6f;  // where the panel pops from

    void EaseIn();
    void EaseOut();
    void SnapHidden();

    void OnEnable() override;
    void RemapReferences(engine::RefRemapper& remap) override;

private:
    engine::GameObject* Panel() const;
    void FadeDim(float to, float seconds, bool thenOff);
};
