#pragma once
#include <string>
#include <vector>

#include "data/EnemyData.h"
#include "data/ItemVariable.h"
#include "data/TowerData.h"
#include "engine/Component.h"
#include "foundation/SceneSingleton.h"

namespace Data {

// Writes the unit tables into the unit templates, from which every pooled unit is copied. The
// item, tower and enemy tables are read once per run; the main-tower tables for every mission
// (each mission has its own row). Also applies the permanent upgrades to the tower templates.
//
// The arrays are configuration: the content layer fills them with the table paths and the
// templates in row order before the manager first runs.
class UnitParameterManager : public engine::ComponentT<UnitParameterManager>,
                             public SceneSingleton<UnitParameterManager> {
public:
    CK_CLASS_NAME(UnitParameterManager);

    std::vector<TowerData> AllTowers;  // regular kinds 0-3, one group each
    std::vector<TowerData> mainTower;  // main towers 0-3; only tower[0] of each
    std::vector<EnemyData> AllEnemy;
    ItemVariable AllItem;
    bool readUpgradeData = false;  // the stored upgrades have been applied this run

    // The first manager survives scene loads; later copies remove themselves.
    void Awake() override;
    // Reads the regular tables; a failure has been logged and ends the start-up.
    void Start() override;

    // Items, then every tower group, then every enemy group. On the first failure logs the
    // table message and throws ReadError; later tables are not read.
    void ReadRegularTables();
    // The four main-tower tables at the row of GameData.MapId. Failures are thrown (ReadError,
    // naming the table) for the caller to report.
    void ReadMainTowerData();

    // Permanent upgrades of every template of regular group `towerId`; each call compounds.
    // Throws std::out_of_range for an unknown group and std::invalid_argument when a template of
    // the group has no such value (stun time: liquid towers only; area: artillery only).
    void Upgrade(int towerId, UnitUpgrade what, int percent);
    void IncreaseDamage(int towerId, int percent) { Upgrade(towerId, UnitUpgrade::Damage, percent); }
    void IncreaseRange(int towerId, int percent) { Upgrade(towerId, UnitUpgrade::Range, percent); }
    void IncreaseStunTime(int towerId, int percent) { Upgrade(towerId, UnitUpgrade::StunTime, percent); }
    void IncreaseAttackSpeed(int towerId, int percent) {
        Upgrade(towerId, UnitUpgrade::AttackSpeed, percent);
    }
    void IncreaseAOE(int towerId, int percent) { Upgrade(towerId, UnitUpgrade::AreaOfEffect, percent); }

private:
    void ReadItems();
    void ReadTowerGroup(size_t g);
    void ReadEnemyGroup(size_t g);
    void ReadMainTower(size_t i, size_t row);

    TowerData* currentTower = nullptr;  // the group being read
    EnemyData* currentEnemy = nullptr;
    std::string currentPath;  // the table being read, for the error's detail
};

}  // namespace Data
