#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// What to draw for an object: a sprite by name, tinted and optionally mirrored, placed among
// others by sorting layer, then order, then z (smaller z in front). Plain data: animators set the
// sprite, the game sets colour and flips, and the drawing layer reads it.
class SpriteRenderer : public ComponentT<SpriteRenderer> {
public:
    CK_CLASS_NAME(SpriteRenderer);

    // Sorting layer names the game uses.
    static constexpr const char* kDefaultLayer = "Default";
    static constexpr const char* kTowerAndEnemyLayer = "tower n enemy";
    static constexpr const char* kBulletLayer = "bullet";

    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string spriteName) : sprite(std::move(spriteName)) {}

    std::string sprite;  // image name as the sprite atlas knows it; empty draws nothing
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    std::string sortingLayer = kDefaultLayer;
    int sortingOrder = 0;
    bool visible = true;  // hidden sprites keep their place and animation
};

}  // namespace engine
