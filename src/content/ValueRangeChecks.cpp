/*
 * Holds the allowed range of numeric columns in the item, tower, enemy and upgrade tables, and
 * reports the cells that fall outside. ValueRangeTables pairs each table's path with its list,
 * taking the tower lists from RegularTower and MainTower. CheckValueRanges then reads each table
 * and tests row by row, range by range. Unit templates are registered first, because a reload of 0
 * is accepted only when the row's template turns out to be a beam tower.
 */
#include "content/ValueRangeChecks.h"

#include <fmt/format.h>

#include "content/DataContentChecks.h"
#include "content/UnitParameterWiring.h"
#include "content/UnitTemplates.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "foundation/Constant.h"
#include "towers/ZapTower.h"

namespace content {
namespace {

constexpr int64_t kMaxMs = 60'000;         // a minute: no reload, slow or freeze lasts longer
constexpr int64_t kMaxAmount = 1'000'000;  // damage, health: far above any balance, far from int32
constexpr int64_t kMaxPrice = 100'000;     // gold or gems
constexpr int64_t kMaxRange = 2'000;       // hundredths: 20 world units, wider than any map

std::vector<ValueRange> RegularTower(int kind) {
    // These ranges hold for each regular tower kind. Only reload sets the zeroForBeam flag: its
    // minimum is 1, and a 0 gets through only where IsBeamRow confirms the row. The -1 before the
    // flag means every row.
    std::vector<ValueRange> r{
        {"range", 50, kMaxRange}, {"reload", 1, kMaxMs, -1, true}, {"damage", 0, kMaxAmount},
        {"price", 1, kMaxPrice},  {"sell_price", 0, kMaxPrice},    {"attack_air", 0, 1},
    };
    // Only kinds 0 and 1 have these two columns checked.
    if (kind == 0 || kind == 1) r.insert(r.end(), {{"slow_percent", 0, 100}, {"stun_time", 0, kMaxMs}});
    if (kind == 3) r.push_back({"aoe", 1, 100});
    return r;
}

std::vector<ValueRange> MainTower(int i) {
    // attack_air is checked on data row 0 alone; range and price are checked on every row that has
    // them.
    std::vector<ValueRange> r{{"range", 50, kMaxRange}, {"price", 1, kMaxPrice}, {"attack_air", 0, 1, 0}};
    switch (i) {
        case 0:  // phoenix
            r.insert(r.end(), {{"time_burn", 0, kMaxMs},
                               {"damage", 0, kMaxAmount},
                               {"dam_per_sec", 0, kMaxAmount},
                               {"cooldown", 1, 3600},
                               {"reload", 1, kMaxMs}});
            break;
        case 1:  // alchemy
            r.insert(r.end(), {{"damage", 0, kMaxAmount},
                               {"slow_percent", 0, 100},
                               {"slow_time", 0, kMaxMs},
                               {"freeze_time", 0, kMaxMs},
                               {"max_target", 1, 100},
                               {"reload_slow", 1, kMaxMs},
                               {"reload_freeze", 1, kMaxMs},
                               {"break_percent", 0, 100}});
            break;
        case 2:  // thunder
            r.insert(r.end(), {{"damage", 0, kMaxAmount},
                               {"reload", 1, kMaxMs},
                               {"aoe_damage", 0, kMaxAmount},
                               {"cooldown", 1, 3600}});
            break;
        default:  // autobot: a fresh bot takes its template's reload, so 0 is allowed here
            r.insert(r.end(), {{"mine_damage", 0, kMaxAmount},
                               {"octo_damage", 0, kMaxAmount},
                               {"trap_dps", 0, kMaxAmount},
                               {"sentinel_damage", 0, kMaxAmount},
                               {"reload_mine", 0, kMaxMs},
                               {"reload_pull", 0, kMaxMs},
                               {"reload_trap", 0, kMaxMs},
                               {"reload_sen", 0, kMaxMs},
                               {"max_pull_enemy", 1, 100},
                               {"trap_duration", 1, 600},
                               {"max_sentinel", 1, 20}});
    }
    return r;
}

// Finds the tower template from the row's id, level and branch and looks for a ZapTower component
// on it. If one of the three cells has no value, or no template is registered under that path, the
// answer is no, so a zero reload on that row is reported.
bool IsBeamRow(const Data::CSVTable& table, size_t row) {
    auto id = CellInt(table, row, "id"), level = CellInt(table, row, "level"),
         branch = CellInt(table, row, "branch");
    if (!id || !level || !branch) return false;
    engine::GameObject* t = engine::Templates::TryGet(Constant::PrefabPath::Tower(*id, *level, *branch));
    return t && t->GetComponent<Unit::Tower::ZapTower>() != nullptr;
}

}  // namespace

std::vector<TableRanges> ValueRangeTables() {
    std::vector<TableRanges> tables;
    // Price applies to every item, while the other columns belong to single rows: the meteor
    // count, damage and radius to row 0, the freeze time to row 1.
    tables.push_back({ItemTablePath(),
                      {{"price", 1, kMaxPrice},
                       {"num_of_meteor", 1, 100, 0},
                       {"damage", 1, kMaxAmount, 0},
                       {"radius", 1, 200, 0},
                       {"freeze_time", 1, kMaxMs, 1}}});
    for (int kind = 0; kind < kRegularTowerKinds; ++kind)
        tables.push_back({TowerTablePath(kind), RegularTower(kind)});
    for (int i = 0; i < kMainTowers; ++i)
        tables.push_back({MainTowerTablePath(i), MainTower(i)});
    tables.push_back({EnemyTablePath(),
                      {{"health", 1, kMaxAmount},
                       {"speed", 1, 400},
                       {"value", 0, kMaxPrice},
                       {"life", 1, 100},
                       {"gem_drop", 0, 1000},
                       {"percent_drop", 0, 100}}});
    // A speed level of 100 % or more would make a reload of zero or less.
    tables.push_back({std::string(Constant::FilePath::UpgradeParameter),
                      {{"percent", 1, 90}, {"mission", 1, 20}, {"cost", 1, kMaxPrice}}});
    return tables;
}

// The templates must be registered before the loop, since IsBeamRow looks them up.
void CheckValueRanges(ContentReport& report) {
    RegisterUnitTemplates();
    for (const TableRanges& t : ValueRangeTables()) {
        Data::CSVTable table;
        try {
            table = Data::CSVReader::Read(t.path);
        } catch (const std::exception&) {
            continue;  // a missing table is the table checks' finding
        }
        const std::string file = t.path + ".csv";
        for (size_t row = 0; row < table.size(); ++row) {
            for (const ValueRange& r : t.ranges) {
                // The sign is tested before the cast: -1 turned into size_t would be a huge number
                // that equals no row, and a range meant for all rows would then check none.
                if (r.row >= 0 && static_cast<size_t>(r.row) != row) continue;
                std::optional<int> value = CellInt(table, row, r.column);
                if (!value) continue;
                // Only an exact 0 is let through; a negative reload on a beam row still fails the
                // range test. The template lookup comes last, so it runs only for zeros in a
                // flagged column.
                if (*value == 0 && r.zeroForBeam && IsBeamRow(table, row)) continue;
                // Both ends are allowed: with a minimum of 50, a range of 50 passes and 49 is
                // reported.
                if (*value < r.min || *value > r.max) {
                    report.Add(
                        file, static_cast<int>(row),
                        fmt::format("column \"{}\" is {}, outside {} to {}", r.column, *value, r.min, r.max));
                }
            }
        }
    }
}

}  // namespace content
