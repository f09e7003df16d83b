/*
 * Writes small mission tables into a temporary overlay, reads them with ReadMapData and checks
 * what lands in GameData. A good read stores the settings, the locks and the spawn schedule, then
 * raises ReadMissionDataDone, which the fixture counts in a member. A bad read logs one line,
 * throws ReadError and raises no event. The same read is run directly by mission id and through
 * the scene component, which takes the id from GameData when it starts. GameData and the event
 * listeners are global, so the fixture clears both around each test.
 */
#include "data/ReadMapData.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "data/GameData.h"
#include "data/ReadError.h"
#include "engine/Log.h"
#include "foundation/ApplicationEvent.h"
#include "support/EngineFixture.h"
#include "support/TempOverlay.h"

namespace Data {
namespace {

// Text for the settings columns of the first row. The fields are strings so that a case can put in
// malformed values such as "2.5"; the defaults form a valid mission without locks.
struct Settings {
    std::string crystal = "250", health = "20", showNext = "5000", autoNext = "15000", rate3 = "18",
                rate2 = "10", towerLock = "", itemLock = "";
};

// A mission file: spawn rows "wave,no,time,enemy_id,gate"; row 0 also carries the settings.
std::string MissionFile(const std::vector<std::string>& spawns, const Settings& s = {}) {
    std::string text =
        "wave,no,time,enemy_id,gate,crystal,health,time_show_button_next,time_auto_next_wave,rate_3_star,"
        "rate_2_star,tower_lock,item_lock\n";
    for (size_t i = 0; i < spawns.size(); ++i) {
        text += spawns[i];
        if (i == 0) {
            text += "," + s.crystal + "," + s.health + "," + s.showNext + "," + s.autoNext + "," + s.rate3 +
                    "," + s.rate2 + "," + s.towerLock + "," + s.itemLock;
        } else {
            // Eight commas give eight empty fields, so a later row has as many columns as the
            // header's thirteen without repeating the settings.
            text += ",,,,,,,,";
        }
        text += "\n";
    }
    return text;
}

class ReadMapDataTest : public testing_support::EngineTest {
protected:
    cktest::TempOverlay overlay;
    int done = 0;

