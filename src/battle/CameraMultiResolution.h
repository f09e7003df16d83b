#pragma once
#include "engine/Component.h"

// Adapts the camera once at start so that a screen of any shape shows the same width as the 16:9
// design: a taller screen sees more height, never less width. Put it on the camera's object
// before the CameraController, so the controller's limits see the adapted size.
class CameraMultiResolution : public engine::ComponentT<CameraMultiResolution> {
public:
    CK_CLASS_NAME(CameraMultiResolution);
    static constexpr float kDesignHeightPerWidth = 0.5625f;  // 9 / 16

    bool isOrthographic = true;  // which kind of camera is adapted
    // A perspective camera's vertical field of view in degrees; the engine draws orthographic
    // cameras only, so this is kept here for the perspective form.
    float fieldOfView = 60;

    void Start() override;

    float CameraOrthographicSizeCalculator(float currentSize) const { return ratio * currentSize; }
    float CameraPerspectiveFieldCalculator(float currentField) const;
    float Ratio() const { return ratio; }

private:
    float ratio = 1;
};
