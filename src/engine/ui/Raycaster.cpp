/*
 * Finds the widgets under a screen point by walking each root canvas's hierarchy with the layouts
 * RectTransform computes. Visit collects hits in drawing order, CastMode reverses them, and
 * RaycastAll puts overlays ahead of world-space canvases. The first result is thus the topmost
 * widget, and ButtonOf climbs from a hit to the button it belongs to.
 */
#include "engine/ui/Raycaster.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

bool TakesPointer(const GameObject& obj) {
    for (const auto& c : obj.Components()) {
        if (!c->enabled()) continue;
        if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->raycastTarget) return true;
        if (dynamic_cast<const Button*>(c.get())) return true;
    }
    return false;
}

// Depth first in drawing order; hits are appended bottom first.
void Visit(const GameObject& obj, const UiLayout& layout, Vec2 point, std::vector<RaycastResult>& hits) {
    // A miss here does not end the walk, since children may reach outside their parent's
    // rectangle.
    if (TakesPointer(obj) && RectangleContainsScreenPoint(layout.ScreenRect(), point))
        hits.push_back({const_cast<GameObject*>(&obj), layout.canvas});
    for (ObjectRef r : obj.Children()) {
        const GameObject* child = r.Get();
        if (!child || !child->activeInHierarchy() || child->IsDestroyed()) continue;
        Visit(*child, RectTransform::ChildLayout(layout, *child), point, hits);
    }
}

void CastMode(RenderMode mode, Vec2 point, std::vector<RaycastResult>& out) {
    std::vector<Canvas*> canvases;
    Canvas::ActiveRoots(mode, canvases);
    std::vector<RaycastResult> hits;
    // ActiveRoots sorts back to front, so the canvases and the hits within each are both read
    // backwards: a front canvas with hits panel, icon yields icon, panel before anything from the
    // canvas behind it.
    for (size_t i = canvases.size(); i-- > 0;) {
        hits.clear();
        Visit(canvases[i]->go(), RectTransform::RootLayout(*canvases[i]), point, hits);
        out.insert(out.end(), hits.rbegin(), hits.rend());
    }
}

}  // namespace

void RaycastAll(Vec2 screenPoint, std::vector<RaycastResult>& out) {
    out.clear();
    CastMode(RenderMode::ScreenOverlay, screenPoint, out);
    CastMode(RenderMode::WorldSpace, screenPoint, out);
}

std::vector<RaycastResult> RaycastAll(Vec2 screenPoint) {
    std::vector<RaycastResult> out;
    RaycastAll(screenPoint, out);
    return out;
}

bool RectangleContainsScreenPoint(const Rect& r, Vec2 p) {
    return r.w > 0 && r.h > 0 && r.Contains(p);
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint) {
    auto layout = RectTransform::LayoutOf(rect.go());
    return layout && RectangleContainsScreenPoint(layout->ScreenRect(), screenPoint);
}

Button* ButtonOf(const GameObject* hit) {
    for (const GameObject* g = hit; g; g = g->Parent()) {
        if (Button* b = g->GetComponent<Button>(); b && b->enabled()) return b;
        // Tested after the button, so one on the root canvas's own object still counts; a nested
        // canvas does not stop the climb.
        if (const Canvas* c = g->GetComponent<Canvas>(); c && c->IsRoot()) break;
    }
    return nullptr;
}

}  // namespace engine::ui
