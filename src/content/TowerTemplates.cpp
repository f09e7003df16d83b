/*
 * Turns a bare tower template into one that can be seen, hit and fought with. DressTower adds the
 * look, the body collider and the range wiring to every tower, then hands over to the helpers for
 * archers, for the other regular kinds and for main towers. The tower's id, level and branch
 * decide its asset names, and for archers also the number of figures, their arrow and their
 * animations.
 */
#include "content/TowerTemplates.h"

#include <string>

#include "battle/PrepareObject.h"
#include "content/BulletTemplates.h"
#include "content/CollisionLayers.h"
#include "content/MainTowerParts.h"
#include "content/TowerKindParts.h"
#include "effects/BaseBullet.h"
#include "engine/Animator.h"
#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "foundation/Constant.h"
#include "towers/Archer.h"
#include "towers/ArcherTower.h"
#include "towers/MainTower.h"
#include "towers/Range.h"
#include "towers/TowerSpawner.h"

namespace content {
namespace {

using Data::TowerInfo;
namespace T = Unit::Tower;

constexpr float kBodyRadius = 0.45f;    // about the tower's footprint
constexpr float kFigureSpacing = 0.3f;  // between two archers on the platform
constexpr float kFigureHeight = 0.95f;  // the floor they stand on, above the tower's foot
// Launch points relative to a figure's feet: the bow hand when aiming down or up.
constexpr engine::Vec3 kFireDown{0.10f, 0.17f, 0};
constexpr engine::Vec3 kFireUp{0.09f, 0.30f, 0};

// Row of an identity in its kind's table (see TowerLine).
int RowOf(const TowerInfo& t) {
    // Levels of branch 0 map straight to rows, and levels 3 and 4 of the other branch become rows
    // 5 and 6.
    return t.branch == 0 ? t.level : t.level + 2;
}

// Id 2, level 3, branch 1 gives "2_3_1". The sprite, animation controller and icon files must use
// this same form.
std::string Identity(const TowerInfo& t) {
    return std::to_string(t.id) + "_" + std::to_string(t.level) + "_" + std::to_string(t.branch);
}

engine::GameObject* Child(engine::GameObject* parent, const char* name, engine::Vec3 local) {
    engine::GameObject* o = engine::World::Get().CreateTemplateObject(name, parent);
    o->localPosition = local;
    return o;
}

// Each figure is a child of the tower with its own sprite, animator and launch points. It points
// back to its tower, and the tower lists it in myArcher.
void AddArchers(T::ArcherTower& tower, const TowerInfo& identity) {
    RegisterBulletTemplates();
    engine::GameObject* arrowTemplate =
        engine::Templates::Get(Constant::PrefabPath::Bullet(ArcherArrowId(identity)));
    const int n = ArcherFigureCount(identity);
    for (int i = 0; i < n; ++i) {
        // Centres the row of figures on the tower. Two stand at -0.15 and 0.15, three at -0.3, 0
        // and 0.3, and four at -0.45, -0.15, 0.15 and 0.45.
        const float x = (static_cast<float>(i) - static_cast<float>(n - 1) / 2) * kFigureSpacing;
        engine::GameObject* figure = Child(&tower.go(), "Archer", {x, kFigureHeight, 0});
        // The index makes sibling names distinct: Archer0, Archer1 and so on.
        figure->name += std::to_string(i);
        auto* sprite = figure->AddComponent<engine::SpriteRenderer>();
        sprite->sortingLayer = engine::SpriteRenderer::kTowerAndEnemyLayer;
        sprite->sortingOrder = 1;  // in front of the tower they stand on
        auto* archer = figure->AddComponent<T::Archer>();
        archer->myTower = engine::Ref<T::BaseTower>(&tower);
        archer->myAnimator = figure->AddComponent<engine::Animator>(ArcherController(identity));
        // Without an arrow template the figure is still built, but its myArrow stays unset.
        if (arrowTemplate) archer->myArrow = arrowTemplate->GetComponent<Unit::Bullet::BaseBullet>();
        archer->fireDownPoint = Child(figure, "FireDown", kFireDown)->Ref();
        archer->fireUpPoint = Child(figure, "FireUp", kFireUp)->Ref();
        tower.myArcher.emplace_back(archer);
    }
}

}  // namespace

int ArcherFigureCount(const TowerInfo& identity) {
    const int row = RowOf(identity);
    return row == 5 ? 3 : row == 6 ? 4 : 2;
}

// Rows 3 and 4, the upper levels of branch 0, shoot frost arrows. All other rows use the plain
// arrow.
int ArcherArrowId(const TowerInfo& identity) {
    const int row = RowOf(identity);
    return row == 3 || row == 4 ? BulletId::kFrostArrow : BulletId::kArrow;
}

const char* ArcherController(const TowerInfo& identity) {
    static const char* const kByRow[] = {"archer_0",       "archer_1",       "archer_2",
                                         "archer_frost_3", "archer_frost_4", "archer_volley_3",
                                         "archer_volley_4"};
    const int row = RowOf(identity);
    // A row outside the table falls back to the first controller instead of reading past the
    // array.
    return row >= 0 && row < 7 ? kByRow[row] : kByRow[0];
}

// The range child must already be on the tower, since its trigger is only wired here and not
// created. The sprite and animator share one identity name.
void DressTower(T::BaseTower& tower, const TowerInfo& identity) {
    engine::GameObject& root = tower.go();
    const std::string name = Identity(identity);
    auto* sprite = root.AddComponent<engine::SpriteRenderer>("Towers/tower_" + name);
    sprite->sortingLayer = engine::SpriteRenderer::kTowerAndEnemyLayer;
    tower.myAnimator = root.AddComponent<engine::Animator>("tower_" + name);
    tower.icon = {"menu/icon_" + name, "menu/icon_" + name + "_poor"};
    root.SetLayer(kTowerBodyLayer);
    // The body collider sits on the root and the range trigger on another object, so each can have
    // its own collision layer.
    engine::AddCircleCollider(&root, kBodyRadius);

    // A tower without a range trigger skips this wiring and is still dressed.
    if (engine::Collider2D* trigger = tower.range.Get()) {
        trigger->go().SetLayer(kTowerRangeLayer);
        trigger->go().AddComponent<T::Range>()->myTower = engine::Ref<T::BaseTower>(&tower);
    }
    if (auto* archer = dynamic_cast<T::ArcherTower*>(&tower)) AddArchers(*archer, identity);
    // Called for every tower, as it returns early for main towers and ignores classes it has no
    // parts for.
    AddKindParts(tower, identity);
    if (auto* main = dynamic_cast<T::MainTower*>(&tower)) AddMainTowerParts(*main);
}

}  // namespace content
