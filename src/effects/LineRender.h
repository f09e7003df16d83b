#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/LineRenderer.h"
#include "engine/RefRemapper.h"

namespace Unit::Bullet {

// The line look: flickers a line renderer (a bolt, a beam) by cycling its pictures.
class LineRender : public engine::ComponentT<LineRender> {
    CK_METHODS(LineRender, engine::Component, CK_METHOD(LineRender, ChangeTexture))

public:
    CK_CLASS_NAME(LineRender);

    engine::Ref<engine::LineRenderer> myLineRenderer;
    std::vector<std::string> myMaterial;  // the frames: sprite names
    float animSpeed = 0.05f;              // seconds per frame

    void ChangeTexture();
    int NextFrame() const { return i; }

    void Start() override;
    void OnEnable() override;
    void RemapReferences(engine::RefRemapper& remap) override { remap(myLineRenderer); }

private:
    int i = 0;
};

}  // namespace Unit::Bullet
