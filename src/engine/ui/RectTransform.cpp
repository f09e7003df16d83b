/*
 * Computes where a widget lies by passing layouts down from the outermost canvas. RootLayout
 * starts with the canvas rectangle and its mapping to the screen, and ChildLayout derives each
 * child's layout from its parent's. LayoutOf rebuilds this chain on every call, so the screen
 * queries that read it see changed anchors at once.
 */
#include "engine/ui/RectTransform.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {
namespace {

constexpr Vec2 Mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

const RectTransform& FillParent() {
    static const RectTransform kFill = [] {
        RectTransform r;
        r.Stretch();
        return r;
    }();
    return kFill;
}

// The pivot's point in the parent's local units and the rectangle's size.
struct Placement {
    Vec2 anchorPoint;  // where anchoredPosition is measured from
    Vec2 size;
};

// On one axis, a parent from 0 to 200 with anchors 0.25 and 0.75, pivot 0.5 and sizeDelta -20 puts
// the anchors at 50 and 150, which gives an anchorPoint of 100 and a size of 80.
Placement Place(const UiLayout& parent, const RectTransform& rt) {
    const Vec2 span = parent.max - parent.min;
    const Vec2 amin = parent.min + Mul(span, rt.anchorMin);
    const Vec2 amax = parent.min + Mul(span, rt.anchorMax);
    return {amin + Mul(amax - amin, rt.pivot), amax - amin + rt.sizeDelta};
}

// The outermost canvas at or above `obj`, or null.
const GameObject* RootOf(const GameObject& obj) {
    const GameObject* root = nullptr;
    for (const GameObject* g = &obj; g; g = g->Parent()) {
        // Overwritten at each canvas on the way up, so the outermost one wins.
        if (g->GetComponent<Canvas>()) root = g;
    }
    return root;
}

// root must be obj or one of its ancestors, because the recursion ends only on reaching it.
UiLayout LayoutBelow(const GameObject& obj, const GameObject& root) {
    if (&obj == &root) return RectTransform::RootLayout(*root.GetComponent<Canvas>());
    return RectTransform::ChildLayout(LayoutBelow(*obj.Parent(), root), obj);
}

}  // namespace

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

UiLayout RectTransform::RootLayout(const Canvas& canvas) {
    return {&canvas, canvas.CanvasToScreen(), canvas.RectMin(), canvas.RectMax()};
}

UiLayout RectTransform::ChildLayout(const UiLayout& parent, const GameObject& child) {
    const RectTransform* rt = child.GetComponent<RectTransform>();
    // An object without a RectTransform fills its parent.
    if (!rt) rt = &FillParent();
    const Placement p = Place(parent, *rt);
    const Vec2 scale = child.localScale.xy();
    UiLayout out;
    out.canvas = parent.canvas;
    out.toScreen = parent.toScreen.After({scale, p.anchorPoint + rt->anchoredPosition});
    // The child's origin is its pivot, so localScale scales about that point; size 80 with pivot
    // 0.25 spans -20 to 60.
    out.min = -Mul(p.size, rt->pivot);
    out.max = Mul(p.size, Vec2(1, 1) - rt->pivot);
    return out;
}

std::optional<UiLayout> RectTransform::LayoutOf(const GameObject& obj) {
    const GameObject* root = RootOf(obj);
    if (!root) return std::nullopt;
    return LayoutBelow(obj, *root);
}

Rect RectTransform::GetScreenRect() const {
    auto layout = LayoutOf(*gameObject());
    return layout ? layout->ScreenRect() : Rect{};
}

Vec2 RectTransform::GetScreenPosition() const {
    auto layout = LayoutOf(*gameObject());
    return layout ? layout->toScreen.Apply({0, 0}) : Vec2{};
}

void RectTransform::SetScreenPosition(Vec2 screen) {
    const GameObject* parent = gameObject()->Parent();
    if (gameObject()->GetComponent<Canvas>() || !parent) return;
    auto parentLayout = LayoutOf(*parent);
    if (!parentLayout) return;
    const Placement p = Place(*parentLayout, *this);
    anchoredPosition = parentLayout->toScreen.Inverse(screen) - p.anchorPoint;
}

Vec2 RectTransform::RectSize() const {
    auto layout = LayoutOf(*gameObject());
    return layout ? layout->max - layout->min : Vec2{};
}

}  // namespace engine::ui
