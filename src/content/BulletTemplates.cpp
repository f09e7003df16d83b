/*
 * Builds the arrow and phoenix bolt templates and gathers all projectile registrations in one
 * call. Register ties a builder to the path made from its id, and objects are built from there.
 * BuiltBulletIds registers first and then asks which ids have a template; AddBulletWarmUp uses
 * that list to fill the pool's warm-up, so a newly registered kind joins it without further
 * changes.
 */
#include "content/BulletTemplates.h"

#include <string>
#include <string_view>

#include "battle/PrepareObject.h"
#include "content/BotTemplates.h"
#include "content/CollisionLayers.h"
#include "content/KindBulletTemplates.h"
#include "effects/Arrow.h"
#include "effects/BulletSpawner.h"
#include "effects/StraightBullet.h"
#include "engine/Audio.h"
#include "engine/Collider2D.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "engine/TrailRenderer.h"
#include "engine/World.h"
#include "foundation/Constant.h"

namespace content {
namespace {

constexpr float kArrowRadius = 0.12f;  // the head of the arrow
constexpr float kBoltRadius = 0.15f;
constexpr float kBoltSpeed = 7.0f;

engine::GameObject* NewBullet(std::string_view path, int layer, const char* sprite) {
    engine::GameObject* root = engine::World::Get().CreateTemplateObject(path.substr(path.rfind('/') + 1));
    root->tag = Constant::Tag::Bullet;
    // The layer decides whom the bullet can touch from the start: inert meets nobody, live meets
    // walking enemies only.
    root->SetLayer(layer);
    auto* renderer = root->AddComponent<engine::SpriteRenderer>(sprite);
    renderer->sortingLayer = engine::SpriteRenderer::kBulletLayer;
    return root;
}

engine::GameObject* BuildArrow(std::string_view path, int id, const char* flying, const char* stuck) {
    // Inert although it has a collider: the arrow gets no contacts until its layer is changed.
    engine::GameObject* root = NewBullet(path, kInertLayer, flying);
    engine::AddCircleCollider(root, kArrowRadius);
    auto* arrow = root->AddComponent<Unit::Bullet::Arrow>();
    arrow->id = id;
    // The same picture the renderer starts with, kept so the arrow can be set back to it after
    // showing the stuck one.
    arrow->start = flying;
    arrow->end = stuck;
    arrow->mySprite = root->GetComponent<engine::SpriteRenderer>();
    return root;
}

engine::GameObject* BuildPhoenixBolt(std::string_view path) {
    // Live for the whole flight: it homes on its target and hits nobody else.
    engine::GameObject* root = NewBullet(path, kLiveProjectileLayer, "Bullets/phoenix_bolt");
    engine::AddCircleCollider(root, kBoltRadius);
    auto* trail = root->AddComponent<engine::TrailRenderer>();
    trail->time = 0.25f;
    trail->startWidth = 0.18f;
    trail->startColor = engine::Color(1.0f, 0.75f, 0.3f, 0.9f);
    // Alpha falls from 0.9 to 0, so the tail fades out instead of ending in a hard edge.
    trail->endColor = engine::Color(1.0f, 0.35f, 0.1f, 0.0f);
    auto* sound = root->AddComponent<engine::AudioSource>();
    sound->clip = "shot_mage";
    auto* bolt = root->AddComponent<Unit::Bullet::StraightBullet>();
    bolt->id = BulletId::kPhoenixBolt;
    bolt->speed = kBoltSpeed;
    return root;
}

void Register(int id, engine::Templates::Builder builder) {
    engine::Templates::Register(Constant::PrefabPath::Bullet(id), std::move(builder));
}

}  // namespace

void RegisterBulletTemplates() {
    // Wrapped in a lambda because BuildArrow needs the id and both pictures, while a builder is
    // given only the path.
    Register(BulletId::kArrow, [](std::string_view path) {
        return BuildArrow(path, BulletId::kArrow, "Bullets/arrow", "Bullets/arrow_stuck");
    });
    Register(BulletId::kPhoenixBolt, BuildPhoenixBolt);
    RegisterKindBulletTemplates();
    RegisterBotTemplates();
}

std::vector<int> BuiltBulletIds() {
    RegisterBulletTemplates();
    std::vector<int> ids;
    // Walks every pool id from 0 up to kKinds - 1, which gives the id order; ids without a
    // template are passed over, and one at or above kKinds would never be listed.
    for (int id = 0; id < Unit::Bullet::BulletSpawner::kKinds; ++id) {
        if (engine::Templates::Has(Constant::PrefabPath::Bullet(id))) ids.push_back(id);
    }
    return ids;
}

// Appends without clearing, so a second call on the same pool would list every kind twice.
void AddBulletWarmUp(Unit::Bullet::BulletSpawner& pool) {
    for (int id : BuiltBulletIds()) {
        engine::GameObject* templ = engine::Templates::Get(Constant::PrefabPath::Bullet(id));
        // A template that is null or has no BaseBullet is left out, so the list holds only usable
        // entries. What is listed is the template's own component.
        if (auto* bullet = templ ? templ->GetComponent<Unit::Bullet::BaseBullet>() : nullptr)
            pool.warmUpTemplates.emplace_back(bullet);
    }
}

}  // namespace content
