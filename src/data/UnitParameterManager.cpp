#include "data/UnitParameterManager.h"

#include <stdexcept>

#include "data/CSVReader.h"
#include "data/GameData.h"
#include "data/ReadError.h"
#include "effects/FrozenItem.h"
#include "effects/MeteorItem.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "towers/AlchemyTower.h"
#include "towers/ArcherTower.h"
#include "towers/AutobotTower.h"
#include "towers/LiquidTower.h"
#include "towers/RaTower.h"
#include "towers/SlowTower.h"
#include "towers/ThunderTower.h"

namespace Data {
namespace {

using Unit::Tower::BaseTower;
using ENEMY_TYPE = Unit::Enemy::EnemyController::ENEMY_TYPE;

// Milliseconds, hundredths and tenths in the tables; float arithmetic as the templates hold.
float Scaled(int32_t cell, float divisor) {
    return static_cast<float>(cell) / divisor;
}

std::vector<ENEMY_TYPE> TypeFilter(int32_t attackAir) {
    if (attackAir != 0) return {ENEMY_TYPE::NORMAL, ENEMY_TYPE::FLY};
    return {ENEMY_TYPE::NORMAL};
}

template <typename T, typename Ref>
T* Template(const std::vector<Ref>& list, size_t k, const char* what) {
    if (k >= list.size() || !list[k].Get()) {
        throw ReadError(std::string(what) + " template " + std::to_string(k) + " is missing", {},
                        static_cast<int>(k));
    }
    return list[k].Get();
}

template <typename Kind, typename T>
Kind& As(T* t, size_t row, const char* kind) {
    auto* k = dynamic_cast<Kind*>(t);
    if (!k) {
        throw ReadError("the template of row " + std::to_string(row) + " is not a " + kind, {},
                        static_cast<int>(row));
    }
    return *k;
}

CSVTable ReadTable(const std::string& path) {
    try {
        return CSVReader::Read(path);
    } catch (const engine::ResourceError&) {
        throw ReadError("the file does not exist", path);
    }
}

// The columns every tower table has. Regular tables take them all from one row; a main-tower
// table takes identity, names and filter from row 0 and has no reload, damage or sell price
// among them.
void FillTowerCommon(BaseTower& t, const CSVTable& table, size_t row, size_t identityRow, bool regular) {
    t.rangeRadius = Scaled(CSVReader::Int(table, row, "range"), 100);
    t.id = CSVReader::Int(table, identityRow, "id");
    t.level = CSVReader::Int(table, identityRow, "level");
    t.branch = CSVReader::Int(table, identityRow, "branch");
    t.myName = CSVReader::Text(table, identityRow, "name");
    t.description = CSVReader::Text(table, identityRow, "description");
    if (regular) {
        t.reloadTime = Scaled(CSVReader::Int(table, row, "reload"), 1000);
        t.damage = static_cast<float>(CSVReader::Int(table, row, "damage"));
    }
    t.cost = CSVReader::Int(table, row, "price");
    if (regular) t.sellCost = CSVReader::Int(table, row, "sell_price");
    t.TYPE_FILTER = TypeFilter(CSVReader::Int(table, identityRow, "attack_air"));
}

}  // namespace

void UnitParameterManager::Awake() {
    KeepFirstAcrossScenes(this);
}

void UnitParameterManager::Start() {
    try {
        ReadRegularTables();
    } catch (const ReadError&) {
        // Logged; the templates keep what they had.
    }
}

void UnitParameterManager::ReadRegularTables() {
    try {
        ReadItems();
        for (size_t g = 0; g < AllTowers.size(); ++g)
            ReadTowerGroup(g);
        for (size_t g = 0; g < AllEnemy.size(); ++g)
            ReadEnemyGroup(g);
    } catch (const std::exception& e) {
        engine::Log::Error(TableErrorMessage(""));  // the unit tables name no path
        auto* inner = dynamic_cast<const ReadError*>(&e);
        throw ReadError(e.what(), inner && !inner->path.empty() ? inner->path : currentPath,
                        inner ? inner->row : -1, inner ? inner->column : std::string());
    }
}

void UnitParameterManager::ReadItems() {
    currentPath = AllItem.csvData;
    CSVTable table = ReadTable(currentPath);
    for (size_t k = 0; k < AllItem.item.size(); ++k) {
        Unit::Item::BaseItem* item = Template<Unit::Item::BaseItem>(AllItem.item, k, "item");
        item->id = CSVReader::Int(table, k, "id");
        item->myName = CSVReader::Text(table, k, "name");
        item->description = CSVReader::Text(table, k, "description");
        item->price = CSVReader::Int(table, k, "price");
        if (k == 0) {
            auto& meteor = As<Unit::Item::MeteorItem>(item, k, "MeteorItem");
            meteor.numOfMeteor = CSVReader::Int(table, k, "num_of_meteor");
            meteor.damage = static_cast<float>(CSVReader::Int(table, k, "damage"));
            meteor.radius = Scaled(CSVReader::Int(table, k, "radius"), 10);
        } else if (k == 1) {
            auto& frozen = As<Unit::Item::FrozenItem>(item, k, "FrozenItem");
            frozen.duration = Scaled(CSVReader::Int(table, k, "freeze_time"), 1000);
        }
    }
}

void UnitParameterManager::ReadTowerGroup(size_t g) {
    currentTower = &AllTowers[g];
    currentPath = currentTower->csvData;
    CSVTable table = ReadTable(currentPath);
    for (size_t k = 0; k < currentTower->tower.size(); ++k) {
        BaseTower* t = Template<BaseTower>(currentTower->tower, k, "tower");
        FillTowerCommon(*t, table, k, k, true);
        t->Init();
        if (g == 0) {
            auto& archer = As<Unit::Tower::ArcherTower>(t, k, "ArcherTower");
            archer.slowScale = Scaled(CSVReader::Int(table, k, "slow_percent"), 100);
            archer.slowTime = Scaled(CSVReader::Int(table, k, "stun_time"), 1000);
        } else if (g == 1) {
            auto& liquid = As<Unit::Tower::LiquidTower>(t, k, "LiquidTower");
            liquid.slowScale = Scaled(CSVReader::Int(table, k, "slow_percent"), 100);
            liquid.timeSlow = Scaled(CSVReader::Int(table, k, "stun_time"), 1000);
        } else if (g == 3) {
            auto& artillery = As<Unit::Tower::SlowTower>(t, k, "SlowTower");
            artillery.damageRadius = Scaled(CSVReader::Int(table, k, "aoe"), 10);
        }
    }
}

void UnitParameterManager::ReadEnemyGroup(size_t g) {
    currentEnemy = &AllEnemy[g];
    currentPath = currentEnemy->csvData;
    CSVTable table = ReadTable(currentPath);
    for (size_t k = 0; k < currentEnemy->enemy.size(); ++k) {
        Unit::Enemy::EnemyController* e =
            Template<Unit::Enemy::EnemyController>(currentEnemy->enemy, k, "enemy");
        e->id = CSVReader::Int(table, k, "id");
        e->myName = CSVReader::Text(table, k, "name");
        e->totalHealthPoint = static_cast<float>(CSVReader::Int(table, k, "health"));
        e->originSpeed = Scaled(CSVReader::Int(table, k, "speed"), 40);
        e->goldBonus = CSVReader::Int(table, k, "value");
        e->life = CSVReader::Int(table, k, "life");
        e->description = CSVReader::Text(table, k, "description");
        e->gemDrop = CSVReader::Int(table, k, "gem_drop");
        e->dropRate = CSVReader::Int(table, k, "percent_drop");
    }
}

void UnitParameterManager::ReadMainTowerData() {
    const int32_t mapId = GameData::Instance().MapId;
    if (mapId < 0) throw ReadError("mission " + std::to_string(mapId) + " has no row");
    for (size_t i = 0; i < 4; ++i) {
        if (i >= mainTower.size()) throw ReadError("main tower " + std::to_string(i) + " is not configured");
        const std::string& path = mainTower[i].csvData;
        try {
            ReadMainTower(i, static_cast<size_t>(mapId));
        } catch (const ReadError& e) {
            throw ReadError(e.what(), e.path.empty() ? path : e.path, e.row, e.column);
        }
    }
}

void UnitParameterManager::ReadMainTower(size_t i, size_t r) {
    CSVTable table = ReadTable(mainTower[i].csvData);
    BaseTower* t = Template<BaseTower>(mainTower[i].tower, 0, "main tower");
    FillTowerCommon(*t, table, r, 0, false);
    switch (i) {
        case 0: {
            auto& ra = As<Unit::Tower::RaTower>(t, r, "RaTower");
            ra.timeBurn = Scaled(CSVReader::Int(table, r, "time_burn"), 1000);
            ra.damage = static_cast<float>(CSVReader::Int(table, r, "damage"));
            ra.dps = static_cast<float>(CSVReader::Int(table, r, "dam_per_sec"));
            ra.skillCooldown = static_cast<float>(CSVReader::Int(table, r, "cooldown"));
            ra.reloadTime = Scaled(CSVReader::Int(table, r, "reload"), 1000);
            break;
        }
        case 1: {
            auto& alchemy = As<Unit::Tower::AlchemyTower>(t, r, "AlchemyTower");
            alchemy.damage = static_cast<float>(CSVReader::Int(table, r, "damage"));
            alchemy.slowScale = Scaled(CSVReader::Int(table, r, "slow_percent"), 100);
            alchemy.duration[0] = Scaled(CSVReader::Int(table, r, "slow_time"), 1000);
            alchemy.duration[1] = Scaled(CSVReader::Int(table, r, "freeze_time"), 1000);
            alchemy.maxTarget = CSVReader::Int(table, r, "max_target");
            alchemy.reload_time[0] = Scaled(CSVReader::Int(table, r, "reload_slow"), 1000);
            alchemy.reload_time[1] = Scaled(CSVReader::Int(table, r, "reload_freeze"), 1000);
            alchemy.shatterRate = CSVReader::Int(table, r, "break_percent");
            break;
        }
        case 2: {
            auto& thunder = As<Unit::Tower::ThunderTower>(t, r, "ThunderTower");
            thunder.damage = static_cast<float>(CSVReader::Int(table, r, "damage"));
            thunder.reloadTime = Scaled(CSVReader::Int(table, r, "reload"), 1000);
            thunder.skillDamage = static_cast<float>(CSVReader::Int(table, r, "aoe_damage"));
            thunder.skillCooldown = static_cast<float>(CSVReader::Int(table, r, "cooldown"));
            break;
        }
        default: {
            auto& bot = As<Unit::Tower::AutobotTower>(t, r, "AutobotTower");
            const char* damages[] = {"mine_damage", "octo_damage", "trap_dps", "sentinel_damage"};
            const char* reloads[] = {"reload_mine", "reload_pull", "reload_trap", "reload_sen"};
            for (size_t m = 0; m < 4; ++m)
                bot.damages[m] = static_cast<float>(CSVReader::Int(table, r, damages[m]));
            for (size_t m = 0; m < 4; ++m)
                bot.reload_time[m] = Scaled(CSVReader::Int(table, r, reloads[m]), 1000);
            bot.maxNumOfEnemiesPulled = CSVReader::Int(table, r, "max_pull_enemy");
            bot.spikeTrapDuration = static_cast<float>(CSVReader::Int(table, r, "trap_duration"));
            bot.maxNumOfSentinel = static_cast<float>(CSVReader::Int(table, r, "max_sentinel"));
            break;
        }
    }
    t->Init();
}

std::vector<BaseTower*> UnitParameterManager::Group(int towerId) {
    if (towerId < 0 || static_cast<size_t>(towerId) >= AllTowers.size()) {
        throw std::out_of_range("no tower group " + std::to_string(towerId));
    }
    std::vector<BaseTower*> out;
    for (const auto& ref : AllTowers[static_cast<size_t>(towerId)].tower) {
        if (BaseTower* t = ref.Get()) out.push_back(t);
    }
    return out;
}

void UnitParameterManager::IncreaseDamage(int towerId, int percent) {
    for (BaseTower* t : Group(towerId))
        t->damage = t->damage * (static_cast<float>(percent) + 100.0f) / 100.0f;
}

void UnitParameterManager::IncreaseRange(int towerId, int percent) {
    for (BaseTower* t : Group(towerId)) {
        t->rangeRadius = t->rangeRadius * (static_cast<float>(percent) + 100.0f) / 100.0f;
        t->ApplyRangeRadius();
    }
}

void UnitParameterManager::IncreaseStunTime(int towerId, int percent) {
    for (BaseTower* t : Group(towerId)) {
        auto* liquid = dynamic_cast<Unit::Tower::LiquidTower*>(t);
        if (!liquid)
            throw std::invalid_argument("tower group " + std::to_string(towerId) + " is not liquid towers");
        liquid->timeSlow = liquid->timeSlow * (static_cast<float>(percent) + 100.0f) / 100.0f;
    }
}

void UnitParameterManager::IncreaseAttackSpeed(int towerId, int percent) {
    for (BaseTower* t : Group(towerId))
        t->reloadTime = t->reloadTime * (100.0f - static_cast<float>(percent)) / 100.0f;
}

void UnitParameterManager::IncreaseAOE(int towerId, int percent) {
    for (BaseTower* t : Group(towerId)) {
        auto* artillery = dynamic_cast<Unit::Tower::SlowTower*>(t);
        if (!artillery)
            throw std::invalid_argument("tower group " + std::to_string(towerId) + " is not artillery");
        artillery->damageRadius = artillery->damageRadius * (static_cast<float>(percent) + 100.0f) / 100.0f;
    }
}

}  // namespace Data
