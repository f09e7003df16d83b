/*
 * Registers a builder for every unit template path and holds the builders themselves. A builder
 * creates a root object, adds the component that suits the unit's id, fills in its fields and then
 * hands it on to have its looks and parts added. Towers also look up the templates they upgrade
 * to, so building one tower leads on to those above it; NextLevels only climbs, which ends the
 * chain. TowerLine, RowOf and NextLevels describe the same seven-row line and must be changed
 * together.
 */
#include "content/UnitTemplates.h"

#include <array>

#include "battle/Boss1.h"
#include "battle/Boss2.h"
#include "content/BossParts.h"
#include "content/EnemyParts.h"
#include "content/ItemTemplates.h"
#include "content/TowerTemplates.h"
#include "engine/Collider2D.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "foundation/Constant.h"
#include "towers/AlchemyTower.h"
#include "towers/ArcherTower.h"
#include "towers/AutobotTower.h"
#include "towers/ChainLightingTower.h"
#include "towers/LiquidTower.h"
#include "towers/RaTower.h"
#include "towers/SlowTower.h"
#include "towers/ThunderTower.h"
#include "towers/ZapTower.h"

namespace content {
namespace {

using Data::TowerInfo;
using Unit::Enemy::EnemyController;
using Size = EnemyController::EnemySize;
using Type = EnemyController::ENEMY_TYPE;
namespace T = Unit::Tower;

// The object is named after the last part of the path: "a/b" gives "b". A path without a slash is
// used whole, since rfind then returns npos and adding 1 wraps to 0.
engine::GameObject* NewTemplate(std::string_view path) {
    std::string_view name = path.substr(path.rfind('/') + 1);
    return engine::World::Get().CreateTemplateObject(name);
}

// A circle trigger on a child named "Range"; its owner sets the radius.
engine::Collider2D* AddRangeChild(engine::GameObject* root, float radius) {
    return engine::AddCircleCollider(engine::World::Get().CreateTemplateObject("Range", root), radius);
}

// Row of an identity in its kind's table.
int RowOf(const TowerInfo& t) {
    // Branch 1 has only levels 3 and 4, stored after the five rows of branch 0, so they map to
    // rows 5 and 6: (1, 3, 1) gives 3 + 2 = 5. This must agree with the order in TowerLine.
    return t.branch == 0 ? t.level : t.level + 2;
}

// The id picks the component class; for id 2 the row matters too, as its line changes class on the
// way up.
T::BaseTower* AddRegularTower(engine::GameObject* root, const TowerInfo& t) {
    const int row = RowOf(t);
    switch (t.id) {
        case 0:
            return root->AddComponent<T::ArcherTower>();
        case 1: {
            auto* liquid = root->AddComponent<T::LiquidTower>();
            // The spray reaches more enemies up branch 0; branch 1 lobs one oil jar.
            constexpr std::array<int, 7> kTargets{2, 2, 3, 3, 4, 1, 1};
            // One entry per row of the line: (1, 4, 0) is row 4 and gets 4 targets, while (1, 4,
            // 1) is row 6 and gets 1.
            liquid->numOfTarget = kTargets[static_cast<size_t>(row)];
            return liquid;
        }
        case 2:
            // Rows 3 and 4 are levels 3 and 4 of branch 0, rows 5 and 6 the same levels of branch
            // 1. Rows 0 to 2, before the fork, fall through to the plain tower at the end of the
            // case.
            if (row == 3 || row == 4) {
                auto* chain = root->AddComponent<T::ChainLightingTower>();
                chain->numOfEnemy = row == 3 ? 4 : 5;
                chain->damageReduce = row == 3 ? 0.2f : 0.15f;
                return chain;
            }
            if (row >= 5) {
                auto* zap = root->AddComponent<T::ZapTower>();
                zap->numOfVertex = 8;
                zap->lightingSpeed = 0.05f;
                return zap;
            }
            return root->AddComponent<T::LightingTower>();
        default:
            return root->AddComponent<T::SlowTower>();
    }
}

// The id is the main tower's index, because MainTowerIdentity puts the index there.
T::BaseTower* AddMainTower(engine::GameObject* root, int id) {
    switch (id) {
        case 0:
            return root->AddComponent<T::RaTower>();
        case 1:
            return root->AddComponent<T::AlchemyTower>();
        case 2:
            return root->AddComponent<T::ThunderTower>();
        default:
            return root->AddComponent<T::AutobotTower>();
    }
}

// `main` is needed because main towers share ids 0 to 3 with the regular kinds; the id alone would
// not tell which class to add.
engine::GameObject* BuildTower(std::string_view path, const TowerInfo& identity, bool main) {
    engine::GameObject* root = NewTemplate(path);
    root->tag = Constant::Tag::Tower;
    T::BaseTower* tower = main ? AddMainTower(root, identity.id) : AddRegularTower(root, identity);
    tower->id = identity.id;
    tower->level = identity.level;
    tower->branch = identity.branch;
    // The component has to exist by now: the collider starts with the radius the component itself
    // holds.
    tower->range = AddRangeChild(root, tower->rangeRadius);
    // Looking up a target by path is what pulls in the next template: (0, 2, 0) asks for both (0,
    // 3, 0) and (0, 3, 1). A target that is not found is left out of the list, and a main tower
    // gets none.
    for (const TowerInfo& next : NextLevels(identity)) {
        engine::GameObject* target =
            engine::Templates::Get(Constant::PrefabPath::Tower(next.id, next.level, next.branch));
        if (target) tower->nextLevelTower.emplace_back(target->GetComponent<T::BaseTower>());
    }
    // Looks, range wiring and the kind's own parts.
    DressTower(*tower, identity);
    return root;
}

// One entry per enemy, indexed by id, so the order of the roster is fixed by the ids.
struct EnemyKind {
    Size size;
    Type type;
};
// The roster: size picks the death sound, type who can hit it.
constexpr std::array<EnemyKind, kEnemyKinds> kRoster{{
    {Size::Small, Type::NORMAL},  {Size::Small, Type::NORMAL},  {Size::Normal, Type::NORMAL},
    {Size::Normal, Type::NORMAL}, {Size::Small, Type::FLY},     {Size::Normal, Type::NORMAL},
    {Size::Large, Type::NORMAL},  {Size::Normal, Type::FLY},    {Size::Normal, Type::NORMAL},
    {Size::Small, Type::NORMAL},  {Size::Large, Type::NORMAL},  {Size::Small, Type::FLY},
    {Size::Normal, Type::FLY},    {Size::Normal, Type::NORMAL}, {Size::Normal, Type::NORMAL},
    {Size::Large, Type::FLY},     {Size::Large, Type::NORMAL},  {Size::Small, Type::FLY},
    {Size::Normal, Type::FLY},    {Size::Large, Type::NORMAL},  {Size::Large, Type::FLY},
    {Size::Boss, Type::NORMAL},   {Size::Boss, Type::NORMAL},
}};
// The two boss ids are the last two entries of the roster, the ones with size Boss; they must move
// along if the roster changes.
constexpr int kHealerBoss = 21;
constexpr int kWebBoss = 22;

// Bosses get their own class and skill values first; the shared `enemy` pointer then lets the id,
// size and type be set in one place for all. The parts come last, so they are handed an enemy
// whose id, size and type are already set.
engine::GameObject* BuildEnemy(std::string_view path, int id) {
    engine::GameObject* root = NewTemplate(path);
    root->tag = Constant::Tag::Enemy;
    EnemyController* enemy = nullptr;
    if (id == kHealerBoss) {
        auto* boss = root->AddComponent<Unit::Enemy::Boss1>();
        boss->timeActiveSkill = 8;
        boss->healAmount = 0.15f;
        enemy = boss;
    } else if (id == kWebBoss) {
        auto* boss = root->AddComponent<Unit::Enemy::Boss2>();
        boss->range = AddRangeChild(root, 3.0f);
        boss->duration = 4;
        boss->cooldown = 7;
        enemy = boss;
    } else {
        enemy = root->AddComponent<EnemyController>();
    }
    enemy->id = id;
    enemy->enemySize = kRoster[static_cast<size_t>(id)].size;
    enemy->MY_TYPE = kRoster[static_cast<size_t>(id)].type;
    AddEnemyParts(root, *enemy);
    AddBossParts(root, *enemy);
    return root;
}

engine::GameObject* BuildItem(std::string_view path, int id) {
    return BuildItemTemplate(path, id);
}

}  // namespace

std::vector<TowerInfo> TowerLine(int kind) {
    return {{kind, 0, 0}, {kind, 1, 0}, {kind, 2, 0}, {kind, 3, 0}, {kind, 4, 0}, {kind, 3, 1}, {kind, 4, 1}};
}

// Level 5 lies above the regular lines, which end at 4, so the main tower (2, 5, 1) never clashes
// with a regular tower of kind 2.
TowerInfo MainTowerIdentity(int i) {
    return {i, 5, 1};
}

// Levels 0 and 1 lead to a single next level, level 2 forks into both branches, and level 3 stays
// on its own branch: (0, 3, 1) gives (0, 4, 1). Level 4 and level 5 give an empty list.
std::vector<TowerInfo> NextLevels(const TowerInfo& t) {
    if (t.level == 5) return {};
    if (t.level < 2) return {{t.id, t.level + 1, 0}};
    if (t.level == 2) return {{t.id, 3, 0}, {t.id, 3, 1}};
    if (t.level == 3) return {{t.id, 4, t.branch}};
    return {};
}

void RegisterUnitTemplates() {
    for (int kind = 0; kind < kRegularTowerKinds; ++kind) {
        for (const TowerInfo& t : TowerLine(kind)) {
            // The identity is captured by value, because the builder can run after this loop
            // variable is gone.
            engine::Templates::Register(Constant::PrefabPath::Tower(t.id, t.level, t.branch),
                                        [t](std::string_view path) { return BuildTower(path, t, false); });
        }
    }
    for (int i = 0; i < kMainTowers; ++i) {
        TowerInfo t = MainTowerIdentity(i);
        engine::Templates::Register(Constant::PrefabPath::Tower(t.id, t.level, t.branch),
                                    [t](std::string_view path) { return BuildTower(path, t, true); });
    }
    for (int id = 0; id < kEnemyKinds; ++id) {
        engine::Templates::Register(Constant::PrefabPath::Enemy(id),
                                    [id](std::string_view path) { return BuildEnemy(path, id); });
    }
    for (int id = 0; id < kItemKinds; ++id) {
        engine::Templates::Register(Constant::PrefabPath::Item(id),
                                    [id](std::string_view path) { return BuildItem(path, id); });
    }
}

}  // namespace content
