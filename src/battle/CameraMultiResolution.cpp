/*
 * Multiplies the orthographic size, or the tangent of half the perspective angle, by the screen's
 * height per width over 9/16, which holds the visible width constant.
 */
#include "battle/CameraMultiResolution.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Math.h"

void CameraMultiResolution::Start() {
    const float w = static_cast<float>(engine::Screen::width);
    const float h = static_cast<float>(engine::Screen::height);
    ratio = w > 0 ? (h / w) / kDesignHeightPerWidth : 1.0f;
    if (isOrthographic) {
        engine::Camera* cam = go().GetComponent<engine::Camera>();
        if (!cam) cam = engine::Camera::main();
        if (cam) cam->orthographicSize = CameraOrthographicSizeCalculator(cam->orthographicSize);
    } else {
        fieldOfView = CameraPerspectiveFieldCalculator(fieldOfView);
    }
}

float CameraMultiResolution::CameraPerspectiveFieldCalculator(float currentField) const {
    // Visible height follows the tangent of half the angle, not the angle: at ratio 1.33, 60
    // degrees becomes about 75.
    return 2.0f * std::atan(std::tan(currentField * engine::kDeg2Rad / 2.0f) * ratio) * engine::kRad2Deg;
}
