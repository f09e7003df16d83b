/*
 * Gives liquid, artillery and lightning tower templates the child objects and references they
 * fight with. AddKindParts turns a tower's level and branch into a table row from 0 to 6, then the
 * tower's class picks the helper that does the wiring. That row selects the fire point and the
 * projectile or bolt look. Projectiles and flashes are references to shared templates, while fire
 * points, bolt lines and glows are made as children of the tower.
 */
#include "content/TowerKindParts.h"

#include <array>
#include <string>

#include "content/BulletTemplates.h"
#include "content/EffectTemplates.h"
#include "effects/BaseBullet.h"
#include "effects/BaseExplosion.h"
#include "effects/LineRender.h"
#include "engine/Audio.h"
#include "engine/LineRenderer.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "foundation/Constant.h"
#include "towers/ChainLightingTower.h"
#include "towers/LiquidTower.h"
#include "towers/SlowTower.h"
#include "towers/ZapTower.h"

namespace content {
namespace {

namespace T = Unit::Tower;
using Vec2 = engine::Vec2;

// Branch 0 uses its level as the row, and the other branch is shifted by 2 to follow it. Level 4
// of branch 0 is row 4, and levels 3 and 4 of branch 1 are rows 5 and 6. The mapping is unique
// only while the other branch starts at level 3, since its level 1 would land on row 3.
int RowOf(const Data::TowerInfo& t) {
    return t.branch == 0 ? t.level : t.level + 2;
}

// Where things leave each tower, from its foot, by table row (the art's spouts, orbs, muzzles).
constexpr std::array<Vec2, 7> kLiquidFire{{{0.38f, 0.77f},
                                           {0.44f, 0.94f},
                                           {0.47f, 1.06f},
                                           {0.46f, 0.95f},
                                           {0.51f, 0.94f},
                                           {0.30f, 1.30f},
                                           {0.13f, 1.47f}}};
// These points lie on the tower's centre line, so only the height varies. The two glows of a
// ZapTower start at the same point.
constexpr std::array<Vec2, 7> kLightningFire{
    {{0, 0.90f}, {0, 1.16f}, {0, 1.40f}, {0, 1.56f}, {0, 1.60f}, {0, 1.54f}, {0, 1.70f}}};
constexpr std::array<Vec2, 7> kArtilleryFire{{{0.18f, 0.62f},
                                              {0.21f, 0.96f},
                                              {0.34f, 1.09f},
                                              {0.16f, 1.00f},
                                              {0.35f, 1.07f},
                                              {0.42f, 1.13f},
                                              {0.24f, 1.00f}}};

// Makes a template child at an offset from its parent, so the point moves with the tower.
engine::GameObject* Child(engine::GameObject& parent, const char* name, Vec2 local) {
    engine::GameObject* o = engine::World::Get().CreateTemplateObject(name, &parent);
    o->localPosition = {local.x, local.y, 0};
    return o;
}

// Registers the bullet templates before the lookup, so the result does not depend on what was
// built earlier. It returns null when the template is not found, and CheckTowerKinds then reports
// the tower as having no projectile.
Unit::Bullet::BaseBullet* Bullet(int id) {
    RegisterBulletTemplates();
    engine::GameObject* t = engine::Templates::Get(Constant::PrefabPath::Bullet(id));
    return t ? t->GetComponent<Unit::Bullet::BaseBullet>() : nullptr;
}

void AddLiquid(T::LiquidTower& tower, int row) {
    tower.firePoint = Child(tower.go(), "FirePoint", kLiquidFire[static_cast<size_t>(row)])->Ref();
    // The spray up branch 0, the oil jar up branch 1 (the animation calls the matching launch).
    tower.myBullet = Bullet(row >= 5 ? BulletId::kOil : BulletId::kLiquidSpray);
}

// The row indexes the fire point table unchecked here, as in the other helpers, so it must already
// be within 0 to 6.
void AddArtillery(T::SlowTower& tower, int row) {
    tower.firePoint = Child(tower.go(), "FirePoint", kArtilleryFire[static_cast<size_t>(row)])->Ref();
    // Bombs are the default, and the tests below replace them from row 3 on. Level 4 of branch 0
    // is row 4 and gets the rocket, while level 4 of branch 1 is row 6 and gets kOctoFoundryBot.
    int bullet = BulletId::kBomb;  // levels 0-2: bombs
    if (row == 3 || row == 4) bullet = BulletId::kRocket;
    if (row == 5) bullet = BulletId::kGrappleBot;
    if (row == 6) bullet = BulletId::kOctoFoundryBot;
    tower.myBullet = Bullet(bullet);
}

void AddLightning(T::LightingTower& tower, int row) {
    engine::GameObject& root = tower.go();
    tower.firePoint = Child(root, "FirePoint", kLightningFire[static_cast<size_t>(row)])->Ref();
    // Rows 5 and 6, levels 3 and 4 of branch 1, get the wider beam with two pictures. Lower rows
    // get the bolt with three.
    const bool beam = row >= 5;
    engine::GameObject* boltObject = Child(root, "Bolt", {0, 0});
    auto* line = boltObject->AddComponent<engine::LineRenderer>();
    line->startWidth = beam ? 0.32f : 0.26f;
    line->endWidth = beam ? 0.22f : 0.2f;
    line->sprite = beam ? "Effects/beam_0" : "Effects/bolt_0";
    // The line starts disabled, so a tower that is not striking shows no bolt.
    line->SetEnabled(false);
    tower.myLighting = line;
    auto* look = boltObject->AddComponent<Unit::Bullet::LineRender>();
    look->myLineRenderer = line;
    look->myMaterial = beam ? std::vector<std::string>{"Effects/beam_0", "Effects/beam_1"}
                            : std::vector<std::string>{"Effects/bolt_0", "Effects/bolt_1", "Effects/bolt_2"};
    look->animSpeed = beam ? 0.08f : 0.05f;
    RegisterEffectTemplates();
    // A missing flash template leaves myExplode unset, which CheckTowerKinds reports.
    if (engine::GameObject* flash =
            engine::Templates::Get(Constant::PrefabPath::Explosion(ExplosionId::kSparkFlash)))
        tower.myExplode = flash->GetComponent<Unit::Explosion::BaseExplosion>();
    auto* sound = root.AddComponent<engine::AudioSource>();
    sound->clip = "zap_lightning";
    sound->group = engine::MixerGroup::SoundEffects;
    // Only a ZapTower gets the two glows, one for each end of its beam. They start inactive.
    if (auto* zap = dynamic_cast<T::ZapTower*>(&tower)) {
        for (int end = 0; end < 2; ++end) {
            engine::GameObject* glow =
                Child(root, end == 0 ? "Glow1" : "Glow2", kLightningFire[static_cast<size_t>(row)]);
            auto* sprite = glow->AddComponent<engine::SpriteRenderer>("Effects/zap_glow");
            sprite->sortingLayer = engine::SpriteRenderer::kBulletLayer;
            sprite->sortingOrder = 2;
            glow->SetActive(false);
            (end == 0 ? zap->explode1 : zap->explode2) = glow->Ref();
        }
    }
}

}  // namespace

// Runs after the tower has its class, because the casts decide which parts it receives. A tower of
// none of these classes passes through unchanged.
void AddKindParts(T::BaseTower& tower, const Data::TowerInfo& identity) {
    if (identity.level >= 5) return;  // the main towers are dressed by their own parts
    const int row = RowOf(identity);
    // Keeps the unchecked table lookups in the helpers within their seven entries.
    if (row < 0 || row >= 7) return;
    if (auto* liquid = dynamic_cast<T::LiquidTower*>(&tower)) AddLiquid(*liquid, row);
    if (auto* artillery = dynamic_cast<T::SlowTower*>(&tower)) AddArtillery(*artillery, row);
    if (auto* lightning = dynamic_cast<T::LightingTower*>(&tower)) AddLightning(*lightning, row);
}

}  // namespace content
