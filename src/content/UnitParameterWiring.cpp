/*
 * Ties each unit table to the templates its rows feed. A group pairs a table path with a list of
 * component references, and a row's position in the table is its position in that list.
 * ConfigureUnitParameterManager registers the templates, then fills the item, tower, main tower
 * and enemy groups by looking up each template path.
 */
#include "content/UnitParameterWiring.h"

#include "battle/EnemyController.h"
#include "content/UnitTemplates.h"
#include "data/UnitParameterManager.h"
#include "effects/BaseItem.h"
#include "engine/Templates.h"
#include "foundation/Constant.h"
#include "towers/BaseTower.h"

namespace content {
namespace {

// A missing template gives an empty reference instead of an error. The callers still push it, so
// later entries keep the index of their table row.
template <typename T>
engine::Ref<T> TemplateComponent(const std::string& path) {
    engine::GameObject* root = engine::Templates::Get(path);
    return root ? engine::Ref<T>(root->GetComponent<T>()) : engine::Ref<T>();
}

}  // namespace

// The index is not checked: `kind` must be 0 to 3, in the order of the names below.
const char* TowerTablePath(int kind) {
    // The tower-table stem followed by the kind's name.
    static const char* const kPaths[] = {"Parameters/tower_archer", "Parameters/tower_liquid",
                                         "Parameters/tower_lightning", "Parameters/tower_artillery"};
    return kPaths[kind];
}

const char* MainTowerTablePath(int i) {
    static const char* const kPaths[] = {"Parameters/main_tower_phoenix", "Parameters/main_tower_alchemy",
                                         "Parameters/main_tower_thunder", "Parameters/main_tower_autobot"};
    return kPaths[i];
}

const char* EnemyTablePath() {
    return Constant::FilePath::EnemyParameter.data();
}

const char* ItemTablePath() {
    return "Parameters/item";
}

void ConfigureUnitParameterManager(Data::UnitParameterManager& manager) {
    // Has to come first, because every lookup below goes through a registered path.
    RegisterUnitTemplates();
    using Unit::Tower::BaseTower;

    manager.AllItem = {ItemTablePath(), {}};
    for (int id = 0; id < kItemKinds; ++id)
        manager.AllItem.item.push_back(
            TemplateComponent<Unit::Item::BaseItem>(Constant::PrefabPath::Item(id)));

    // Cleared so that a second call rebuilds the groups instead of appending to them.
    manager.AllTowers.clear();
    for (int kind = 0; kind < kRegularTowerKinds; ++kind) {
        Data::TowerData group{TowerTablePath(kind), {}};
        for (const Data::TowerInfo& t : TowerLine(kind))
            group.tower.push_back(
                TemplateComponent<BaseTower>(Constant::PrefabPath::Tower(t.id, t.level, t.branch)));
        manager.AllTowers.push_back(std::move(group));
    }

    manager.mainTower.clear();
    for (int i = 0; i < kMainTowers; ++i) {
        Data::TowerInfo t = MainTowerIdentity(i);
        // Each main tower is a group of its own with a single template: i = 2 pairs the thunder
        // table with the tower at (2, 5, 1).
        manager.mainTower.push_back(
            {MainTowerTablePath(i),
             {TemplateComponent<BaseTower>(Constant::PrefabPath::Tower(t.id, t.level, t.branch))}});
    }

    Data::EnemyData enemies{EnemyTablePath(), {}};
    for (int id = 0; id < kEnemyKinds; ++id)
        enemies.enemy.push_back(
            TemplateComponent<Unit::Enemy::EnemyController>(Constant::PrefabPath::Enemy(id)));
    manager.AllEnemy = {std::move(enemies)};
}

}  // namespace content
