/*
 * Gives an enemy template its visible and touchable parts as child objects, and stores pointers to
 * them in the controller. The controller's id, size class, gemDrop and goldBonus must be set
 * beforehand, since they choose the animation, the scale and the first label texts. The heights of
 * the bar, labels and effect point come from the first frame of the art, with a fallback by size
 * class.
 */
#include "content/EnemyParts.h"

#include <string>

#include "battle/EnemyController.h"
#include "engine/AnimationController.h"
#include "engine/Animator.h"
#include "engine/Collider2D.h"
#include "engine/SpritePivot.h"
#include "engine/SpriteRenderer.h"
#include "engine/Sprites.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content {
namespace {

using Unit::Enemy::EnemyController;
using Size = EnemyController::EnemySize;

// Converts sprite pixels to world units: a frame 150 pixels high stands 1.5 units tall.
constexpr float kPixelsPerUnit = 100;
constexpr float kBaseRadius = 0.3f;  // a normal enemy's reach for ranges and hits

// The factor sizes the collider, the bar's width and the fallback extent, but not the sprite. A
// boss gets a radius of 0.3 * 1.6 = 0.48 and a bar 96 wide. The final return covers a value
// outside the enum.
float SizeScale(Size s) {
    switch (s) {
        case Size::Small:
            return 0.8f;
        case Size::Normal:
            return 1.0f;
        case Size::Large:
            return 1.3f;
        case Size::Boss:
            return 1.6f;
    }
    return 1.0f;
}

// How far the art reaches above the object's position, and where the body's middle is.
struct Extent {
    float top;
    float middle;
};

// Measures the first frame of the default state, taking the pivot's y as a fraction from the top.
// A frame 200 pixels high with pivot 0.9 gives top 1.8 and middle 2 * (0.9 - 0.5) = 0.8. The scale
// plays no part when art is found.
Extent ArtExtent(const std::string& controller, float scale) {
    if (auto anim = engine::AnimationController::Load(controller)) {
        const auto& state = anim->StateAt(anim->DefaultState());
        if (!state.frames.empty()) {
            if (auto px = engine::Sprites::PixelSize(state.frames.front())) {
                const float h = px->y / kPixelsPerUnit;
                const float pivotY = engine::SpritePivot::Of(state.frames.front()).y;
                return {h * pivotY, h * (pivotY - 0.5f)};
            }
        }
    }
    // Reached when the controller does not load, its default state has no frames, or the frame's
    // size is unknown. A large enemy then gets top 0.91 and middle 0.39.
    return {0.7f * scale, 0.3f * scale};
}

engine::GameObject* Child(const char* name, engine::GameObject* parent) {
    return engine::World::Get().CreateTemplateObject(name, parent);
}

engine::ui::Canvas* WorldCanvas(engine::GameObject* obj, engine::Vec2 size, int order) {
    auto* canvas = obj->AddComponent<engine::ui::Canvas>();
    canvas->renderMode = engine::ui::RenderMode::WorldSpace;
    canvas->size = size;
    canvas->sortingLayer = engine::SpriteRenderer::kTowerAndEnemyLayer;
    canvas->sortingOrder = order;  // over every unit
    return canvas;
}

engine::ui::Image* FlatImage(engine::GameObject* obj, engine::Color color) {
    auto* image = obj->AddComponent<engine::ui::Image>();
    image->color = color;
    image->raycastTarget = false;  // taps go through to the build points below
    return image;
}

}  // namespace

void AddEnemyParts(engine::GameObject* root, EnemyController& enemy) {
    const float scale = SizeScale(enemy.enemySize);
    // The same name feeds the animator and ArtExtent, so the art measured is the art played: id 3
    // gives "enemy_3".
    const std::string controller = "enemy_" + std::to_string(enemy.id);

    engine::GameObject* body = Child("Body", root);
    auto* sprite = body->AddComponent<engine::SpriteRenderer>();
    sprite->sortingLayer = engine::SpriteRenderer::kTowerAndEnemyLayer;
    enemy.myRenderer = sprite;
    enemy.animator = body->AddComponent<engine::Animator>(controller);

    // The collider belongs to the root, not the body, and follows the size class even when the art
    // is larger or smaller.
    engine::AddCircleCollider(root, kBaseRadius * scale);

    const Extent art = ArtExtent(controller, scale);
    engine::GameObject* effect = Child("EffectPoint", root);
    effect->localPosition = {0, art.middle, 0};
    enemy.effectPoint = effect->Ref();

    engine::GameObject* bar = Child("HealthBar", root);
    bar->localPosition = {0, art.top + 0.1f, 0};
    // Only the width follows the size class; the height stays 8. Order 50 keeps the bar under both
    // floating labels, which use 51.
    WorldCanvas(bar, {60 * scale, 8}, 50);
    FlatImage(Child("Back", bar), engine::Color::FromRgb(0x2a1d1d, 0.85f));
    // Made after "Back", so it draws over it. The horizontal fill lets health be shown by changing
    // the fill amount instead of resizing the object.
    auto* fill = FlatImage(Child("Fill", bar), engine::Color::FromRgb(0x6fd14f));
    fill->fillMethod = engine::ui::FillMethod::Horizontal;
    enemy.healthBar = fill;
    enemy.healthBarObject = bar->Ref();

    engine::GameObject* gem = Child("Gem", root);
    // This sits 0.2 above the gold label, so a kill that pays both shows two separate lines.
    gem->localPosition = {0, art.top + 0.3f, 0};
    WorldCanvas(gem, {120, 48}, 51);
    engine::GameObject* label = Child("GemText", gem);
    auto* rect = label->AddComponent<engine::ui::RectTransform>();
    rect->sizeDelta = {120, 48};
    auto* text = label->AddComponent<engine::ui::Text>();
    text->text = "+" + std::to_string(enemy.gemDrop);
    text->fontSize = 34;
    text->fontStyle = engine::ui::FontStyle::Bold;
    text->alignment = engine::ui::TextAnchor::MiddleCenter;
    // Without wrapping, a long number stays on one line even if it outgrows the 120-wide box.
    text->wrap = false;
    text->color = engine::Color::FromRgb(0x7fe6ff, 0);  // hidden until a drop floats it up
    enemy.gemText = text;

    // The gold a kill pays floats up where the health bar was (the bar goes as death begins).
    engine::GameObject* gold = Child("Gold", root);
    gold->localPosition = {0, art.top + 0.1f, 0};
    WorldCanvas(gold, {120, 48}, 51);
    engine::GameObject* goldLabel = Child("GoldText", gold);
    auto* goldRect = goldLabel->AddComponent<engine::ui::RectTransform>();
    goldRect->sizeDelta = {120, 48};
    auto* goldText = goldLabel->AddComponent<engine::ui::Text>();
    goldText->text = "+" + std::to_string(enemy.goldBonus);
    goldText->fontSize = 34;
    goldText->fontStyle = engine::ui::FontStyle::Bold;
    goldText->alignment = engine::ui::TextAnchor::MiddleCenter;
    goldText->wrap = false;
    goldText->color = engine::Color::FromRgb(0xffd965, 0);  // hidden until a kill floats it up
    enemy.goldText = goldText;
}

}  // namespace content
