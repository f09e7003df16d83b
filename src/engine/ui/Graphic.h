#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine::ui {

class RectTransform;

// What images and texts share: a colour that multiplies the drawing, and whether the widget takes
// the pointer in raycasts. Drawn in hierarchy order below its canvas (later siblings on top).
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
};

}  // namespace engine::ui
