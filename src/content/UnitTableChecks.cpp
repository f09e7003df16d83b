/*
 * Compares the item, tower, main tower and enemy tables with the templates they feed and adds each
 * mismatch to a ContentReport. Rows and templates are matched by position, so the checks look for
 * rows in the wrong place, rows too many and rows too few. CheckUnitTables runs them in turn and,
 * if they added nothing, lets the parameter manager read the same tables on a temporary object.
 * Paths and expected identities come from the functions that also wire the manager.
 */
#include <fmt/format.h>

#include "content/DataContentChecks.h"
#include "content/UnitParameterWiring.h"
#include "content/UnitTemplates.h"
#include "data/GameData.h"
#include "data/ReadError.h"
#include "data/UnitParameterManager.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "foundation/Constant.h"

namespace content {
namespace {

using Data::TowerInfo;

std::string Name(const TowerInfo& t) {
    return fmt::format("({}, {}, {})", t.id, t.level, t.branch);
}

// Empty as soon as one of the three cells gives no integer; the callers then skip the identity
// checks for that row.
std::optional<TowerInfo> RowIdentity(const Data::CSVTable& table, size_t row) {
    auto id = CellInt(table, row, "id"), level = CellInt(table, row, "level"),
         branch = CellInt(table, row, "branch");
    if (!id || !level || !branch) return std::nullopt;
    return TowerInfo(*id, *level, *branch);
}

// Identities keep id 0-3, level 0-5 and branch 0-2: the tower pool has lists for no others.
void CheckBounds(ContentReport& report, const std::string& file, size_t row, const TowerInfo& t) {
    if (t.id < 0 || t.id > 3 || t.level < 0 || t.level > 5 || t.branch < 0 || t.branch > 2) {
        report.Add(file, static_cast<int>(row),
                   "identity " + Name(t) + " is outside id 0-3, level 0-5, branch 0-2");
    }
}

// Compares each row with the identity at the same position in TowerLine. In the table of kind 0,
// row 5 must be (0, 3, 1); a row reading (0, 4, 0) there is reported, since its values would land
// on another tower's template.
void CheckTowerGroup(ContentReport& report, int kind) {
    const std::string path = TowerTablePath(kind);
    auto table = LoadTable(report, path);
    if (!table) return;
    const std::string file = path + ".csv";
    const std::vector<TowerInfo> line = TowerLine(kind);
    std::vector<std::string_view> ints{"range",  "id",    "level",      "branch",    "reload",
                                       "damage", "price", "sell_price", "attack_air"};
    // Some columns exist only for certain kinds, so the required list grows with the kind before
    // the rows are walked.
    if (kind == 0 || kind == 1) ints.insert(ints.end(), {"slow_percent", "stun_time"});
    if (kind == 3) ints.push_back("aoe");
    for (size_t row = 0; row < table->size(); ++row) {
        CheckColumns(report, path, *table, row, ints, {"name", "description"});
        auto identity = RowIdentity(*table, row);
        // The columns of this row were already checked above; without a full identity there is
        // nothing more to compare.
        if (!identity) continue;
        CheckBounds(report, file, row, *identity);
        // This test must stay ahead of the comparison, which indexes `line` by row.
        if (row >= line.size()) {
            report.Add(file, static_cast<int>(row), "row " + Name(*identity) + " feeds no template");
        } else if (!(*identity == line[row])) {
            report.Add(file, static_cast<int>(row),
                       "row " + Name(*identity) + " feeds the template of " + Name(line[row]));
        }
        // Tested apart from the position, so one bad cell can give two entries: id 2 in the table
        // of kind 1 is both the wrong template and the wrong kind.
        if (identity->id != kind) {
            report.Add(file, static_cast<int>(row),
                       fmt::format("id {} in the table of kind {}", identity->id, kind));
        }
    }
    // Row -1 stands for the file as a whole, as there is no row to point at. A table with five
    // rows gives two entries here, for (k, 3, 1) and (k, 4, 1).
    for (size_t k = table->size(); k < line.size(); ++k)
        report.Add(file, -1, "no row for the template of " + Name(line[k]));
}

// Unlike the regular tables, the rows here are missions of one tower, so only row 0 carries an
// identity and it alone is compared with the template.
void CheckMainTower(ContentReport& report, int i) {
    const std::string path = MainTowerTablePath(i);
    auto table = LoadTable(report, path);
    if (!table) return;
    const std::string file = path + ".csv";
    // Indexed by main tower, in the same order as the paths in MainTowerTablePath; a new tower
    // needs an entry in both.
    static const std::vector<std::vector<std::string_view>> kKindColumns{
        {"time_burn", "damage", "dam_per_sec", "cooldown", "reload"},
        {"damage", "slow_percent", "slow_time", "freeze_time", "max_target", "reload_slow", "reload_freeze",
         "break_percent"},
        {"damage", "reload", "aoe_damage", "cooldown"},
        {"mine_damage", "octo_damage", "trap_dps", "sentinel_damage", "reload_mine", "reload_pull",
         "reload_trap", "reload_sen", "max_pull_enemy", "trap_duration", "max_sentinel"},
    };
    // A wrong row count is reported but does not stop the check; the rows that exist are still
    // examined.
    if (table->size() != static_cast<size_t>(kMissionCount)) {
        report.Add(file, -1, fmt::format("{} rows, one per mission needs {}", table->size(), kMissionCount));
    }
    for (size_t row = 0; row < table->size(); ++row) {
        std::vector<std::string_view> ints{"range", "price"};
        ints.insert(ints.end(), kKindColumns[static_cast<size_t>(i)].begin(),
                    kKindColumns[static_cast<size_t>(i)].end());
        // Identity, name and description are required once, in the first row; later rows need only
        // the numbers.
        if (row == 0) ints.insert(ints.end(), {"id", "level", "branch", "attack_air"});
        CheckColumns(report, path, *table, row, ints,
                     row == 0 ? std::vector<std::string_view>{"name", "description"}
                              : std::vector<std::string_view>{});
    }
    // The test for an empty table comes first because row 0 is read without any other guard.
    if (auto identity = table->empty() ? std::nullopt : RowIdentity(*table, 0)) {
        CheckBounds(report, file, 0, *identity);
        if (!(*identity == MainTowerIdentity(i))) {
            report.Add(file, 0,
                       "row " + Name(*identity) + " feeds the template of " + Name(MainTowerIdentity(i)));
        }
    }
}

// An enemy's id must equal its row number. Row 7 with id 8 is reported, because the values would
// go to the template of enemy 7.
void CheckEnemies(ContentReport& report) {
    const std::string path = EnemyTablePath();
    auto table = LoadTable(report, path);
    if (!table) return;
    const std::string file = path + ".csv";
    for (size_t row = 0; row < table->size(); ++row) {
        CheckColumns(report, path, *table, row,
                     {"id", "health", "speed", "value", "life", "gem_drop", "percent_drop"},
                     {"name", "description"});
        auto id = CellInt(*table, row, "id");
        if (row >= static_cast<size_t>(kEnemyKinds)) {
            // The count is written out in the message, so it has to change together with
            // kEnemyKinds.
            report.Add(file, static_cast<int>(row), "row feeds no template (there are 23 enemy kinds)");
        } else if (id && *id != static_cast<int>(row)) {
            report.Add(file, static_cast<int>(row),
                       fmt::format("id {} feeds the template of enemy {} (ids are pool keys)", *id, row));
        }
    }
    // With 21 rows in the table this reports enemies 21 and 22, one entry each.
    for (size_t k = table->size(); k < static_cast<size_t>(kEnemyKinds); ++k)
        report.Add(file, -1, fmt::format("no row for the template of enemy {}", k));
}

void CheckItems(ContentReport& report) {
    const std::string path = ItemTablePath();
    auto table = LoadTable(report, path);
    if (!table) return;
    const std::string file = path + ".csv";
    for (size_t row = 0; row < table->size(); ++row) {
        std::vector<std::string_view> ints{"id", "price"};
        // The two items need different numbers, so the columns depend on the row: the first row
        // and the second each have their own.
        if (row == 0) ints.insert(ints.end(), {"num_of_meteor", "damage", "radius"});
        if (row == 1) ints.push_back("freeze_time");
        CheckColumns(report, path, *table, row, ints, {"name", "description"});
        auto id = CellInt(*table, row, "id");
        if (row >= static_cast<size_t>(kItemKinds)) {
            report.Add(file, static_cast<int>(row), "row feeds no template (there are 2 items)");
        } else if (id && *id != static_cast<int>(row)) {
            report.Add(file, static_cast<int>(row),
                       fmt::format("id {} feeds the template of item {}", *id, row));
        }
    }
    for (size_t k = table->size(); k < static_cast<size_t>(kItemKinds); ++k)
        report.Add(file, -1, fmt::format("no row for the template of item {}", k));
}

// The game's own reading, for what the row checks cannot see (a template of the wrong kind, a
// row missing for a mission). Its first failure stops it, as at start-up.
void ReadLikeTheGame(ContentReport& report) {
    // Inactive, so the manager never wakes or starts on its own.
    engine::GameObject* holder = engine::World::Get().CreateObject("ContentCheck");
    holder->SetActive(false);
    auto* manager = holder->AddComponent<Data::UnitParameterManager>();
    ConfigureUnitParameterManager(*manager);
    try {
        manager->ReadRegularTables();
    } catch (const Data::ReadError& e) {
        report.Add(e);
    }
    // The main tower reading depends on the current mission, so MapId is stepped through every
    // mission and the value found here is put back afterwards.
    Data::GameData& game = Data::GameData::Instance();
    const int mapId = game.MapId;
    for (int mission = 0; mission < kMissionCount; ++mission) {
        game.MapId = mission;
        try {
            manager->ReadMainTowerData();
        } catch (const Data::ReadError& e) {
            report.Add(e);
            // Leaves the loop rather than the function, so MapId is still restored and the holder
            // destroyed.
            break;
        }
    }
    game.MapId = mapId;
    engine::World::Get().Destroy(holder);
}

}  // namespace

void CheckUnitTables(ContentReport& report) {
    RegisterUnitTemplates();
    // The count is compared, not tested for zero, because the report may already hold problems
    // found by other checks.
    const size_t before = report.Problems().size();
    CheckItems(report);
    for (int kind = 0; kind < kRegularTowerKinds; ++kind)
        CheckTowerGroup(report, kind);
    for (int i = 0; i < kMainTowers; ++i)
        CheckMainTower(report, i);
    CheckEnemies(report);
    // Only on tables that passed, so a problem is not reported twice.
    if (report.Problems().size() == before) ReadLikeTheGame(report);
}

}  // namespace content
