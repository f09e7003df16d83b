/*
 * Registers the builders of the explosion and status templates and lists the finished templates
 * for the two pools. A builder names its object after the path, adds the parts its family shares
 * and then sets the figures of its own kind. The id ties these together: it gives the template
 * path, the animator controller's name and the id kept in the component. AddEffectWarmUp registers
 * first and then fetches each kind, and building the oil puddle fetches a status template in turn.
 */
#include "content/EffectTemplates.h"

#include <string>
#include <string_view>

#include "content/CollisionLayers.h"
#include "effects/BaseExplosion.h"
#include "effects/BurnStatus.h"
#include "effects/ExplosionSpawner.h"
#include "effects/FrozenStatus.h"
#include "effects/OilExplosion.h"
#include "effects/SlowStatus.h"
#include "effects/StatusSpawner.h"
#include "effects/WebStatus.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Collider2D.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "foundation/Constant.h"

namespace content {
namespace {

namespace X = Unit::Explosion;
namespace S = Unit::Status;

// Keeps the last part of the path: "Explosions/explosion_3" gives "explosion_3". Without a slash,
// rfind returns npos, adding 1 wraps to 0, and the whole path becomes the name.
engine::GameObject* NewObject(std::string_view path) {
    return engine::World::Get().CreateTemplateObject(path.substr(path.rfind('/') + 1));
}

// Sprite and animator: the controller's default state is the look itself, so a fresh instance
// shows it from its first frame.
engine::Animator* AddLook(engine::GameObject* root, const std::string& controller, const char* layer,
                          int order) {
    auto* sprite = root->AddComponent<engine::SpriteRenderer>();
    sprite->sortingLayer = layer;
    sprite->sortingOrder = order;
    return root->AddComponent<engine::Animator>(controller);
}

// Adds what the explosions share. Kind must have id, circleCollider and myAnimator; the timing
// fields are left to the caller.
template <typename Kind>
Kind* BuildExplosionParts(engine::GameObject* root, int id, const char* clip, int order = 0) {
    root->SetLayer(kLiveProjectileLayer);
    auto* collider = engine::AddCircleCollider(root, 1);
    collider->SetEnabled(false);  // Init opens the window
    // A null clip leaves out the AudioSource altogether, so code that wants the sound must allow
    // for there being none.
    if (clip) {
        auto* sound = root->AddComponent<engine::AudioSource>();
        sound->clip = clip;
        sound->group = engine::MixerGroup::SoundEffects;
    }
    auto* explosion = root->AddComponent<Kind>();
    explosion->id = id;
    explosion->circleCollider = collider;
    // The controller's name comes from the id, so id 4 plays "explosion_4"; a new kind needs a
    // controller named the same way.
    explosion->myAnimator =
        AddLook(root, "explosion_" + std::to_string(id), engine::SpriteRenderer::kBulletLayer, order);
    return explosion;
}

// Life and window are separate figures: the bomb blast has 0.5 and 0.1, so its look outlasts the
// time in which it does damage.
engine::GameObject* BuildBlast(std::string_view path, int id, const char* clip, float life, float window) {
    engine::GameObject* root = NewObject(path);
    auto* blast = BuildExplosionParts<X::BaseExplosion>(root, id, clip);
    blast->timeLife = life;
    blast->timeDamage = window;
    return root;
}

engine::GameObject* BuildOilPuddle(std::string_view path) {
    engine::GameObject* root = NewObject(path);
    // Under the walking units: a puddle on the ground.
    auto* puddle = BuildExplosionParts<X::OilExplosion>(root, ExplosionId::kOilPuddle, nullptr, -20);
    // BuildExplosionParts puts its objects on the bullet layer, so the layer is changed
    // afterwards; the order of -20 then counts among the towers and enemies.
    puddle->myAnimator->go().GetComponent<engine::SpriteRenderer>()->sortingLayer =
        engine::SpriteRenderer::kTowerAndEnemyLayer;
    puddle->timeLife = 4.0f;
    puddle->timeSlow = 2.5f;
    puddle->slowScale = 0.6f;
    // Fetches another template while this one is being built, so the oil slow must be registered
    // before the first puddle is asked for. If there is none, slowStatus keeps its default.
    engine::GameObject* slow = engine::Templates::Get(Constant::PrefabPath::Status(StatusId::kOilSlow));
    if (slow) puddle->slowStatus = slow->GetComponent<S::SlowStatus>();
    return root;
}

// Returns the component, not the object, so that the caller can go on to set the fields of its own
// kind.
template <typename Kind>
Kind* BuildStatusParts(engine::GameObject* root, int id, int order) {
    auto* status = root->AddComponent<Kind>();
    status->id = id;
    AddLook(root, "status_" + std::to_string(id), engine::SpriteRenderer::kTowerAndEnemyLayer, order);
    return status;
}

template <typename Kind>
engine::GameObject* BuildSlow(std::string_view path, int id, float scale, engine::Color tint) {
    engine::GameObject* root = NewObject(path);
    // The tag goes on whatever Kind is built here, which is how the freeze comes to count as a
    // slow.
    root->tag = S::BaseStatus::kSlowTag;
    auto* slow = BuildStatusParts<Kind>(root, id, 2);
    slow->slowScale = scale;
    slow->slowColor = tint;
    // BuildStatusParts adds an animator to the object but stores it nowhere, so the slow family
    // picks it up here.
    slow->myAnim = root->GetComponent<engine::Animator>();
    return root;
}

// Builds the path from the id with the same helper AddEffectWarmUp uses, so the two cannot drift
// apart.
void RegisterExplosion(int id, engine::Templates::Builder builder) {
    engine::Templates::Register(Constant::PrefabPath::Explosion(id), std::move(builder));
}

void RegisterStatus(int id, engine::Templates::Builder builder) {
    engine::Templates::Register(Constant::PrefabPath::Status(id), std::move(builder));
}

}  // namespace

void RegisterEffectTemplates() {
    RegisterStatus(StatusId::kSlow, [](std::string_view path) {
        return BuildSlow<S::SlowStatus>(path, StatusId::kSlow, 0.5f, engine::Color::FromRgb(0x9fd8ff));
    });
    RegisterStatus(StatusId::kOilSlow, [](std::string_view path) {
        return BuildSlow<S::SlowStatus>(path, StatusId::kOilSlow, 0.7f, engine::Color::FromRgb(0x8a7a66));
    });
    RegisterStatus(StatusId::kFreeze, [](std::string_view path) {
        // A slow-type status too: no slow can speed up a frozen enemy.
        engine::GameObject* root =
            BuildSlow<S::FrozenStatus>(path, StatusId::kFreeze, 1.0f, engine::Color::White());
        // BuildSlow hands back the object, so the field that only the freeze has is set by finding
        // the component again.
        root->GetComponent<S::FrozenStatus>()->chanceToBeBroken = 10;
        return root;
    });
    RegisterStatus(StatusId::kBurn, [](std::string_view path) {
        engine::GameObject* root = NewObject(path);
        // Sorting orders keep the statuses apart on one layer: slows at 2, the burn at 3 above
        // them and the web at 4 on top.
        BuildStatusParts<S::BurnStatus>(root, StatusId::kBurn, 3);
        return root;
    });
    RegisterStatus(StatusId::kWeb, [](std::string_view path) {
        engine::GameObject* root = NewObject(path);
        BuildStatusParts<S::WebStatus>(root, StatusId::kWeb, 4);
        // Heard where it lands on the tower: the boss's throw has no sound of its own.
        auto* sound = root->AddComponent<engine::AudioSource>();
        sound->clip = "status_web";
        sound->group = engine::MixerGroup::SoundEffects;
        return root;
    });

    RegisterExplosion(ExplosionId::kBombBlast, [](std::string_view path) {
        return BuildBlast(path, ExplosionId::kBombBlast, "explosion_bomb", 0.5f, 0.1f);
    });
    RegisterExplosion(ExplosionId::kRocketBlast, [](std::string_view path) {
        return BuildBlast(path, ExplosionId::kRocketBlast, "explosion_bomb", 0.5f, 0.1f);
    });
    RegisterExplosion(ExplosionId::kSparkFlash, [](std::string_view path) {
        return BuildBlast(path, ExplosionId::kSparkFlash, nullptr, 0.2f, 0.1f);
    });
    RegisterExplosion(ExplosionId::kOilPuddle, BuildOilPuddle);
    RegisterExplosion(ExplosionId::kBotBlast, [](std::string_view path) {
        return BuildBlast(path, ExplosionId::kBotBlast, "explosion_bomb", 0.6f, 0.1f);
    });
}

// Entries are appended to both lists without clearing them, so call this once for a given pair of
// spawners.
void AddEffectWarmUp(X::ExplosionSpawner& explosions, S::StatusSpawner& statuses) {
    // Registering here means the templates are found below even when nothing has registered them
    // yet.
    RegisterEffectTemplates();
    for (int id = 0; id < X::ExplosionSpawner::kKinds; ++id) {
        const std::string path = Constant::PrefabPath::Explosion(id);
        // Gaps in the ids are allowed: the builders above cover explosions 0 to 4, and a higher id
        // joins the pool only once a template is registered for it.
        if (!engine::Templates::Has(path)) continue;
        if (auto* e = engine::Templates::Get(path)->GetComponent<X::BaseExplosion>())
            explosions.warmUpTemplates.emplace_back(e);
    }
    for (int id = 0; id < S::StatusSpawner::kKinds; ++id) {
        const std::string path = Constant::PrefabPath::Status(id);
        if (!engine::Templates::Has(path)) continue;
        if (auto* s = engine::Templates::Get(path)->GetComponent<S::BaseStatus>())
            statuses.warmUpTemplates.emplace_back(s);
    }
}

}  // namespace content
