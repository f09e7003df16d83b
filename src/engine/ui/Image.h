#pragma once
#include <optional>
#include <string>

#include "engine/IFillTarget.h"
#include "engine/Math.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

enum class FillMethod { Horizontal, Vertical, Radial360 };

// A sprite (assets/Sprites/<name>.svg) stretched over the widget's rectangle, tinted by `color`.
// Without a sprite it is a plain rectangle of its colour. A fillAmount below 1 shows only part:
// Horizontal from the left (origin 0) or right (1); Vertical from the bottom (0) or top (1);
// Radial360 a pie swept from the bottom (0), right (1), top (2) or left (3), clockwise or not.
class Image : public ComponentT<Image, Graphic>, public IFillTarget {
public:
    CK_CLASS_NAME(Image);
    std::string sprite;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1;
    bool preserveAspect = false;  // fit the sprite inside the rectangle, centred

    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }
    // Fill motions drive fillAmount.
    float GetFill() const override { return fillAmount; }
    void SetFill(float amount) override { SetFillAmount(amount); }
    // The sprite's size in pixels, when it exists.
    std::optional<Vec2> NativeSize() const;
    // Sizes the rectangle to the sprite's pixel size (adding a RectTransform when missing);
    // false, leaving the size, when the sprite does not exist.
    bool SetNativeSize();
};

}  // namespace engine::ui
