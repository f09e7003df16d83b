/*
 * Turns a bare map object into a working build point. AttachBuildPoint first creates the visible
 * parts as components and child objects, then adds the controller and hands it pointers to them.
 * The two listing functions at the end name the pictures and animation states used, from the same
 * constants, so they must grow along with AttachBuildPoint.
 */
#include "content/BuildPointBuilder.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TapArea.h"
#include "towers/MainTowerPoint.h"
#include "towers/TowerPointController.h"

namespace content {
namespace {

using engine::GameObject;

// A finger-sized target even at the widest zoom (100 px per unit): 1.2 units across.
constexpr float kTapRadius = 0.6f;
constexpr float kMainTapRadius = 0.8f;
// At 100 units per world unit the bar is 1.2 wide and 0.22 high on the map.
constexpr engine::Vec2 kBarSize{120, 22};  // canvas units, 100 per world unit
constexpr float kBarHeight = 1.15f;        // world units above the point

constexpr const char* kRegularPad = "point_regular";
constexpr const char* kMainPad = "point_main";
constexpr const char* kEffect = "point_effect";
constexpr const char* kBarFrame = "points/progress_frame";
constexpr const char* kBarFill = "points/progress_fill";

GameObject* Child(GameObject* parent, const char* name) {
    return engine::World::Get().CreateTemplateObject(name, parent);
}

// The rect takes its size from the parent, so the bar follows kBarSize without a size of its own.
engine::ui::RectTransform* Stretched(GameObject* obj) {
    auto* rect = obj->AddComponent<engine::ui::RectTransform>();
    rect->Stretch();
    return rect;
}

}  // namespace

void AttachBuildPoint(GameObject* point, bool main) {
    auto* tap = point->AddComponent<engine::ui::TapArea>();
    tap->radius = main ? kMainTapRadius : kTapRadius;
    auto* pad = point->AddComponent<engine::Animator>(main ? kMainPad : kRegularPad);

    // The effect has its own object because its animator and sprite must run beside the pad's
    // animator on the point itself.
    GameObject* fx = Child(point, "Effect");
    auto* fxSprite = fx->AddComponent<engine::SpriteRenderer>();
    fxSprite->sortingLayer = engine::SpriteRenderer::kTowerAndEnemyLayer;
    fxSprite->sortingOrder = 5;  // over the tower being built or upgraded
    auto* fxAnim = fx->AddComponent<engine::Animator>(kEffect);

    GameObject* canvasObj = Child(point, "Canvas");
    canvasObj->localPosition = {0, kBarHeight, 0};
    auto* canvas = canvasObj->AddComponent<engine::ui::Canvas>();
    canvas->renderMode = engine::ui::RenderMode::WorldSpace;
    canvas->size = kBarSize;
    canvas->sortingLayer = engine::SpriteRenderer::kTowerAndEnemyLayer;
    // Above the effect's 5 in the same layer, so the progress bar stays readable while the effect
    // plays.
    canvas->sortingOrder = 10;
    auto* layout = canvasObj->AddComponent<engine::ui::RectTransform>();
    layout->sizeDelta = kBarSize;

    GameObject* barObj = Child(canvasObj, "ProgressBar");
    Stretched(barObj);
    auto* bar = barObj->AddComponent<engine::ui::Image>();
    bar->sprite = kBarFrame;
    // Neither bar image takes touches, so the bar cannot catch a tap meant for something behind
    // it.
    bar->raycastTarget = false;
    GameObject* fillObj = Child(barObj, "Progress");
    auto* fillRect = Stretched(fillObj);
    // Relative to the stretched parent: 120 by 22 shrinks to 112 by 14, which leaves 4 units on
    // each side. It has to follow Stretched, which sets up the rect.
    fillRect->sizeDelta = {-8, -8};  // inside the frame's rim
    auto* fill = fillObj->AddComponent<engine::ui::Image>();
    fill->sprite = kBarFill;
    fill->raycastTarget = false;
    fill->fillMethod = engine::ui::FillMethod::Horizontal;
    // Starts empty; the fill grows sideways as the controller raises this from 0 towards 1.
    fill->fillAmount = 0;

    // Both kinds are handled through the base pointer, so the wiring below is the same for regular
    // and main points.
    Unit::Tower::TowerPointController* controller =
        main ? point->AddComponent<Unit::Tower::MainTowerPoint>()
             : point->AddComponent<Unit::Tower::TowerPointController>();
    controller->myCanvas = canvas;
    controller->myRectTransform = layout;
    controller->progressBar = bar;
    controller->progress = fill;
    controller->myAnim = pad;
    controller->effect = fxAnim;
}

std::vector<std::string> BuildPointSprites() {
    return {kBarFrame, kBarFill};
}

// The state names are plain strings that have to match those the points play; a state missing here
// is not reported to callers of this list.
std::vector<BuildPointAnimation> BuildPointAnimations() {
    return {{kRegularPad, {"idle", "build"}},
            {kMainPad, {"idle", "build"}},
            {kEffect, {"build_tower", "upgrade"}}};
}

}  // namespace content
