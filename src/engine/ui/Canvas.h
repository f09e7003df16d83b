#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/UiTransform.h"

namespace engine::ui {

enum class RenderMode { ScreenOverlay, WorldSpace };

// The root of a widget hierarchy. Canvas units have y pointing up, origin at the bottom left.
// A screen overlay is laid out on the 2048 × 1152 reference scaled by
// min(width / 2048, height / 1152), so it is at least the reference size in both directions and
// anchored widgets spread out on wider or taller screens. A world-space canvas is a `size` rectangle
// placed by its object's transform (its `pivot` at the object's position, scaled by the object's
// lossy scale) and drawn with the world. A Canvas below another Canvas is laid out as a plain
// container of the outer one.
class Canvas : public ComponentT<Canvas> {
public:
    CK_CLASS_NAME(Canvas);
    static constexpr float kReferenceWidth = 2048;
    static constexpr float kReferenceHeight = 1152;

    RenderMode renderMode = RenderMode::ScreenOverlay;
    // Overlays: a higher order is drawn on top. World space: the order within the sorting layer.
    int sortingOrder = 0;
    std::string sortingLayer = "Default";  // world space only
    Vec2 size{100, 100};                   // world space: canvas units
    Vec2 pivot{0.5f, 0.5f};                // world space: the canvas point at the object's position
    float worldScale = 0.01f;              // world space: world units per canvas unit (100 px per unit)

    void OnEnable() override;

    // Screen pixels per canvas unit of a screen overlay.
    static float ScaleFactor();
    bool IsRoot() const;
    // The canvas rectangle in canvas units.
    Vec2 RectMin() const;
    Vec2 RectMax() const;
    // Canvas units to screen pixels (origin top left); world space goes through the main camera.
    UiTransform CanvasToScreen() const;

    // Active root canvases of one mode in drawing order, back to front: overlays by sortingOrder,
    // world space like sprites (SortingLayers, order, then larger z first); ties by creation.
    static void ActiveRoots(RenderMode mode, std::vector<Canvas*>& out);
};

}  // namespace engine::ui
