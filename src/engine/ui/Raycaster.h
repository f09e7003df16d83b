#pragma once
#include <vector>

#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Canvas;
class RectTransform;
class Button;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    const Canvas* canvas = nullptr;
};

// The widgets under a screen point, topmost first: overlay canvases above world-space ones, higher
// sortingOrder above lower, and within a canvas children above their parent and later siblings
// above earlier ones (the drawing order, reversed). A widget is an active object below a canvas
// with an enabled raycast-target image or text, or with an enabled button.
std::vector<RaycastResult> RaycastAll(Vec2 screenPoint);
void RaycastAll(Vec2 screenPoint, std::vector<RaycastResult>& out);

// The rectangle hit test of a screen point; world-space canvases go through the main camera.
// An empty rectangle contains nothing.
bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint);
bool RectangleContainsScreenPoint(const Rect& rect, Vec2 screenPoint);

// The button a hit belongs to: the nearest enabled button at or above it within its canvas.
Button* ButtonOf(const GameObject* hit);

}  // namespace engine::ui