    void SetUp() override {
        EngineTest::SetUp();
        GameData::ResetInstance();
        ApplicationEvent::ClearAllListeners();
        // The listener holds a pointer to this fixture, so TearDown has to clear it before the
        // fixture is destroyed.
        ApplicationEvent::ReadData::ReadMissionDataDone.AddListener([this] { ++done; });
    }
    void TearDown() override {
        ApplicationEvent::ClearAllListeners();
        GameData::ResetInstance();
        EngineTest::TearDown();
    }
    // Looked up at each call rather than kept, since the tests reset the instance while they run.
    GameData& g() { return GameData::Instance(); }
};

TEST_F(ReadMapDataTest, ReadsSettingsLocksAndSchedule) {
    using Check = std::function<void(GameData&)>;
    struct Case {
        const char* what;
        std::vector<std::string> spawns;
        Settings settings;
        Check check;
    };
    Settings locks;
    // Pieces are split at "@" and the parts of a tower at "_", so this text gives the two towers
    // {1, 2, 0} and {3, 1, 1}.
    locks.towerLock = "1_2_0@3_1_1";
    locks.itemLock = "0@3";
    Settings trailing;
    trailing.itemLock = "2@";
    // Doubled, leading and trailing separators make empty pieces around the one real tower, 2_0_0.
    trailing.towerLock = "@@2_0_0@";
    Settings allItems;
    allItems.itemLock = "0@1@2@3@4";
    Settings negative;
    negative.crystal = "-40";
    negative.health = "-2";
    const Case cases[] = {
        {"settings from row 0",
         {"0,0,0,1,0"},
         {},
         [](GameData& d) {
             EXPECT_EQ(d.OriginGold(), 250);
             EXPECT_EQ(d.Gold(), 250);
             EXPECT_EQ(d.TotalHealth(), 20);
             EXPECT_EQ(d.CurrentHealth(), 20);
             EXPECT_EQ(d.TimeShowButtonNextWave, 5000);
             EXPECT_EQ(d.TimeAutoNextWave, 15000);
             EXPECT_EQ(d.rate3Star, 18);
             EXPECT_EQ(d.rate2Star, 10);
             EXPECT_TRUE(d.listLock.empty());
             EXPECT_EQ(d.itemLock, (std::array<bool, 5>{}));
         }},
        {"waves 0, 0, 1 at positions 0, 1, 0",
         {"0,0,0,2,0", "0,1,1500,3,1", "1,0,800,4,0"},
         {},
         [](GameData& d) {
             // The highest wave number is 1 and waves count from 0, which makes two. Asking for
             // wave 2 below is therefore one past the end and gives a null list.
             EXPECT_EQ(d.TotalWave, 2);
             EXPECT_EQ(*d.GetListEnemyStartInfoByWave(0),
                       (std::vector<EnemyStartInfo>{{0, 2, 0}, {1500, 3, 1}}));
             EXPECT_EQ(*d.GetListEnemyStartInfoByWave(1), (std::vector<EnemyStartInfo>{{800, 4, 0}}));
             EXPECT_EQ(d.GetListEnemyStartInfoByWave(d.TotalWave), nullptr);
         }},
        {"locks",
         {"0,0,0,1,0"},
         locks,
         [](GameData& d) {
             EXPECT_EQ(d.listLock, (std::vector<TowerInfo>{{1, 2, 0}, {3, 1, 1}}));
             // Tower 1_2_0 is locked, but a difference in the last part alone is enough for no
             // match.
             EXPECT_FALSE(d.CheckTowerLock(1, 2, 1));
             EXPECT_EQ(d.itemLock, (std::array<bool, 5>{true, false, false, true, false}));
         }},
        {"empty pieces are ignored",
         {"0,0,0,1,0"},
         trailing,
         [](GameData& d) {
             EXPECT_EQ(d.listLock, (std::vector<TowerInfo>{{2, 0, 0}}));
             EXPECT_EQ(d.itemLock, (std::array<bool, 5>{false, false, true, false, false}));
         }},
        {"five locked items",
         {"0,0,0,1,0"},
         allItems,
         [](GameData& d) {
             EXPECT_EQ(d.itemLock, (std::array<bool, 5>{true, true, true, true, true}));
         }},
        {"negative gold and health read as 0",
         {"0,0,0,1,0"},
         negative,
         [](GameData& d) {
             EXPECT_EQ(d.Gold(), 0);
             EXPECT_EQ(d.TotalHealth(), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without a fresh instance, the locks and waves of one case could still be there in the
        // next.
        GameData::ResetInstance();
        done = 0;
        overlay.Write("Parameters/map_44.csv", MissionFile(c.spawns, c.settings));
        engine::LogCapture log;
        ReadMapData::ReadMapByID(44);
        EXPECT_EQ(log.ErrorCount(), 0u);
        EXPECT_EQ(done, 1);
        c.check(g());
    }
}

TEST_F(ReadMapDataTest, EveryFailureLogsThePathAndStopsBeforeTheEvent) {
    struct Case {
        const char* what;
        std::string file;  // empty: no file at all
    };
    // Builds a file with one valid spawn row and a single setting changed, so that this setting is
    // the sole reason for the failure.
    auto with = [](auto change) {
        Settings s;
        change(s);
        return MissionFile({"0,0,0,1,0"}, s);
    };
    // Waves and positions must follow on from what is already there: position 2 right after
    // position 0 fails, and so does wave 2 right after wave 0. A lock list needs at least one "@",
    // so "2" alone is refused while "2@" is accepted in the test above.
    const Case cases[] = {
        {"missing file", ""},
        {"no data rows", MissionFile({})},
        {"first spawn row in wave 1", MissionFile({"1,0,0,1,0"})},
        {"position beyond the end", MissionFile({"0,0,0,1,0", "0,2,0,1,0"})},
        {"wave skipped", MissionFile({"0,0,0,1,0", "2,0,0,1,0"})},
        {"missing column", "wave,no,time,enemy_id,gate\n0,0,0,1,0\n"},
        {"text in an integer column", MissionFile({"0,0,soon,1,0"})},
        {"decimal in an integer column", with([](Settings& s) { s.crystal = "2.5"; })},
        {"bare number as item lock", with([](Settings& s) { s.itemLock = "2"; })},
        {"bare number as tower lock", with([](Settings& s) { s.towerLock = "7"; })},
        {"separator after the fifth item", with([](Settings& s) { s.itemLock = "0@1@2@3@4@"; })},
        {"item outside 0-4", with([](Settings& s) { s.itemLock = "5@"; })},
        {"unparsable item piece", with([](Settings& s) { s.itemLock = "x@"; })},
        {"tower lock with two parts", with([](Settings& s) { s.towerLock = "1_2@"; })},
        {"unparsable tower lock part", with([](Settings& s) { s.towerLock = "1_b_0"; })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        done = 0;
        // The file of the previous case has to go first, or the case without a file would read
        // that one.
        overlay.Remove("Parameters/map_77.csv");
        if (!c.file.empty()) overlay.Write("Parameters/map_77.csv", c.file);
        engine::LogCapture log;
        EXPECT_THROW(ReadMapData::ReadMapByID(77), ReadError);
        // One line exactly: a failure deep in the parsing isn't logged a second time further out.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, engine::Log::Level::Error);
        EXPECT_EQ(log.Lines()[0].text,
                  "File Parameters/map_77.csv không tồn tại hoặc dữ liệu không đúng định dạng!");
        EXPECT_EQ(done, 0);
    }
}

TEST_F(ReadMapDataTest, WhatWasStoredBeforeAFailureStays) {
    Settings s;
    // The first tower is well formed and the second piece, "9", is not, so the read fails halfway
    // through the lock list.
    s.towerLock = "1_2_0@9";
    overlay.Write("Parameters/map_22.csv", MissionFile({"0,0,0,1,0"}, s));
    engine::LogCapture log;
    EXPECT_THROW(ReadMapData::ReadMapByID(22), ReadError);
    EXPECT_EQ(g().Gold(), 250);
    EXPECT_EQ(g().listLock, (std::vector<TowerInfo>{{1, 2, 0}}));
    // Gold and the first lock were stored, but no wave was: the schedule comes after the settings
    // and locks, and nothing is rolled back.
    EXPECT_EQ(g().TotalWave, 0);
}

TEST_F(ReadMapDataTest, AFailingListenerIsReportedAsTheMissionsFailure) {
    // The event is raised inside the read, so an error thrown by a listener passes through
    // ReadMapByID on its way out.
    ApplicationEvent::ReadData::ReadMissionDataDone.AddListener(
        [] { throw ReadError("row 3 is missing", "Parameters/main_tower_0", 3); });
    overlay.Write("Parameters/map_33.csv", MissionFile({"0,0,0,1,0"}));
    engine::LogCapture log;
    try {
        ReadMapData::ReadMapByID(33);
        ADD_FAILURE() << "no failure";
    } catch (const ReadError& e) {
        // The error that arrives names the mission table, without the extension, and keeps the
        // listener's own table in its message.
        EXPECT_EQ(e.path, "Parameters/map_33");
        EXPECT_NE(std::string(e.what()).find("Parameters/main_tower_0"), std::string::npos);
    }
    EXPECT_TRUE(log.Contains("File Parameters/map_33.csv không tồn tại hoặc dữ liệu không đúng định dạng!"));
}

TEST_F(ReadMapDataTest, TheSceneComponentReadsTheCurrentMissionOnceItStarts) {
    overlay.Write("Parameters/map_55.csv", MissionFile({"0,0,0,1,0", "0,1,500,2,0"}));
    g().MapId = 55;
    g().SetEnemyStartInfo(0, 0, 0, 9, 0);  // left over from the last mission
    world().CreateObject("Reader")->AddComponent<ReadMapData>();
    // Adding the component reads nothing yet; the read waits for the first tick.
    EXPECT_EQ(done, 0);
    Tick();
    EXPECT_EQ(done, 1);
    // The wave holds just the two rows of the file, so the entry left from before adds none.
    EXPECT_EQ(g().GetListEnemyStartInfoByWave(0)->size(), 2u);

    // A failed read ends the start-up quietly, apart from the log line.
    g().MapId = 66;  // no such mission file
    engine::LogCapture log;
    world().CreateObject("Reader2")->AddComponent<ReadMapData>();
    Tick();
    EXPECT_EQ(log.ErrorCount(), 1u);
    // The count is still 1 from the first reader, since the failed one raised no event.
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace Data
