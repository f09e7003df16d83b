/*
 * Assembles the cloud curtain from one root object that carries the canvas, the cloud banks'
 * controller, the animator and the scene-change effect. CurtainClouds gets the two banks and the
 * veil, and ChangeSceneEffect gets the animator.
 */
#include "content/CurtainBuilder.h"

#include "content/WidgetKit.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screens/ChangeSceneEffect.h"
#include "screens/CurtainClouds.h"

namespace content {
namespace {
constexpr int kCurtainOrder = 1000;  // above every other canvas
}

ChangeSceneEffect* MakeCurtain() {
    engine::GameObject* root = engine::World::Get().CreateObject("ChangeSceneEffect");
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    canvas->sortingOrder = kCurtainOrder;
    root->AddComponent<engine::ui::RectTransform>();

    // The veil fills the gaps between puffs once the banks meet, and takes every tap meanwhile.
    engine::GameObject* veilObj = StretchedWidget("veil", root);
    engine::ui::Image* veil = AddImage(veilObj, "", true);
    veil->color = engine::Color::FromRgb(0xdde7f2);

    auto bank = [root](const char* name, const char* sprite) {
        engine::GameObject* o = engine::World::Get().CreateObject(name, root);
        auto* rt = o->AddComponent<engine::ui::RectTransform>();
        // With a zero sizeDelta the anchors alone set the size: half the root's width, and 6% past
        // its top and bottom, so 1120 high on a root of 1000. Both banks start from these same
        // anchors.
        rt->anchorMin = {0, -0.06f};
        rt->anchorMax = {0.5f, 1.06f};
        rt->sizeDelta = {0, 0};
        AddImage(o, sprite, true);
        return rt;
    };
    auto* clouds = root->AddComponent<CurtainClouds>();
    clouds->left = bank("cloudLeft", "UI/curtain_left");
    clouds->right = bank("cloudRight", "UI/curtain_right");
    clouds->veil = veil;
    // Comes after the three references are set, so the open state can reach both banks and the
    // veil.
    clouds->SetClosed(0);

    auto* anim = root->AddComponent<engine::Animator>("ui_curtain");
    // Unscaled time keeps the curtain moving while the game's own time is stopped.
    anim->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    auto* effect = root->AddComponent<ChangeSceneEffect>();
    effect->myAnim = anim;
    return effect;
}

}  // namespace content
