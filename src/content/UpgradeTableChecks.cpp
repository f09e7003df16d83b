/*
 * Checks the upgrade table row by row and adds every problem it finds to the report instead of
 * stopping at the first. Rows must run track by track with levels counted up from 0, and each must
 * name a parameter that has an effect on its track. Only when no row added a problem does the
 * table go through the game's own reader, which fills the UpgradeParameter singleton; that is
 * reset before and after, so the check neither sees old data nor leaves any behind.
 */
#include <fmt/format.h>

#include "content/DataContentChecks.h"
#include "data/Parameter/UpgradeParameter.h"
#include "data/ReadError.h"
#include "data/ReadUpgradeParameter.h"
#include "foundation/Constant.h"

namespace content {
namespace {

constexpr int kTracks = 5;

// Which tracks a parameter takes effect on; -1: any.
int OnlyTrack(std::string_view param) {
    if (param == "stun_time") return 1;  // only liquid towers have timeSlow
    if (param == "aoe") return 3;        // only artillery has damageRadius
    return -1;
}

bool KnownParam(std::string_view param) {
    return param == "damage" || param == "range" || param == "stun_time" || param == "speed" ||
           param == "aoe";
}

}  // namespace

void CheckUpgradeTable(ContentReport& report) {
    const std::string path(Constant::FilePath::UpgradeParameter);
    const std::string file = path + ".csv";
    auto table = LoadTable(report, path);
    if (!table) return;
    const size_t before = report.Problems().size();
    // Starting both at -1 makes (0, 0) fit as the first row: track lastId + 1 at level 0.
    int lastId = -1, lastLevel = -1;
    for (size_t row = 0; row < table->size(); ++row) {
        const int r = static_cast<int>(row);
        CheckColumns(report, path, *table, row, {"id", "level", "percent", "mission", "cost"},
                     {"param", "name", "description"});
        auto id = CellInt(*table, row, "id"), level = CellInt(*table, row, "level");
        if (id && level) {
            bool next = (*id == lastId && *level == lastLevel + 1) || (*id == lastId + 1 && *level == 0);
            if (!next) {
                report.Add(file, r,
                           fmt::format("({}, {}) is out of order: after ({}, {}) comes ({}, {}) or ({}, 0)",
                                       *id, *level, lastId, lastLevel, lastId, lastLevel + 1, lastId + 1));
            }
            // Example: after (0, 1) a row (0, 3) is reported but counted as (0, 2), so a following
            // (0, 3) passes.
            if (next) {
                lastId = *id;
                lastLevel = *level;
            } else if (*id == lastId) {
                ++lastLevel;  // take it as the level it should be, so one slip is reported once
            } else {
                ++lastId;
                lastLevel = 0;
            }
            if (*id >= kTracks)
                report.Add(file, r, fmt::format("track {} is outside 0-{}", *id, kTracks - 1));
        }
        std::string param;
        // A cell that can't be read leaves param empty, which makes the parameter checks below
        // pass over this row.
        try {
            param = Data::CSVReader::Text(*table, row, "param");
        } catch (const Data::ReadError&) {
        }
        if (!param.empty() && !KnownParam(param))
            report.Add(file, r, "param \"" + param + "\" changes nothing");
        if (id && OnlyTrack(param) >= 0 && *id != OnlyTrack(param)) {
            report.Add(file, r, fmt::format("\"{}\" takes effect only on track {}", param, OnlyTrack(param)));
        }
        auto percent = CellInt(*table, row, "percent");
        if (percent && param == "speed" && (*percent <= 0 || *percent >= 100)) {
            report.Add(file, r, fmt::format("speed {}% must stay inside 1-99 to leave a reload", *percent));
        }
        auto mission = CellInt(*table, row, "mission");
        if (mission && (*mission < 0 || *mission > kMissionCount)) {
            report.Add(file, r, fmt::format("mission {} is outside 0-{}", *mission, kMissionCount));
        }
    }
    // Compared with the count taken after loading, so problems found earlier in other tables don't
    // skip the reader.
    if (report.Problems().size() != before) return;
    // The game's own reader, on a table that passed the row checks.
    Parameter::UpgradeParameter::ResetInstance();
    try {
        Data::ReadUpgradeParameter::Read();
    } catch (const Data::ReadError& e) {
        report.Add(e);
    }
    Parameter::UpgradeParameter::ResetInstance();
}

}  // namespace content
