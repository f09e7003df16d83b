/*
 * Builds the templates of the two battle items and of the falling meteor with its blast. They form
 * a chain looked up by path: the shower holds the meteor and the meteor holds the blast, while the
 * freeze holds the slowing status. For that reason the builders of the inner templates are
 * registered before an item is built. A separate listener reloads the item bar when the battle
 * reports a change of items.
 */
#include "content/ItemTemplates.h"

#include <string>

#include "battle/BattleEvents.h"
#include "content/BulletTemplates.h"
#include "content/CollisionLayers.h"
#include "content/EffectTemplates.h"
#include "effects/BaseExplosion.h"
#include "effects/FrozenItem.h"
#include "effects/ItemSpawner.h"
#include "effects/Meteor.h"
#include "effects/MeteorItem.h"
#include "effects/SlowStatus.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Collider2D.h"
#include "engine/ParticleEmitter.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "foundation/Constant.h"
#include "screens/gameplay/MoreItemPopupController.h"
#include "screens/gameplay/UIManager.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;

// Names the object after the last part of the path, so "Bullets/bullet_15" becomes "bullet_15".
// Without a slash, rfind gives npos, adding 1 wraps it to 0, and the whole path is used.
GameObject* NewObject(std::string_view path) {
    return engine::World::Get().CreateTemplateObject(path.substr(path.rfind('/') + 1));
}

GameObject* BuildMeteor(std::string_view path) {
    GameObject* root = NewObject(path);
    root->tag = Constant::Tag::Bullet;
    root->SetLayer(kInertLayer);  // the blast does the harm, not the rock
    auto* rock = root->AddComponent<engine::SpriteRenderer>("Items/meteor");
    rock->sortingLayer = engine::SpriteRenderer::kBulletLayer;
    rock->sortingOrder = 5;
    auto* trail = root->AddComponent<engine::ParticleEmitter>();
    trail->playOnEnable = false;
    // Leaves headroom: 60 particles a second living at most 0.5 seconds come to about 30 at once.
    trail->maxParticles = 48;
    trail->rate = 60;
    trail->lifeMin = 0.25f;
    trail->lifeMax = 0.5f;
    trail->speedMin = 0.4f;
    trail->speedMax = 1.2f;
    trail->direction = 90;  // up the fall line, behind the rock (turned with it)
    trail->spread = 40;
    trail->shapeRadius = 0.15f;
    trail->startColor = Color(1.0f, 0.85f, 0.4f, 0.95f);
    trail->endColor = Color(0.9f, 0.25f, 0.05f, 0.0f);
    trail->startSize = 0.45f;
    trail->endSize = 0.1f;
    trail->sortingLayer = engine::SpriteRenderer::kBulletLayer;
    // One below the rock's order of 5 on the same layer, so the sparks are drawn behind it.
    trail->sortingOrder = 4;
    auto* meteor = root->AddComponent<Unit::Bullet::Meteor>();
    meteor->id = BulletId::kMeteor;
    meteor->myRender = rock;
    meteor->myParticle = trail;
    // The blast's builder has to be registered by now. If the lookup gives null, `myExplode` stays
    // as the component made it.
    if (GameObject* blast =
            engine::Templates::Get(Constant::PrefabPath::Explosion(ExplosionId::kMeteorBlast)))
        meteor->myExplode = blast->GetComponent<Unit::Explosion::BaseExplosion>();
    return root;
}

// Unlike the rock, the blast sits on the live projectile layer and has a collider. The sprite is
// added without a picture, since the "meteor_blast" animator supplies the look.
GameObject* BuildMeteorBlast(std::string_view path) {
    GameObject* root = NewObject(path);
    root->SetLayer(kLiveProjectileLayer);
    auto* collider = engine::AddCircleCollider(root, 1);
    collider->SetEnabled(false);  // Init opens the window
    auto* sound = root->AddComponent<engine::AudioSource>();
    sound->clip = "item_meteor";
    auto* sprite = root->AddComponent<engine::SpriteRenderer>();
    sprite->sortingLayer = engine::SpriteRenderer::kBulletLayer;
    auto* blast = root->AddComponent<Unit::Explosion::BaseExplosion>();
    blast->id = ExplosionId::kMeteorBlast;
    blast->timeLife = 0.6f;
    blast->timeDamage = 0.1f;
    blast->circleCollider = collider;
    blast->myAnimator = root->AddComponent<engine::Animator>("meteor_blast");
    return root;
}

