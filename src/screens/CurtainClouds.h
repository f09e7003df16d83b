#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/MethodTable.h"

namespace engine::ui {
class RectTransform;
class Image;
}  // namespace engine::ui

// The look of the cloud curtain: two banks of cloud that slide in from the left and right edges
// until they meet, and back out. The curtain's "close" and "open" clips call SlideIn and SlideOut
// at their start; each slide lasts as long as its clip, on real time. Placed by anchors, in
// fractions of the screen, so the clouds cover any screen shape. Open, the banks are switched off.
class CurtainClouds : public engine::ComponentT<CurtainClouds> {
    CK_METHODS(CurtainClouds, Component, CK_METHOD(CurtainClouds, SlideIn),
               CK_METHOD(CurtainClouds, SlideOut))
public:
    CK_CLASS_NAME(CurtainClouds);

    engine::Ref<engine::ui::RectTransform> left;
    engine::Ref<engine::ui::RectTransform> right;
    engine::Ref<engine::ui::Image> veil;  // a soft tint over the whole screen as the clouds meet
    float bankWidth = 0.62f;              // of the screen width; the banks overlap in the middle
    float veilAlpha = 1.0f;

    void SlideIn();
    void SlideOut();

    // 0: open, 1: closed.
    float Closed() const { return closed_; }
    void SetClosed(float amount);

    void Awake() override;
    void RemapReferences(engine::RefRemapper& remap) override;

private:
    void SlideTo(float target, float fallbackSeconds, bool fromClosed);
    float closed_ = 0;
    bool opening_ = false;  // parting: the field takes taps wherever the clouds have left it
};
