/*
 * Runs the content check on the shipped data and on deliberately damaged copies, and compares its
 * result and its report. Patch writes a changed copy into the overlay, where the check reads it in
 * place of the shipped file, and Run returns 0 for a pass or 1 when something is reported. The
 * table-driven tests repeat this for each case, resetting the fixture and removing the overlaid
 * files in between, so that each case sees one fault only.
 */
#include "app/core/ContentCheck.h"

#include <gtest/gtest.h>

#include <sstream>

#include "content/ContentChecks.h"
#include "data/GameData.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "support/EngineFixture.h"
#include "support/TempOverlay.h"

namespace app {
namespace {

// The members are public because the case lambdas use them through a ContentCheckTest reference.
// From a test body, which belongs to a derived class, protected members could not be reached that
// way.
class ContentCheckTest : public testing_support::EngineTest {
public:
    cktest::TempOverlay overlay;

    void TearDown() override {
        Data::GameData::ResetInstance();
        EngineTest::TearDown();
    }
    // A missing file is recorded as a failure and yields empty text. A fatal assertion is not
    // possible here, since those need a function returning void.
    static std::string Shipped(const std::string& file) {
        auto text = engine::Resources::ReadFile(file);
        EXPECT_TRUE(text.has_value()) << file;
        return text.value_or("");
    }
    // The shipped file with its first `from` replaced by `to`, written into the overlay.
    void Patch(const std::string& file, const std::string& from, const std::string& to) {
        std::string text = Shipped(file);
        size_t at = text.find(from);
        // Guards against a case that changes nothing because the shipped text has moved on. The
        // assertion leaves only Patch, and the calling test carries on.
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        overlay.Write(file, text);
    }
    int Run(std::string& output) {
        // Lives until Run returns, so it covers the whole check; the report itself goes to the
        // separate stream.
        engine::LogCapture quiet;  // the readers' own lines
        std::ostringstream out;
        int result = RunContentCheck(out);
        output = out.str();
        return result;
    }
};

TEST_F(ContentCheckTest, TheShippedDataPasses) {
    std::string output;
    EXPECT_EQ(Run(output), 0) << output;
    // Position 0 means the report opens with this text, and the single newline below means that
    // nothing else was printed.
    EXPECT_EQ(output.find("Content check passed"), 0u) << output;
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1);
}

TEST_F(ContentCheckTest, BrokenDataIsReportedWithFileAndRow) {
    struct Case {
        const char* what;
        std::function<void(ContentCheckTest&)> breakIt;
        const char* expected;  // a line of the report
    };
    // Rows are counted from 0 below the header: the archer row starting with 260 is row 0 and the
    // one starting with 280 is row 1. Most patterns begin with a newline so that they match at the
    // start of a row and not in the middle of one.
    const Case cases[] = {
        {"a level outside 0-5",
         [](ContentCheckTest& t) { t.Patch("Parameters/tower_archer.csv", "\n280,0,1,0,", "\n280,0,7,0,"); },
         "Parameters/tower_archer.csv row 1: identity (0, 7, 0) is outside id 0-3, level 0-5, branch 0-2"},
        {"rows feeding the wrong template",
         [](ContentCheckTest& t) { t.Patch("Parameters/tower_liquid.csv", "\n255,1,1,0,", "\n255,1,1,1,"); },
         "Parameters/tower_liquid.csv row 1: row (1, 1, 1) feeds the template of (1, 1, 0)"},
        {"text where a number belongs",
         [](ContentCheckTest& t) {
             t.Patch("Parameters/tower_artillery.csv", "\n300,3,0,0,", "\nfar,3,0,0,");
         },
         "Parameters/tower_artillery.csv row 0: column \"range\" is not an integer"},
        {"a lock naming no tower",
         [](ContentCheckTest& t) { t.Patch("Parameters/map_0.csv", "0_2_0@", "0_5_0@"); },
         "Parameters/map_0.csv row 0: tower_lock names (0, 5, 0), which is no tower"},
        {"a schedule naming no enemy",
         [](ContentCheckTest& t) { t.Patch("Parameters/map_1.csv", "\n0,1,1400,0,", "\n0,1,1400,23,"); },
         "Parameters/map_1.csv row 1: enemy_id 23 names no enemy"},
        {"a mission file the game cannot read",
         [](ContentCheckTest& t) { t.Patch("Parameters/map_2.csv", "0@\n", "0\n"); },
         "Parameters/map_2.csv row 0: column \"item_lock\" is not text"},
        {"a gap in the mission files",
         [](ContentCheckTest& t) {
             // The shipped set has no map_10, so adding a file numbered 11 leaves a hole at 10,
             // and the report names the absent file.
             t.overlay.Write("Parameters/map_11.csv", Shipped("Parameters/map_0.csv"));
         },
         "Parameters/map_10.csv: missing: mission files are numbered from 0 without gaps"},
        {"a main-tower table without a row per mission",
         [](ContentCheckTest& t) {
             std::string text = Shipped("Parameters/main_tower_thunder.csv");
             // Drops the last row. The search starts before the final newline and finds the one
             // that ends the previous row, which is kept: "a\nb\n" becomes "a\n", and 20 rows
             // become 19.
             text.erase(text.rfind('\n', text.size() - 2) + 1);
             t.overlay.Write("Parameters/main_tower_thunder.csv", text);
         },
         "Parameters/main_tower_thunder.csv: 19 rows, one per mission needs 20"},
        {"an extra enemy row",
         [](ContentCheckTest& t) {
             // The 23 kinds use rows 0 to 22, so the appended row is row 23 and has no template to
             // feed.
             t.overlay.Write("Parameters/enemy.csv",
                             Shipped("Parameters/enemy.csv") + "23,Extra,1,1,1,1,x,0,0\n");
         },
         "Parameters/enemy.csv row 23: row feeds no template (there are 23 enemy kinds)"},
        {"upgrade rows with a gap",
         [](ContentCheckTest& t) { t.Patch("Parameters/upgrade_parameter.csv", "\n0,2,", "\n0,3,"); },
         "Parameters/upgrade_parameter.csv row 2: (0, 3) is out of order: after (0, 1) comes (0, 2) or (1, "
         "0)"},
        {"an upgrade on a track it cannot change",
         [](ContentCheckTest& t) {
             t.Patch("Parameters/upgrade_parameter.csv", "\n0,1,range,", "\n0,1,aoe,");
         },
         "Parameters/upgrade_parameter.csv row 1: \"aoe\" takes effect only on track 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already called SetUp once and will call TearDown once more after the
        // loop, so both must tolerate running twice in a row. Calling them here keeps the GameData
        // of one case out of the next.
        SetUp();
        c.breakIt(*this);
        std::string output;
        EXPECT_EQ(Run(output), 1);
        // The added newline ties the expected text to the end of a report line, so a longer
        // message with the same beginning does not match.
        EXPECT_NE(output.find(std::string(c.expected) + "\n"), std::string::npos) << output;
        TearDown();
        // Lists every file that the cases above write. A new case that touches another file must
        // add it here, or its damage stays in place for the cases after it.
        for (const char* f :
             {"Parameters/tower_archer.csv", "Parameters/tower_liquid.csv", "Parameters/tower_artillery.csv",
              "Parameters/map_0.csv", "Parameters/map_1.csv", "Parameters/map_2.csv", "Parameters/map_11.csv",
              "Parameters/main_tower_thunder.csv", "Parameters/enemy.csv",
              "Parameters/upgrade_parameter.csv"})
            overlay.Remove(f);
    }
}

TEST_F(ContentCheckTest, ValuesOutsideTheirRangeAreReportedWithFileRowAndColumn) {
    // Each of these once passed: a tower at -70 gold ended mission 1 with 1,046 gold, an upgrade
    // at -1000 gems minted gems.
    struct Case {
        const char* file;
        const char* from;
        const char* to;
        const char* expected;
    };
    // In the archer pattern 900 is the reload, 5 the damage and 70 the price, so three cases share
    // it and change one number each. The damage case uses the largest 32-bit integer, which still
    // parses as a number and must be caught by the range.
    const Case cases[] = {
        {"Parameters/tower_archer.csv", "\n260,0,0,0,Archer Post,", "\n260,0,0,0,Archer Post,",
         nullptr},  // the shipped row as a control
        {"Parameters/tower_archer.csv", ",900,5,70,49,", ",900,5,-70,49,",
         "Parameters/tower_archer.csv row 0: column \"price\" is -70, outside 1 to 100000"},
        {"Parameters/tower_archer.csv", ",900,5,70,49,", ",0,5,70,49,",
         "Parameters/tower_archer.csv row 0: column \"reload\" is 0, outside 1 to 60000"},
        {"Parameters/tower_archer.csv", "\n260,0,0,0,", "\n-260,0,0,0,",
         "Parameters/tower_archer.csv row 0: column \"range\" is -260, outside 50 to 2000"},
        {"Parameters/tower_archer.csv", ",900,5,70,49,", ",900,2147483647,70,49,",
         "Parameters/tower_archer.csv row 0: column \"damage\" is 2147483647, outside 0 to 1000000"},
        {"Parameters/enemy.csv", "\n0,Scrapling,36,36,", "\n0,Scrapling,0,36,",
         "Parameters/enemy.csv row 0: column \"health\" is 0, outside 1 to 1000000"},
        {"Parameters/enemy.csv", "\n0,Scrapling,36,36,", "\n0,Scrapling,36,-5,",
         "Parameters/enemy.csv row 0: column \"speed\" is -5, outside 1 to 400"},
        {"Parameters/upgrade_parameter.csv", "\n0,0,damage,10,1,15,", "\n0,0,damage,10,1,-1000,",
         "Parameters/upgrade_parameter.csv row 0: column \"cost\" is -1000, outside 1 to 100000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        SetUp();
        Patch(c.file, c.from, c.to);
        std::string output;
        // A null expectation marks the control: identical text written through the overlay must
        // pass, which shows that the other cases fail because of the changed value.
        if (c.expected == nullptr) {
            EXPECT_EQ(Run(output), 0) << output;
        } else {
            EXPECT_EQ(Run(output), 1);
            EXPECT_NE(output.find(std::string(c.expected) + "\n"), std::string::npos) << output;
        }
        TearDown();
        overlay.Remove(c.file);
    }
}

TEST_F(ContentCheckTest, LaterPiecesAddTheirOwnChecks) {
    // The row number -1 stands for the file as a whole, so the report line has no row part.
    content::ContentChecks::Register(
        "test sprites", [](content::ContentReport& r) { r.Add("Sprites/none.svg", -1, "missing"); });
    std::string output;
    EXPECT_EQ(Run(output), 1);
    EXPECT_NE(output.find("Sprites/none.svg: missing\n"), std::string::npos);
    // Registering under the same name replaces the earlier check. This is tested by the pass
    // below, and it also keeps the failing check from affecting later runs.
    content::ContentChecks::Register("test sprites", [](content::ContentReport&) {});
    EXPECT_EQ(Run(output), 0) << output;
}

}  // namespace
}  // namespace app
