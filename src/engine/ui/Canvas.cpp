#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/SortingLayers.h"
#include "engine/World.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {
namespace {

// World to screen through the main camera; without one, as a camera at the origin showing the
// reference height at 100 pixels per unit would.
Vec2 WorldToScreen(Vec2 world) {
    if (const Camera* cam = Camera::main()) return cam->WorldToScreenPoint(Vec3(world, 0));
    const float pixelsPerUnit = static_cast<float>(Screen::height) / Canvas::kReferenceHeight * 100.0f;
    return {Screen::width * 0.5f + world.x * pixelsPerUnit, Screen::height * 0.5f - world.y * pixelsPerUnit};
}

}  // namespace

void Canvas::OnEnable() {
    EventSystem::Install();
}

float Canvas::ScaleFactor() {
    return std::min(static_cast<float>(Screen::width) / kReferenceWidth,
                    static_cast<float>(Screen::height) / kReferenceHeight);
}

bool Canvas::IsRoot() const {
    for (const GameObject* g = gameObject()->Parent(); g; g = g->Parent()) {
        if (g->GetComponent<Canvas>()) return false;
    }
    return true;
}

Vec2 Canvas::RectMin() const {
    if (renderMode == RenderMode::ScreenOverlay) return {};
    return {-size.x * pivot.x, -size.y * pivot.y};
}

Vec2 Canvas::RectMax() const {
    if (renderMode == RenderMode::ScreenOverlay) {
        const float s = ScaleFactor();
        return s > 0 ? Vec2(Screen::width / s, Screen::height / s) : Vec2();
    }
    return {size.x * (1 - pivot.x), size.y * (1 - pivot.y)};
}

UiTransform Canvas::CanvasToScreen() const {
    if (renderMode == RenderMode::ScreenOverlay) {
        const float s = ScaleFactor();
        return {{s, -s}, {0, static_cast<float>(Screen::height)}};
    }
    // An orthographic camera maps the world affinely, so two projected points give the mapping.
    const Vec3 origin = gameObject()->Position();
    const Vec3 scale = gameObject()->LossyScale();
    const Vec2 o = WorldToScreen(origin.xy());
    const Vec2 u = WorldToScreen({origin.x + worldScale * scale.x, origin.y + worldScale * scale.y});
    return {u - o, o};
}

void Canvas::ActiveRoots(RenderMode mode, std::vector<Canvas*>& out) {
    // Filled and filtered in place, sorted with creation as the last key: no buffer of its own,
    // so drawing the interface each frame allocates nothing once `out` has grown.
    out.clear();
    World::Get().CollectEnabled(out);
    std::erase_if(out, [mode](const Canvas* c) { return c->renderMode != mode || !c->IsRoot(); });
    if (mode == RenderMode::ScreenOverlay) {
        std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
            if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
            return a->CreationId() < b->CreationId();
        });
        return;
    }
    std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (const int layer = SortingLayers::Compare(a->sortingLayer, b->sortingLayer)) return layer < 0;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        const float za = a->gameObject()->Position().z, zb = b->gameObject()->Position().z;
        if (za != zb) return za > zb;
        return a->CreationId() < b->CreationId();
    });
}

}  // namespace engine::ui
