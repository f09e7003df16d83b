/*
 * Checks how the upgrade table gets from CSV text into the UpgradeParameter singleton. Each test
 * writes or hides the table, runs the reader and looks at the tracks it filled. Rows are stored
 * one by one as they are read, so an error keeps the rows above it. Calling Read directly lets the
 * ReadError out, while the component, run by a tick, leaves just the log line. The singleton is
 * reset around each test so that no track carries over.
 */
#include "data/ReadUpgradeParameter.h"

#include <gtest/gtest.h>

#include "data/Parameter/UpgradeParameter.h"
#include "data/ReadError.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "support/EngineFixture.h"
#include "support/TempOverlay.h"

namespace Data {
namespace {

constexpr const char* kHeader = "id,level,param,percent,mission,cost,name,description\n";
// The one message expected for a bad table and for a missing one.
constexpr const char* kMessage =
    "File Parameters/upgrade_parameter.csv không tồn tại hoặc dữ liệu không đúng định dạng!";

class ReadUpgradeParameterTest : public testing_support::EngineTest {
protected:
    cktest::TempOverlay overlay;
    void SetUp() override {
        EngineTest::SetUp();
        Parameter::UpgradeParameter::ResetInstance();
    }
    void TearDown() override {
        Parameter::UpgradeParameter::ResetInstance();
        EngineTest::TearDown();
    }
    // Gives the stored rows as a list per track, indexed by id and then by level.
    static const std::vector<std::vector<Parameter::Upgrade>>& Tracks() {
        return Parameter::UpgradeParameter::Instance().listUpgrade;
    }
};

TEST_F(ReadUpgradeParameterTest, TheComponentFillsTheTracksWhenItStarts) {
    overlay.Write("Parameters/upgrade_parameter.csv",
                  std::string(kHeader) +
                      "0,0,damage,10,1,15,Fletching,Archers deal 10% more damage.\n"
                      "0,1,speed,20,2,25,Quick Hands,Archers reload faster.\n"
                      "1,0,stun_time,15,2,20,Thick Sludge,Slows last longer.\n");
    world().CreateObject("Reader")->AddComponent<ReadUpgradeParameter>();
    Tick();
    ASSERT_EQ(Tracks().size(), 2u);
    // Track 0, level 1 is the second data row; checking its columns one by one would show up two
    // that were swapped.
    Parameter::Upgrade u = Parameter::UpgradeParameter::Instance().GetUpgrade(0, 1);
    EXPECT_EQ(u.param, "speed");
    EXPECT_EQ(u.percent, 20);
    EXPECT_EQ(u.mission, 2);
    EXPECT_EQ(u.cost, 25);
    EXPECT_EQ(u.name, "Quick Hands");
    EXPECT_EQ(u.desc, "Archers reload faster.");
    EXPECT_EQ(Parameter::UpgradeParameter::Instance().GetUpgrade(1, 0).param, "stun_time");
}

TEST_F(ReadUpgradeParameterTest, AnErrorIsLoggedAndTheRowsBeforeItStay) {
    struct Case {
        const char* what;
        const char* rows;
        // Rows that should still be stored after the failure: 1 when the second row is the bad
        // one, 0 when the first is.
        size_t storedRows;
    };
    // The ordering cases are well-formed CSV and fail because the store refuses the row; the
    // reader turns that refusal into a ReadError as well. In the last case the row has seven
    // fields for eight header columns.
    const Case cases[] = {
        {"text in an integer column", "0,0,damage,10,1,15,A,a\n0,1,range,ten,2,25,B,b\n", 1},
        {"a bare number as a name", "0,0,damage,10,1,15,A,a\n0,1,range,10,2,25,7,b\n", 1},
        {"a level before the one below it", "0,0,damage,10,1,15,A,a\n0,2,range,10,2,25,B,b\n", 1},
        {"a track that skips one", "0,0,damage,10,1,15,A,a\n2,0,range,10,2,25,B,b\n", 1},
        {"a track that starts above level 0", "1,1,damage,10,1,15,A,a\n", 0},
        {"a missing column", "0,0,damage,10,1,15,A\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows from the case before would otherwise be counted, and would change which level may
        // come next.
        Parameter::UpgradeParameter::ResetInstance();
        overlay.Write("Parameters/upgrade_parameter.csv", std::string(kHeader) + c.rows);
        engine::LogCapture log;
        EXPECT_THROW(ReadUpgradeParameter::Read(), ReadError);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].text, kMessage);
        size_t stored = 0;
        for (const auto& track : Tracks())
            stored += track.size();
        EXPECT_EQ(stored, c.storedRows);
    }
}

TEST_F(ReadUpgradeParameterTest, AMissingTableIsLogged) {
    cktest::TempOverlay emptyBuiltIn;
    // The root is shared by the whole process, so it is kept here and put back below for the tests
    // that follow.
    std::filesystem::path builtIn = engine::Resources::BuiltInRoot();
    engine::Resources::SetBuiltInRoot(emptyBuiltIn.Path());
    // With no overlay and an empty built-in root, the table can be found in neither place.
    engine::Resources::SetOverlay({});
    engine::LogCapture log;
    world().CreateObject("Reader")->AddComponent<ReadUpgradeParameter>();
    Tick();  // the start-up ends quietly apart from the log line
    engine::Resources::SetBuiltInRoot(builtIn);
    EXPECT_TRUE(log.Contains(kMessage));
    EXPECT_TRUE(Tracks().empty());
}

}  // namespace
}  // namespace Data
