/*
 * Loads each map_N.csv into the shared GameData through the game's own reader and adds what is
 * wrong to a ContentReport. CheckMissionFiles registers the unit templates first, because
 * CheckMission judges tower and enemy ids by whether a template exists at their prefab path. It
 * checks the numbering of the files, then runs CheckMission on each number found.
 */
#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "content/DataContentChecks.h"
#include "content/UnitTemplates.h"
#include "data/GameData.h"
#include "data/ReadError.h"
#include "data/ReadMapData.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "foundation/Constant.h"

namespace content {
namespace {

// Mission numbers of the files "map_N.csv" in Parameters/, ascending.
std::vector<int> MissionFileNumbers() {
    std::vector<int> numbers;
    for (const std::string& name : engine::Resources::List("Parameters", ".csv")) {
        std::string_view n = name;
        if (!n.starts_with("map_")) continue;
        // "map_" and ".csv" are four characters each, so "map_12.csv" leaves "12".
        n.remove_prefix(4);
        n.remove_suffix(4);
        int value = 0;
        auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), value);
        // from_chars stops at the first non-digit without an error, so "1b" would pass as 1 if the
        // end were not compared too.
        if (ec == std::errc{} && end == n.data() + n.size()) numbers.push_back(value);
    }
    // By value, since CheckMissionFiles compares each number with its index and takes back() as
    // the highest.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

void CheckMission(ContentReport& report, int mission) {
    const std::string path = Constant::FilePath::Map(mission);
    const std::string file = path + ".csv";
    Data::GameData& game = Data::GameData::Instance();
    // GameData is shared, so the previous mission's enemies and wave count must go before this
    // file is read.
    game.ClearListEnemy();
    game.TotalWave = 0;
    try {
        Data::ReadMapData::ReadMapByID(mission);
    } catch (const Data::ReadError& e) {
        report.Add(e);
        return;
    }
    report.Checked();

    for (const Data::TowerInfo& t : game.listLock) {
        if (!engine::Templates::Has(Constant::PrefabPath::Tower(t.id, t.level, t.branch))) {
            report.Add(
                file, 0,
                fmt::format("tower_lock names ({}, {}, {}), which is no tower", t.id, t.level, t.branch));
        }
    }
    if (game.TotalWave < 1 || game.GetListEnemyStartInfoByWave(game.TotalWave)) {
        report.Add(file, -1, "the last row is not in the last wave");
    }
    auto table = Data::CSVReader::Read(path);  // read once already: it exists and parses
    for (size_t row = 0; row < table.size(); ++row) {
        auto id = CellInt(table, row, "enemy_id");
        if (id && !engine::Templates::Has(Constant::PrefabPath::Enemy(*id))) {
            report.Add(file, static_cast<int>(row), fmt::format("enemy_id {} names no enemy", *id));
        }
    }
}

}  // namespace

void CheckMissionFiles(ContentReport& report) {
    RegisterUnitTemplates();
    std::vector<int> missions = MissionFileNumbers();
    if (missions.empty()) report.Add("Parameters/map_0.csv", -1, "no mission files");
    for (size_t i = 0; i < missions.size(); ++i) {
        // With files 0, 1 and 3, index 2 holds 3 and map_2 is reported. The numbers after a gap
        // are shifted as well, so one report is enough.
        if (missions[i] != static_cast<int>(i)) {
            report.Add(Constant::FilePath::Map(static_cast<int>(i)) + ".csv", -1,
                       "missing: mission files are numbered from 0 without gaps");
            break;
        }
    }
    // Numbers start at 0, so the highest one allowed is kMissionCount - 1.
    if (!missions.empty() && missions.back() >= kMissionCount) {
        report.Add(Constant::FilePath::Map(missions.back()) + ".csv", -1,
                   fmt::format("the world map has {} missions", kMissionCount));
    }
    const int savedMap = Data::GameData::Instance().MapId;
    for (int mission : missions)
        CheckMission(report, mission);
    Data::GameData::Instance().MapId = savedMap;
}

}  // namespace content
