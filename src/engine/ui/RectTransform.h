#pragma once
#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/UiTransform.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Canvas;

// A widget's place in its parent, with Unity's meaning of the fields and y pointing up: anchors are
// fractions of the parent rectangle ((0, 0) bottom left, (1, 1) top right); `anchoredPosition` is
// the pivot's offset from the anchor point; `sizeDelta` is the size beyond the anchors' span.
// The object's localScale scales the rectangle and its children about the pivot; its
// localPosition and rotation play no part below a canvas.
struct UiLayout {
    const Canvas* canvas = nullptr;
    UiTransform toScreen;  // local units to screen pixels
    Vec2 min, max;         // the rectangle in local units (the pivot is the origin)

    Rect ScreenRect() const { return toScreen.MapRect(min, max); }
    // Screen pixels per local unit, vertically (font sizes follow the height).
    float PixelsPerUnit() const { return toScreen.scale.y < 0 ? -toScreen.scale.y : toScreen.scale.y; }
};

class RectTransform : public ComponentT<RectTransform> {
public:
    CK_CLASS_NAME(RectTransform);
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};

    // Fills the parent (anchors at its corners, no size beyond them).
    void Stretch();

    // Pixels, origin top left; empty when the object is not below a canvas.
    Rect GetScreenRect() const;
    // The pivot's screen point.
    Vec2 GetScreenPosition() const;
    // Moves the widget (its anchoredPosition) so that its pivot lands on this screen point.
    void SetScreenPosition(Vec2 screen);
    // The rectangle's size in canvas units (before scales).
    Vec2 RectSize() const;

    // Layout of any object below a canvas (objects without a RectTransform fill their parent).
    static std::optional<UiLayout> LayoutOf(const GameObject& obj);
    static UiLayout RootLayout(const Canvas& canvas);
    static UiLayout ChildLayout(const UiLayout& parent, const GameObject& child);
};

}  // namespace engine::ui