// The item object doubles as the landing marker, whose renderer starts switched off. The two
// button sprites belong to the item, so a slot can show them once it holds this template's
// component.
GameObject* BuildMeteorShower(std::string_view path) {
    GameObject* root = NewObject(path);
    auto* marker = root->AddComponent<engine::SpriteRenderer>("Items/meteor_marker");
    marker->sortingLayer = engine::SpriteRenderer::kBulletLayer;
    marker->SetEnabled(false);
    auto* item = root->AddComponent<Unit::Item::MeteorItem>();
    item->id = ItemId::kMeteorShower;
    item->myRenderer = marker;
    item->normalSprite = "UI/items/button_meteor_normal";
    item->selectedSprite = "UI/items/button_meteor_selected";
    if (GameObject* m = engine::Templates::Get(Constant::PrefabPath::Bullet(BulletId::kMeteor)))
        item->myMeteor = m->GetComponent<Unit::Bullet::BaseBullet>();
    return root;
}

// The area collider starts disabled, and neither it nor the snow runs just because the object
// exists. Collider and snow both take their size from `kFreezeRadius`, so changing that constant
// moves them together; the snow covers 1.5 × 0.8 = 1.2 units.
GameObject* BuildFreeze(std::string_view path) {
    GameObject* root = NewObject(path);
    root->SetLayer(kLiveProjectileLayer);
    auto* area = engine::AddCircleCollider(root, kFreezeRadius);
    area->SetEnabled(false);
    // Frost on the ground, under the walking units.
    auto* look = root->AddComponent<engine::SpriteRenderer>();
    look->sortingLayer = engine::SpriteRenderer::kTowerAndEnemyLayer;
    look->sortingOrder = -20;
    auto* anim = root->AddComponent<engine::Animator>("item_freeze");
    auto* snow = root->AddComponent<engine::ParticleEmitter>();
    snow->playOnEnable = false;
    snow->burst = 40;
    snow->rate = 18;
    // Room for the opening burst and the steady fall together: 40 + 18 × 1.6 is about 69.
    snow->maxParticles = 96;
    snow->lifeMin = 0.8f;
    snow->lifeMax = 1.6f;
    snow->speedMin = 0.3f;
    snow->speedMax = 1.4f;
    snow->shapeRadius = kFreezeRadius * 0.8f;
    snow->gravity = {0, -0.4f};
    snow->startColor = Color(1, 1, 1, 0.95f);
    snow->endColor = Color(0.6f, 0.85f, 1.0f, 0);
    snow->startSize = 0.16f;
    snow->endSize = 0.05f;
    snow->sortingLayer = engine::SpriteRenderer::kBulletLayer;
    auto* sound = root->AddComponent<engine::AudioSource>();
    sound->clip = "item_freeze";
    auto* item = root->AddComponent<Unit::Item::FrozenItem>();
    item->id = ItemId::kFreeze;
    item->slowScale = kFreezeSlowScale;
    item->area = area;
    item->myAnim = anim;
    item->myPS = snow;
    item->normalSprite = "UI/items/button_freeze_normal";
    item->selectedSprite = "UI/items/button_freeze_selected";
    if (GameObject* slow = engine::Templates::Get(Constant::PrefabPath::Status(StatusId::kSlow)))
        item->myStatus = slow->GetComponent<Unit::Status::SlowStatus>();
    return root;
}

}  // namespace

// Registration comes first because the builders look up their inner templates at once. Any id
// other than the meteor shower's gives the freeze, and the result then carries the freeze's id
// whatever number was asked for.
GameObject* BuildItemTemplate(std::string_view path, int id) {
    RegisterItemTemplates();
    RegisterEffectTemplates();
    return id == ItemId::kMeteorShower ? BuildMeteorShower(path) : BuildFreeze(path);
}

// These paths must be made from the same ids that BuildMeteorShower and BuildMeteor look up, or
// the chain breaks.
void RegisterItemTemplates() {
    engine::Templates::Register(Constant::PrefabPath::Explosion(ExplosionId::kMeteorBlast), BuildMeteorBlast);
    engine::Templates::Register(Constant::PrefabPath::Bullet(BulletId::kMeteor), BuildMeteor);
}

// The manager is looked up anew at each event instead of being captured, so the listener does
// nothing while there is no manager or no bar, and it holds no pointer to an old one.
void ListenForItemChanges(engine::Component& owner) {
    Gameplay::BattleEvents::Get().itemsChanged.AddListener(
        [] {
            if (Gameplay::UIManager* ui = Gameplay::UIManager::Existing()) {
                if (Gameplay::MoreItemPopupController* bar = ui->moreItem.Get()) bar->Reload();
            }
        },
        &owner);
}

}  // namespace content
