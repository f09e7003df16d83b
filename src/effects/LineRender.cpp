#include "effects/LineRender.h"

#include "engine/SpriteRenderer.h"

namespace Unit::Bullet {

void LineRender::Start() {
    if (engine::LineRenderer* line = myLineRenderer.Get())
        line->sortingLayer = engine::SpriteRenderer::kBulletLayer;
}

void LineRender::OnEnable() {
    // Delayed calls end with every deactivation: a pooled tower's line starts flickering again
    // each time it comes back.
    if (!myMaterial.empty()) InvokeRepeating("ChangeTexture", 0, animSpeed);
}

void LineRender::ChangeTexture() {
    engine::LineRenderer* line = myLineRenderer.Get();
    if (!line || myMaterial.empty()) return;
    line->sprite = myMaterial[static_cast<size_t>(i)];
    i += 1;
    if (i >= static_cast<int>(myMaterial.size())) i = 0;
}

}  // namespace Unit::Bullet
