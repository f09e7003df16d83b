/*
 * Builds the autobot tower's projectile templates. Each builder starts from NewBot, which supplies
 * the sprite, animator, sound and inert layer, then adds its own behaviour component and points
 * that at the shared parts. RegisterBotTemplates ties the builders to their pool ids. The driller
 * also depends on the spike trap's template, which it looks up while it is being built.
 */
#include "content/BotTemplates.h"

#include <cmath>
#include <string>
#include <string_view>

#include "content/BulletTemplates.h"
#include "content/CollisionLayers.h"
#include "content/EffectTemplates.h"
#include "effects/Driller.h"
#include "effects/Mine.h"
#include "effects/SentinelBot.h"
#include "effects/SpikeTrap.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "foundation/Constant.h"

namespace content {
namespace {

namespace B = Unit::Bullet;

// The angle step in BuildMine is a fixed quarter turn, so a different count needs a different step
// to stay evenly spread.
constexpr int kSmallMines = 4;
constexpr float kSmallMineRing = 0.32f;  // around the mine bot, world units
constexpr float kMineRadius = 0.3f;
constexpr float kTrapRadius = 0.45f;
constexpr float kSentinelSight = 1.6f;

// A bot and its own sound: the launch of a bot, the spring of the trap (its blasts sound through
// the explosions).
engine::GameObject* NewBot(std::string_view path, const char* sprite, const char* controller,
                           const char* clip) {
    // Names the object after the last part of the path: "Bullets/bullet_9" gives "bullet_9".
    // Without a slash, rfind returns npos, which wraps to 0 when 1 is added, and the whole path is
    // used.
    engine::GameObject* root = engine::World::Get().CreateTemplateObject(path.substr(path.rfind('/') + 1));
    root->tag = Constant::Tag::Bullet;
    // Bots start on the layer that meets nobody, so their colliders report no enemies until the
    // object is moved to a live layer.
    root->SetLayer(kInertLayer);
    auto* renderer = root->AddComponent<engine::SpriteRenderer>(sprite);
    renderer->sortingLayer = engine::SpriteRenderer::kTowerAndEnemyLayer;
    root->AddComponent<engine::Animator>(controller);
    auto* sound = root->AddComponent<engine::AudioSource>();
    sound->clip = clip;
    sound->group = engine::MixerGroup::SoundEffects;
    return root;
}

engine::GameObject* BuildMine(std::string_view path) {
    engine::GameObject* root = NewBot(path, "Bullets/mine_fly_0", "mine_bot", "bot_mine");
    engine::AddCircleCollider(root, kMineRadius);
    auto* mine = root->AddComponent<B::Mine>();
    // The id is written here and again in RegisterBotTemplates; the two must agree, or the bot
    // carries another kind's pool id.
    mine->id = BulletId::kMine;
    mine->explosionId = ExplosionId::kBotBlast;
    mine->myAnim = root->GetComponent<engine::Animator>();
    for (int i = 0; i < kSmallMines; ++i) {
        // Angles in radians: 45 degrees plus a quarter turn for each mine, so 45, 135, 225 and
        // 315, one mine in each diagonal direction.
        const float a = 0.785398f + 1.570796f * static_cast<float>(i);
        engine::GameObject* sub =
            engine::World::Get().CreateTemplateObject("SmallMine" + std::to_string(i), root);
        // The 0.6 flattens the ring into an ellipse, as ground seen at a slant: the first mine
        // sits at about (0.23, 0.14).
        sub->localPosition = {kSmallMineRing * std::cos(a), kSmallMineRing * 0.6f * std::sin(a), 0};
        auto* r = sub->AddComponent<engine::SpriteRenderer>("Bullets/mine_small");
        r->sortingLayer = engine::SpriteRenderer::kTowerAndEnemyLayer;
        r->sortingOrder = -1;
        mine->smallMine.push_back(sub->Ref());
    }
    return root;
}

engine::GameObject* BuildDriller(std::string_view path) {
    engine::GameObject* root = NewBot(path, "Bullets/driller_fly_0", "driller", "bot_driller");
    auto* driller = root->AddComponent<B::Driller>();
    driller->id = BulletId::kTrapBot;
    driller->myAnim = root->GetComponent<engine::Animator>();
    // The trap's builder must be registered by the time this one runs. mySpike points at the
    // template's own component, not at a trap on the field.
    if (engine::GameObject* trap = engine::Templates::Get(Constant::PrefabPath::Bullet(BulletId::kSpikeTrap)))
        driller->mySpike = trap->GetComponent<B::BaseBullet>();
    return root;
}

engine::GameObject* BuildSpikeTrap(std::string_view path) {
    engine::GameObject* root = NewBot(path, "Bullets/spike_trap_idle_0", "spike_trap", "spike_trap");
    // Also lower than the small mines' -1, so a trap lies beneath them.
    root->GetComponent<engine::SpriteRenderer>()->sortingOrder = -2;  // on the ground, under walkers
    engine::AddCircleCollider(root, kTrapRadius);
    auto* trap = root->AddComponent<B::SpikeTrap>();
    trap->id = BulletId::kSpikeTrap;
    trap->myAnim = root->GetComponent<engine::Animator>();
    return root;
}

engine::GameObject* BuildSentinel(std::string_view path) {
    engine::GameObject* root = NewBot(path, "Bullets/sentinel_fly_0", "sentinel", "bot_sentinel");
    auto* bot = root->AddComponent<B::SentinelBot>();
    bot->id = BulletId::kSentinel;
    bot->explosionId = ExplosionId::kBotBlast;
    bot->detectRange = kSentinelSight;
    bot->speed = 2.2f;
    bot->walkSpeed = 0.5f;
    bot->closeDistance = 0.15f;
    // The collider and detectRange share one constant so that the contacts and the bot's own range
    // check cover the same distance; change them together.
    bot->mySight = engine::AddCircleCollider(root, kSentinelSight);
    bot->myAnim = root->GetComponent<engine::Animator>();
    return root;
}

}  // namespace

void RegisterBotTemplates() {
    const auto reg = [](int id, engine::Templates::Builder b) {
        engine::Templates::Register(Constant::PrefabPath::Bullet(id), std::move(b));
    };
    reg(BulletId::kMine, BuildMine);
    reg(BulletId::kSpikeTrap, BuildSpikeTrap);
    reg(BulletId::kTrapBot, BuildDriller);
    reg(BulletId::kSentinel, BuildSentinel);
}

}  // namespace content
