/*
 * Fills unit templates from their tables, where a template's position in its list picks the row it
 * reads. Start runs the item, tower and enemy tables in that order and records a failure in
 * TableReadStatus. The main towers are read apart from these, with the mission number as the row,
 * and their errors go to the caller. Upgrade then changes tower templates in place, so reading a
 * table again after it would write the row's values over them.
 */
#include "data/UnitParameterManager.h"

#include <stdexcept>

#include "data/CSVReader.h"
#include "data/GameData.h"
#include "data/ReadError.h"
#include "data/TableReadStatus.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace Data {
namespace {

// The error carries the index as its row but no path; both callers' catch blocks add the table's
// path.
TableUnit* Template(const std::vector<engine::Ref<TableUnit>>& list, size_t k, const char* what) {
    if (k >= list.size() || !list[k].Get()) {
        throw ReadError(std::string(what) + " template " + std::to_string(k) + " is missing", {},
                        static_cast<int>(k));
    }
    return list[k].Get();
}

// Turns a missing file into a ReadError, because ReadMainTowerData catches and completes only that
// type.
CSVTable ReadTable(const std::string& path) {
    try {
        return CSVReader::Read(path);
    } catch (const engine::ResourceError&) {
        throw ReadError("the file does not exist", path);
    }
}

const char* UpgradeName(UnitUpgrade what) {
    switch (what) {
        case UnitUpgrade::Damage:
            return "damage";
        case UnitUpgrade::Range:
            return "range";
        case UnitUpgrade::StunTime:
            return "stun time";
        case UnitUpgrade::AttackSpeed:
            return "attack speed";
        case UnitUpgrade::AreaOfEffect:
            return "area of effect";
    }
    return "?";
}

}  // namespace

void UnitParameterManager::Awake() {
    KeepFirstAcrossScenes(this);
}

void UnitParameterManager::Start() {
    try {
        ReadRegularTables();
    } catch (const ReadError& e) {
        // Logged with the table's own message; the second line names the place, and the boot
        // stops rather than play on half-read tables.
        TableReadStatus::Instance().Record(e);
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
        // An exception of another type has no place of its own, so it gets the path being read,
        // row -1 and no column.
        throw ReadError(e.what(), inner && !inner->path.empty() ? inner->path : currentPath,
                        inner ? inner->row : -1, inner ? inner->column : std::string());
    }
}

void UnitParameterManager::ReadItems() {
    // Set before the read, so that a failure to open the table is already reported under its path.
    currentPath = AllItem.csvData;
    CSVTable table = ReadTable(currentPath);
    for (size_t k = 0; k < AllItem.item.size(); ++k)
        Template(AllItem.item, k, "item")->ReadRow(table, k);
}

void UnitParameterManager::ReadTowerGroup(size_t g) {
    // Points into the vector, so AllTowers must not be resized while a group is being read.
    currentTower = &AllTowers[g];
    currentPath = currentTower->csvData;
    CSVTable table = ReadTable(currentPath);
    for (size_t k = 0; k < currentTower->tower.size(); ++k)
        Template(currentTower->tower, k, "tower")->ReadRow(table, k);
}

void UnitParameterManager::ReadEnemyGroup(size_t g) {
    currentEnemy = &AllEnemy[g];
    currentPath = currentEnemy->csvData;
    CSVTable table = ReadTable(currentPath);
    for (size_t k = 0; k < currentEnemy->enemy.size(); ++k)
        Template(currentEnemy->enemy, k, "enemy")->ReadRow(table, k);
}

void UnitParameterManager::ReadMainTowerData() {
    const int32_t mapId = GameData::Instance().MapId;
    // Checked before the cast to size_t, which would turn -1 into a huge row index.
    if (mapId < 0) throw ReadError("mission " + std::to_string(mapId) + " has no row");
    for (size_t i = 0; i < 4; ++i) {
        // Checked tower by tower, so when the third is not configured the first two have already
        // been filled.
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
    // Mission 5 reads row 5 of each main-tower table, always into the template at index 0.
    Template(mainTower[i].tower, 0, "main tower")->ReadRow(table, r);
}

void UnitParameterManager::Upgrade(int towerId, UnitUpgrade what, int percent) {
    if (towerId < 0 || static_cast<size_t>(towerId) >= AllTowers.size()) {
        throw std::out_of_range("no tower group " + std::to_string(towerId));
    }
    for (const auto& ref : AllTowers[static_cast<size_t>(towerId)].tower) {
        TableUnit* t = ref.Get();
        // Empty references are skipped. A refusal throws at once, and templates earlier in the
        // list keep the upgrade they have just taken.
        if (t && !t->TakeUpgrade(what, percent)) {
            throw std::invalid_argument("tower group " + std::to_string(towerId) + " takes no " +
                                        UpgradeName(what) + " upgrade");
        }
    }
}

}  // namespace Data
