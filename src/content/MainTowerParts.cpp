/*
 * Fits the special parts onto a finished main tower: launch points, built-in projectiles, bolt,
 * flag, sounds and menu pictures. AddMainTowerParts finds the tower's real type and passes it to
 * one of four builders, which attach child objects and write them into the tower's fields. Some
 * projectiles are looked up as shared templates, while the phoenix and the thunder ring are built
 * as children of the tower itself. Those two carry the id -1, which keeps them out of the pool.
 */
#include "content/MainTowerParts.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/BulletTemplates.h"
#include "content/CollisionLayers.h"
#include "content/EffectTemplates.h"
#include "effects/BurnStatus.h"
#include "effects/ElipseBullet.h"
#include "effects/ElipseLightingComponent.h"
#include "effects/Phoenix.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "engine/TrailRenderer.h"
#include "engine/World.h"
#include "foundation/Constant.h"
#include "towers/AlchemyTower.h"
#include "towers/AutobotTower.h"
#include "towers/Flag.h"
#include "towers/RaTower.h"
#include "towers/ThunderTower.h"

namespace content {
namespace {

namespace T = Unit::Tower;
namespace B = Unit::Bullet;

// Launch points and perches from the tower's foot, as the art draws them.
constexpr engine::Vec3 kPhoenixBowl{0, 1.78f, 0};
// Used twice, as the bird's starting place and as the tower's watch point, so the two coincide.
constexpr engine::Vec3 kPhoenixPerch{0, 2.1f, 0};
constexpr engine::Vec3 kAlchemySpout{0.54f, 2.02f, 0};
constexpr engine::Vec3 kAutobotChute{0.74f, 1.34f, 0};
// Two rods at the sides and a taller one in the middle. The index here is also the index into the
// tower's `firePoints` and `glows`.
constexpr engine::Vec3 kThunderRods[3] = {{-0.70f, 1.90f, 0}, {0.70f, 1.90f, 0}, {0, 2.28f, 0}};
// The flag starts on the road side of the tower until the player plants it.
constexpr engine::Vec3 kFlagStart{0.2f, -1.1f, 0};

constexpr float kAutobotReload = 3;
constexpr int kBoltPoints = 6;
constexpr int kSparks = 18;
// Both radii are measured in the tower's local space; the smaller vertical one flattens the circle
// into a ring seen at a slant.
constexpr float kRingRadiusX = 0.9f;  // the ellipse the sparks start on, around the tower's foot
constexpr float kRingRadiusY = 0.5f;
constexpr float kRingHeight = 0.3f;
constexpr float kSparkRadius = 0.16f;
constexpr float kBehindBody = 0.02f;  // depth past the tower's own sprite (smaller z is drawn in front)
constexpr float kRingSpeed = 2.6f;    // a spark covers its starting offset 2.6 times a second
constexpr float kSparkSeconds = 1.1f;
constexpr float kPhoenixSpeed = 7;
constexpr float kPhoenixRadius = 0.35f;

// The pictures the builders below name directly. The list is kept by hand, so a sprite changed
// there has to be changed here too.
const char* const kSprites[] = {"Towers/thunder_glow", "Bullets/spark", "Towers/phoenix_fly_up_0",
                                "Towers/flag_0"};

// Turns short mode names into picture paths in the same order: "alchemy_slow" gives
// "menu/mode_alchemy_slow", or "menu/mode_alchemy_slow_active" when `active` is set.
std::vector<std::string> Modes(std::initializer_list<const char*> names, bool active) {
    std::vector<std::string> out;
    for (const char* n : names)
        out.push_back(std::string("menu/mode_") + n + (active ? "_active" : ""));
    return out;
}

// The position is local to the parent, so a part attached to the tower's root is measured from the
// tower's foot and moves with it.
engine::GameObject* Child(engine::GameObject* parent, const char* name, engine::Vec3 local) {
    engine::GameObject* o = engine::World::Get().CreateTemplateObject(name, parent);
    o->localPosition = local;
    return o;
}

engine::GameObject* Sprite(engine::GameObject* parent, const char* name, engine::Vec3 local,
                           const char* sprite, const char* layer, int order) {
    engine::GameObject* o = Child(parent, name, local);
    auto* r = o->AddComponent<engine::SpriteRenderer>(sprite);
    r->sortingLayer = layer;
    r->sortingOrder = order;
    return o;
}

// A sound of the tower's own, on a child of its own.
engine::AudioSource* Sound(engine::GameObject* parent, const char* name, const char* clip) {
    auto* s = Child(parent, name, {})->AddComponent<engine::AudioSource>();
    s->clip = clip;
    s->group = engine::MixerGroup::SoundEffects;
    return s;
}

// Registers the bullet builders first, then asks with TryGet, so a missing template gives an empty
// reference that the tower must be ready to meet. `Kind` picks the component to fetch; the result
// is held as a BaseBullet either way.
template <typename Kind>
engine::Ref<B::BaseBullet> BulletTemplate(int id) {
    RegisterBulletTemplates();
    // Kinds still to come have no template yet.
    engine::GameObject* templ = engine::Templates::TryGet(Constant::PrefabPath::Bullet(id));
    return templ ? engine::Ref<B::BaseBullet>(templ->GetComponent<Kind>()) : engine::Ref<B::BaseBullet>();
}

// The tower's two projectiles differ in nature: `myBullet` is the bird itself, a single child that
// lives with the tower, while `myBullet2` is a shared bolt template.
void AddPhoenix(T::RaTower& tower) {
    engine::GameObject& root = tower.go();
    tower.firePoint = Child(&root, "FirePoint", kPhoenixBowl)->Ref();
    tower.watchPoint = Child(&root, "WatchPoint", kPhoenixPerch)->Ref();
    tower.myBullet2 = BulletTemplate<B::BaseBullet>(BulletId::kPhoenixBolt);
    engine::GameObject* bird = Sprite(&root, "Phoenix", kPhoenixPerch, "Towers/phoenix_fly_up_0",
                                      engine::SpriteRenderer::kTowerAndEnemyLayer, 4);
    // The bird acts as a projectile itself, so it carries the bullet tag, the live projectile
    // layer and a collider of its own.
    bird->tag = Constant::Tag::Bullet;
    bird->SetLayer(kLiveProjectileLayer);
    engine::AddCircleCollider(bird, kPhoenixRadius);
    auto* trail = bird->AddComponent<engine::TrailRenderer>();
    trail->time = 0.35f;
    trail->startWidth = 0.3f;
    trail->startColor = engine::Color(1.0f, 0.7f, 0.25f, 0.85f);
    trail->endColor = engine::Color(1.0f, 0.3f, 0.05f, 0.0f);
    bird->AddComponent<engine::AudioSource>()->clip = "phoenix_swoop";
    auto* phoenix = bird->AddComponent<B::Phoenix>();
    phoenix->myAnimator = bird->AddComponent<engine::Animator>("phoenix");
    phoenix->speed = kPhoenixSpeed;
    RegisterEffectTemplates();
    // With no burn template the bird is still built and `myBurnStatus` is left untouched.
    if (engine::GameObject* burn = engine::Templates::TryGet(Constant::PrefabPath::Status(StatusId::kBurn)))
        phoenix->myBurnStatus = burn->GetComponent<Unit::Status::BurnStatus>();
    phoenix->id = -1;  // never pooled
    tower.myBullet = phoenix;
    // A single switch with two faces: the active picture is a different one, "go" in place of
    // "stop", not an "_active" variant, hence false in both calls. The thunder tower's switch
    // works the same way.
    tower.optionSprite = Modes({"phoenix_stop"}, false);
    tower.activeOptionSprite = Modes({"phoenix_go"}, false);
}

// Both picture lists name the slow mode first and the frozen one second; the order has to match
// between them, since a mode is the same entry in each.
void AddAlchemy(T::AlchemyTower& tower) {
    tower.firePoint = Child(&tower.go(), "FirePoint", kAlchemySpout)->Ref();
    tower.mySlowBullet = BulletTemplate<B::BaseBullet>(BulletId::kAlchemySlow);
    tower.myFrozenBullet = BulletTemplate<B::BaseBullet>(BulletId::kAlchemyFrozen);
    tower.optionSprite = Modes({"alchemy_slow", "alchemy_frozen"}, false);
    tower.activeOptionSprite = Modes({"alchemy_slow", "alchemy_frozen"}, true);
}

// Sparks are children of the ring, so their local positions are offsets from its centre, 0.3 above
// the tower's foot. The ring becomes the tower's `myBullet`, and ring and tower refer to each
// other.
void AddRing(T::ThunderTower& tower) {
    engine::GameObject* ring = Child(&tower.go(), "Discharge", {0, kRingHeight, 0});
    ring->tag = Constant::Tag::Bullet;
    auto* bullet = ring->AddComponent<B::ElipseBullet>();
    bullet->id = -1;  // never pooled
    bullet->speed = kRingSpeed;
    bullet->timeLive = kSparkSeconds;
    for (int i = 0; i < kSparks; ++i) {
        // Steps of 360 / 18 = 20 degrees, starting at the right: spark 0 is at (0.9, 0), spark 9
        // opposite it at (-0.9, 0).
        const float a = 6.2831853f * static_cast<float>(i) / kSparks;
        // The far half of the ring goes out behind the keep, the near half in front of it.
        const bool far = std::sin(a) > 0.05f;
        // Sparks 1 to 8 have a sine of at least 0.34 and count as far. Sparks 0 and 9 lie level
        // with the centre, and the 0.05 limit keeps them in the near half whatever the rounding.
        // Spark 5, at 100 degrees, starts near (-0.16, 0.49) at depth 0.02.
        engine::GameObject* s = Sprite(
            ring, "Spark", {kRingRadiusX * std::cos(a), kRingRadiusY * std::sin(a), far ? kBehindBody : 0},
            "Bullets/spark",
            far ? engine::SpriteRenderer::kTowerAndEnemyLayer : engine::SpriteRenderer::kBulletLayer, 0);
        // The index makes the names distinct, from Spark0 to Spark17.
        s->name += std::to_string(i);
        s->SetLayer(kLiveProjectileLayer);
        engine::AddCircleCollider(s, kSparkRadius);
        auto* spark = s->AddComponent<B::ElipseLightingComponent>();
        // The link runs both ways: each spark knows its ring, and the ring lists its sparks.
        spark->myParent = bullet;
        bullet->myComponent.emplace_back(spark);
    }
    bullet->myTower = engine::Ref<T::BaseTower>(&tower);
    tower.myBullet = bullet;
}

// Glows and bolt are made once and switched off, ready to be shown when the tower needs them, so
// no objects have to be created for each shot.
void AddThunder(T::ThunderTower& tower) {
    engine::GameObject& root = tower.go();
    for (size_t i = 0; i < 3; ++i) {
        engine::GameObject* rod = Child(&root, "FirePoint", kThunderRods[i]);
        rod->name += std::to_string(i);
        tower.firePoints[i] = rod->Ref();
        // Hung on the rod with no offset, so the glow sits exactly at the launch point.
        engine::GameObject* glow =
            Sprite(rod, "Glow", {}, "Towers/thunder_glow", engine::SpriteRenderer::kTowerAndEnemyLayer, 3);
        glow->SetActive(false);
        tower.glows[i] = glow->Ref();
    }
    tower.numOfStep = kBoltPoints;
    // The line has an object of its own so that it can be switched off without touching the tower.
    // The bolt narrows from 0.12 to 0.06 towards its end.
    engine::GameObject* boltObj = Child(&root, "Lighting", {});
    auto* line = boltObj->AddComponent<engine::LineRenderer>();
    line->startWidth = 0.12f;
    line->endWidth = 0.06f;
    line->startColor = engine::Color(0.85f, 0.95f, 1.0f, 1.0f);
    line->endColor = engine::Color(0.55f, 0.75f, 1.0f, 0.95f);
    line->sortingLayer = engine::SpriteRenderer::kBulletLayer;
    boltObj->SetActive(false);
    tower.myLighting = line;
    tower.boltSound = Sound(&root, "BoltSound", "thunder_bolt");
    tower.dischargeSound = Sound(&root, "DischargeSound", "thunder_discharge");
    // Kept as an id, not as a template reference like the bullets of the other towers.
    tower.flashId = ExplosionId::kSparkFlash;
    AddRing(tower);
    tower.optionSprite = Modes({"thunder_stop"}, false);
    tower.activeOptionSprite = Modes({"thunder_go"}, false);
}

// Fills one template for each of the four bots, plus the flag. Any of the four may be empty when
// its kind has no template.
void AddAutobot(T::AutobotTower& tower) {
    engine::GameObject& root = tower.go();
    tower.firePoint = Child(&root, "FirePoint", kAutobotChute)->Ref();
    // The table gives each mode its reload and none for the tower: this one holds until a mode is
    // chosen (a mine bot's pace).
    tower.reloadTime = kAutobotReload;
    tower.myMine = BulletTemplate<B::BaseBullet>(BulletId::kMine);
    tower.myOctobot = BulletTemplate<B::BaseBullet>(BulletId::kOctobot);
    tower.mySpikeTrap = BulletTemplate<B::BaseBullet>(BulletId::kTrapBot);
    tower.mySentinel = BulletTemplate<B::BaseBullet>(BulletId::kSentinel);
    engine::GameObject* flagObj =
        Sprite(&root, "Flag", kFlagStart, "Towers/flag_0", engine::SpriteRenderer::kTowerAndEnemyLayer, 0);
    auto* flag = flagObj->AddComponent<T::Flag>();
    // Tower and flag refer to each other. The flag's object is inactive until something shows it,
    // and its animator is made beforehand so the flag already has it.
    flag->myTower = engine::Ref<T::AutobotTower>(&tower);
    flag->myAnim = flagObj->AddComponent<engine::Animator>("flag");
    flagObj->SetActive(false);
    tower.flag = flag;
    // The first four names follow the order of the bots above; the fifth, the rally mode, has no
    // bullet here. One list feeds both calls, which keeps normal and active pictures in step.
    const auto names = {"autobot_mine", "autobot_octo", "autobot_trap", "autobot_sentinel", "autobot_rally"};
    tower.optionSprite = Modes(names, false);
    tower.activeOptionSprite = Modes(names, true);
}

}  // namespace

// The tower's real type decides, and the first cast that fits wins. A main tower of any other type
// is left as it is. Each call adds new child objects, so a tower should pass through here once.
void AddMainTowerParts(T::MainTower& tower) {
    if (auto* ra = dynamic_cast<T::RaTower*>(&tower)) {
        AddPhoenix(*ra);
    } else if (auto* alchemy = dynamic_cast<T::AlchemyTower*>(&tower)) {
        AddAlchemy(*alchemy);
    } else if (auto* thunder = dynamic_cast<T::ThunderTower*>(&tower)) {
        AddThunder(*thunder);
    } else if (auto* bot = dynamic_cast<T::AutobotTower*>(&tower)) {
        AddAutobot(*bot);
    }
}

// Writes the array's length, now 4, to `count` and returns the static array itself. It lasts for
// the whole run, and the caller must not free it.
const char* const* MainTowerPartSprites(int& count) {
    count = static_cast<int>(std::size(kSprites));
    return kSprites;
}

}  // namespace content
