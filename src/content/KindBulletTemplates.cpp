/*
 * Registers a builder for each of these projectile kinds under its bullet path. Each builder
 * starts from a common root made by NewBullet, adds the kind's own component, and fills it with
 * the status, blast or arm templates it needs. Those inner templates are looked up while the outer
 * one is being built, so the helpers register the effect builders before they ask. The pulling
 * bots also depend on another projectile from the same table, their arm.
 */
#include "content/KindBulletTemplates.h"

#include <string>
#include <string_view>

#include "content/BulletTemplates.h"
#include "content/CollisionLayers.h"
#include "content/EffectTemplates.h"
#include "effects/Bomb.h"
#include "effects/BotArm.h"
#include "effects/FrozenBullet.h"
#include "effects/FrozenStatus.h"
#include "effects/OilBullet.h"
#include "effects/PullBot.h"
#include "effects/Rocket.h"
#include "effects/SlowArrow.h"
#include "effects/SlowBullet.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Collider2D.h"
#include "engine/LineRenderer.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "engine/TrailRenderer.h"
#include "engine/World.h"
#include "foundation/Constant.h"

namespace content {
namespace {

namespace B = Unit::Bullet;

constexpr float kBottleRadius = 0.16f;
constexpr float kArrowRadius = 0.12f;

// Every kind here starts tagged as a bullet on the inert layer, drawn on the bullet layer. A null
// `sprite` still adds a renderer, with an empty picture name: BuildPullBot fetches that renderer
// again, so it must not be left out.
engine::GameObject* NewBullet(std::string_view path, const char* sprite) {
    engine::GameObject* root = engine::World::Get().CreateTemplateObject(path.substr(path.rfind('/') + 1));
    root->tag = Constant::Tag::Bullet;
    root->SetLayer(kInertLayer);
    auto* renderer = root->AddComponent<engine::SpriteRenderer>(sprite ? sprite : "");
    renderer->sortingLayer = engine::SpriteRenderer::kBulletLayer;
    return root;
}

// The projectile's own sound, played by the kind itself.
void AddOwnSound(engine::GameObject* root, const char* clip) {
    auto* sound = root->AddComponent<engine::AudioSource>();
    sound->clip = clip;
    sound->group = engine::MixerGroup::SoundEffects;
}

// Gives null both when the path has no template and when the template lacks a `T`, so callers pass
// the result straight into a field without a check.
template <typename T>
T* TemplateOf(const std::string& path) {
    engine::GameObject* t = engine::Templates::Get(path);
    return t ? t->GetComponent<T>() : nullptr;
}

// The freezing bottle fetches its status through here too, so the freeze template must carry a
// component that answers to SlowStatus, or the bottle gets null.
Unit::Status::SlowStatus* SlowTemplate(int id) {
    RegisterEffectTemplates();
    return TemplateOf<Unit::Status::SlowStatus>(Constant::PrefabPath::Status(id));
}

// The default type suits the plain blasts. The oil jar names OilExplosion because its field needs
// that type, and gets null if the template holds another kind.
template <typename T = Unit::Explosion::BaseExplosion>
T* ExplosionTemplate(int id) {
    RegisterEffectTemplates();
    return TemplateOf<T>(Constant::PrefabPath::Explosion(id));
}

// The flying and the stuck picture are kept as names, and `mySprite` points at the renderer
// NewBullet added, which is the one to change when the arrow swaps between them.
engine::GameObject* BuildFrostArrow(std::string_view path) {
    engine::GameObject* root = NewBullet(path, "Bullets/frost_arrow");
    engine::AddCircleCollider(root, kArrowRadius);
    auto* arrow = root->AddComponent<B::SlowArrow>();
    arrow->id = BulletId::kFrostArrow;
    arrow->start = "Bullets/frost_arrow";
    arrow->end = "Bullets/frost_arrow_stuck";
    arrow->mySprite = root->GetComponent<engine::SpriteRenderer>();
    arrow->mySlowStatus = SlowTemplate(StatusId::kSlow);
    return root;
}

// No collider is added, unlike the arrow and the bottles: the bomb's component is given a blast
// template instead.
engine::GameObject* BuildBomb(std::string_view path) {
    engine::GameObject* root = NewBullet(path, "Bullets/bomb");
    AddOwnSound(root, "shot_bomb");
    auto* bomb = root->AddComponent<B::Bomb>();
    bomb->id = BulletId::kBomb;
    bomb->myExplosion = ExplosionTemplate(ExplosionId::kBombBlast);
    return root;
}

engine::GameObject* BuildRocket(std::string_view path) {
    engine::GameObject* root = NewBullet(path, "Bullets/rocket");
    auto* trail = root->AddComponent<engine::TrailRenderer>();
    trail->time = 0.35f;
    trail->startWidth = 0.14f;
    trail->startColor = engine::Color(0.85f, 0.82f, 0.78f, 0.8f);
    // Alpha falls from 0.8 to 0, so the smoke fades out along its tail instead of ending in a hard
    // edge.
    trail->endColor = engine::Color(0.6f, 0.58f, 0.56f, 0.0f);
    trail->sortingLayer = engine::SpriteRenderer::kBulletLayer;
    AddOwnSound(root, "shot_rocket");
    auto* rocket = root->AddComponent<B::Rocket>();
    rocket->id = BulletId::kRocket;
    rocket->speed = 6;
    rocket->RandomMagnitude = 0.8f;
    rocket->numOfPoint = 5;
    rocket->myExplode = ExplosionTemplate(ExplosionId::kRocketBlast);
    return root;
}

// One builder for all bottles. `Kind` must have the fields `id` and `mySlowStatus`; picture, id
// and status come from the caller, so the two slowing bottles differ in their id alone.
template <typename Kind>
engine::GameObject* BuildBottle(std::string_view path, int id, const char* sprite, int statusId) {
    engine::GameObject* root = NewBullet(path, sprite);
    engine::AddCircleCollider(root, kBottleRadius);
    auto* bottle = root->AddComponent<Kind>();
    bottle->id = id;
    bottle->mySlowStatus = SlowTemplate(statusId);
    return root;
}

engine::GameObject* BuildOilJar(std::string_view path) {
    engine::GameObject* root = NewBullet(path, "Bullets/oil_bottle");
    auto* jar = root->AddComponent<B::OilBullet>();
    jar->id = BulletId::kOil;
    jar->explosion = ExplosionTemplate<Unit::Explosion::OilExplosion>(ExplosionId::kOilPuddle);
    return root;
}

// The root's own picture stays empty because the arm is drawn in two parts: a line for the limb,
// which starts switched off, and a child object for the hand. The component gets both, the hand as
// a reference to its object.
engine::GameObject* BuildBotArm(std::string_view path) {
    engine::GameObject* root = NewBullet(path, nullptr);
    auto* line = root->AddComponent<engine::LineRenderer>();
    line->sprite = "Effects/bot_arm";
    line->startWidth = line->endWidth = 0.12f;
    line->sortingLayer = engine::SpriteRenderer::kTowerAndEnemyLayer;
    line->SetEnabled(false);
    engine::GameObject* hand = engine::World::Get().CreateTemplateObject("Hand", root);
    auto* handSprite = hand->AddComponent<engine::SpriteRenderer>("Bullets/bot_hand");
    handSprite->sortingLayer = engine::SpriteRenderer::kTowerAndEnemyLayer;
    handSprite->sortingOrder = 4;
    auto* arm = root->AddComponent<B::BotArm>();
    arm->id = BulletId::kBotArm;
    arm->hand = hand->Ref();
    arm->arm = line;
    arm->speed = 6;
    return root;
}

// `reach` is the radius of the bot's collider and `pull` the most enemies it may hold. The
// renderer is moved from the bullet layer to that of the towers and enemies, so the bot is sorted
// among the units on the ground.
engine::GameObject* BuildPullBot(std::string_view path, int id, int pull, float reach) {
    engine::GameObject* root = NewBullet(path, nullptr);
    root->GetComponent<engine::SpriteRenderer>()->sortingLayer = engine::SpriteRenderer::kTowerAndEnemyLayer;
    engine::AddCircleCollider(root, reach);
    AddOwnSound(root, "bot_octobot");
    auto* bot = root->AddComponent<B::PullBot>();
    bot->id = id;
    bot->myAnim = root->AddComponent<engine::Animator>("pull_bot");
    // Shoulder points of the three arms, left, top and right, measured from the bot's centre.
    // Point, name and `armPos` slot share one index, so the two arrays must keep the same order
    // and length.
    const engine::Vec3 roots[] = {{-0.22f, 0.05f, 0}, {0, 0.18f, 0}, {0.22f, 0.05f, 0}};
    const char* names[] = {"ArmLeft", "ArmUp", "ArmRight"};
    for (size_t i = 0; i < 3; ++i) {
        engine::GameObject* r = engine::World::Get().CreateTemplateObject(names[i], root);
        r->localPosition = roots[i];
        bot->armPos[i] = r->Ref();
    }
    // The arm is looked up on the next line, so its builder must be known by now, even if this
    // bot's builder was reached some other way. Repeating the registration is allowed.
    RegisterKindBulletTemplates();
    bot->myArm = TemplateOf<B::BotArm>(Constant::PrefabPath::Bullet(BulletId::kBotArm));
    bot->myExplode = ExplosionTemplate(ExplosionId::kBotBlast);
    bot->maxNumOfEnemyPull = pull;
    return root;
}

// The path is formed from the id here, the same way TemplateOf's callers form it, so an id
// registered through this helper can be found again.
void Register(int id, engine::Templates::Builder builder) {
    engine::Templates::Register(Constant::PrefabPath::Bullet(id), std::move(builder));
}

}  // namespace

// A builder receives nothing but the path. Kinds with a function of their own are passed directly,
// while those sharing a function are wrapped in a small lambda that fixes the id, picture, status
// or numbers.
void RegisterKindBulletTemplates() {
    Register(BulletId::kFrostArrow, BuildFrostArrow);
    Register(BulletId::kBomb, BuildBomb);
    Register(BulletId::kRocket, BuildRocket);
    Register(BulletId::kLiquidSpray, [](std::string_view path) {
        return BuildBottle<B::SlowBullet>(path, BulletId::kLiquidSpray, "Bullets/slow_bottle",
                                          StatusId::kSlow);
    });
    Register(BulletId::kAlchemySlow, [](std::string_view path) {
        return BuildBottle<B::SlowBullet>(path, BulletId::kAlchemySlow, "Bullets/slow_bottle",
                                          StatusId::kSlow);
    });
    Register(BulletId::kAlchemyFrozen, [](std::string_view path) {
        return BuildBottle<B::FrozenBullet>(path, BulletId::kAlchemyFrozen, "Bullets/frozen_bottle",
                                            StatusId::kFreeze);
    });
    Register(BulletId::kOil, BuildOilJar);
    Register(BulletId::kBotArm, BuildBotArm);
    // The autobot tower's octobot (its pull limit comes from the tower's table row).
    Register(BulletId::kOctobot,
             [](std::string_view path) { return BuildPullBot(path, BulletId::kOctobot, 3, 2.0f); });
    // The last two arguments are pull limit and reach. This bot pulls 3 within 1.8 units, while
    // the foundry's bot below pulls 5 within 2.2.
    Register(BulletId::kGrappleBot,
             [](std::string_view path) { return BuildPullBot(path, BulletId::kGrappleBot, 3, 1.8f); });
    Register(BulletId::kOctoFoundryBot,
             [](std::string_view path) { return BuildPullBot(path, BulletId::kOctoFoundryBot, 5, 2.2f); });
}

}  // namespace content
