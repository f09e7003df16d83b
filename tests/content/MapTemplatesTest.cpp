/*
 * Checks the map templates from both sides: the shipped map files must build and pass the content
 * check, and faulty layouts must be refused or reported with a message that names the cause.
 * Templates are built from JSON files on request and kept, so a test that swaps a file through an
 * overlay must first forget what was built. One test also runs an instance for a few frames to see
 * its lines reach the game data. Game data is shared, so the fixture resets it around each test.
 */
#include "content/MapTemplates.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle/MapController.h"
#include "content/ContentReport.h"
#include "content/MapChecks.h"
#include "data/GameData.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "foundation/Constant.h"
#include "support/EngineFixture.h"
#include "support/TempOverlay.h"

namespace content {
namespace {

using Gameplay::MapController;

class MapTemplatesTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterMapTemplates();
        Data::GameData::ResetInstance();
    }
    void TearDown() override {
        Data::GameData::ResetInstance();
        EngineTest::TearDown();
    }
    // Joins the problems into one "file: text" line each, so an empty string means none and a
    // failed comparison prints them all.
    static std::string Problems(const ContentReport& report) {
        std::string all;
        for (const ContentProblem& p : report.Problems())
            all += p.file + ": " + p.text + "\n";
        return all;
    }
};

TEST_F(MapTemplatesTest, EveryShippedMapBuildsWithLinesBuildPointsInsideItsBoundsAndUniqueNames) {
    for (int id = 0; id < kMapCount; ++id) {
        SCOPED_TRACE("map " + std::to_string(id));
        engine::GameObject* root = engine::Templates::Get(Constant::PrefabPath::Map(id));
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->tag, "map");
        auto* map = root->GetComponent<MapController>();
        ASSERT_NE(map, nullptr);
        ASSERT_GE(map->ListLine.size(), 1u);
        for (const auto& line : map->ListLine)
            EXPECT_GE(line->listNode.size(), 2u);
        // Each line has one guide of its own.
        EXPECT_EQ(map->listDirector.size(), map->ListLine.size());

        std::set<std::string> names;
        int regular = 0, main = 0;
        for (engine::ObjectRef ref : root->Children()) {
            engine::GameObject* child = ref.Get();
            // insert reports false for a name already in the set, which catches two children
            // sharing a name. This runs before the tag filter below, so it covers all children and
            // not just tower points.
            EXPECT_TRUE(names.insert(child->name).second) << child->name;
            if (child->tag != Constant::Tag::TowerPoint) continue;
            (child->name.starts_with("MainTowerPoint") ? main : regular)++;
            const engine::Vec3 p = child->Position();
            EXPECT_TRUE(p.x >= map->leftBound && p.x <= map->rightBound && p.y >= map->bottomBound &&
                        p.y <= map->topBound)
                << child->name;
            // Depth is tied to height: a point at y = 5 must have z = 0.5.
            EXPECT_FLOAT_EQ(p.z, p.y / 10) << child->name;
        }
        EXPECT_GE(regular, 8);
        EXPECT_LE(regular, 10);
        EXPECT_LE(main, 3);
    }
}

TEST_F(MapTemplatesTest, TheShippedMapsPassTheirContentCheck) {
    ContentReport report;
    CheckMaps(report);
    EXPECT_EQ(Problems(report), "");
    // An empty report would also come from a check that read nothing; the count shows that it went
    // through the whole set.
    EXPECT_EQ(report.FilesChecked(), kMapCount);
}

TEST_F(MapTemplatesTest, AnInstanceHandsItsLinesToTheMissionAndRunsItsGuides) {
    engine::GameObject* map = engine::InstantiatePath(Constant::PrefabPath::Map(6));
    ASSERT_NE(map, nullptr);
    auto* controller = map->GetComponent<MapController>();
    engine::GameObject* guide = controller->listDirector[0]->gameObject();
    // Taken before any frame runs, so the distance at the end measures what the guide walked in
    // half a second.
    const engine::Vec3 start = guide->Position();
    TickSeconds(0.5);
    EXPECT_EQ(MapController::Instance(), controller);
    EXPECT_EQ(Data::GameData::Instance().NumberOfLine, 3);
    EXPECT_EQ(Data::GameData::Instance().GetLinePoint(0)->front(),
              controller->ListLine[0]->listNode[0]->Position());
    EXPECT_GT(engine::Vec3::Distance(guide->Position(), start), 1.0f);
}

TEST_F(MapTemplatesTest, ABrokenMapFileBuildsNoTemplateAndSaysWhy) {
    struct Case {
        const char* text;
        const char* expect;
    };
    const Case cases[] = {
        {R"({"bounds": {"left": 0, "right": 0, "bottom": 0, "top": 1}})", "bounds"},
        {R"({"bounds": {"left": -12, "right": 12, "bottom": -7, "top": 7}, "backgrounds": [],
             "lines": [{"nodes": [[0, 0]]}], "towerPoints": [[20, 0]], "mainTowerPoints": [],
             "directors": [{"line": 3}]})",
         "directors[0].line"},
        {"not json", "not JSON"},
        // Beyond a double the JSON library throws its own range error; beyond a float, ours.
        {R"({"bounds": {"left": 1e309, "right": 12, "bottom": -7, "top": 7}})", "not JSON"},
        {R"({"bounds": {"left": -1e300, "right": 12, "bottom": -7, "top": 7}})",
         "bounds.left: number out of range"},
        {R"({"bounds": {"left": -12, "right": 12, "bottom": -7, "top": 7},
             "backgrounds": [{"sprite": "a", "order": 4294967296}]})",
         "backgrounds[0].order"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expect);
        // Without this, a map 4 built earlier could be handed back and the overlay's file never
        // read.
        engine::Templates::ForgetBuilt();
        cktest::TempOverlay overlay;
        overlay.Write("Maps/map_4.json", c.text);
        // Has to exist before TryGet, since the messages are logged while the template is being
        // built.
        engine::LogCapture log;
        EXPECT_EQ(engine::Templates::TryGet(Constant::PrefabPath::Map(4)), nullptr);
        EXPECT_TRUE(log.Contains("Maps/map_4.json")) << (log.Lines().empty() ? "" : log.Lines()[0].text);
        EXPECT_TRUE(log.Contains(c.expect));
    }
}

TEST_F(MapTemplatesTest, TheCheckNamesWhatAPlayerWouldTripOver) {
    // One layout carries six mistakes: two lines where three gates are asked for, a line with a
    // single node, a point 0.3 from the road along y = 0, two points only 0.5 apart, a point at x
    // = 13 beyond the right bound of 12, and a background sprite that does not exist.
    MapLayout map = ParseMapLayout(R"({
        "bounds": {"left": -12, "right": 12, "bottom": -8, "top": 8},
        "backgrounds": [{"sprite": "maps/none"}],
        "lines": [{"nodes": [[-12, 0], [12, 0]]}, {"nodes": [[0, 8]]}],
        "towerPoints": [[0, 0.3], [5, 2], [5.5, 2], [13, 2]],
        "mainTowerPoints": [],
        "directors": []})");
    ContentReport report;
    CheckMapLayout(report, "Maps/map_x.json", map, 3);
    const std::string all = Problems(report);
    for (const char* expect :
         {"2 lines, but the mission uses 3 gates", "lines[1] has fewer than two nodes",
          "towerPoints[0] stands on a road", "towerPoints[2] overlaps towerPoints[1]",
          "towerPoints[3] (13, 2) is outside the bounds", "\"maps/none\" does not exist"})
        EXPECT_NE(all.find(expect), std::string::npos) << expect << "\nin:\n" << all;
    // The loop proves that the expected messages are there; the count proves that nothing else was
    // reported, such as the sound point at (5, 2) or the empty director list.
    EXPECT_EQ(report.Problems().size(), 6u) << all;
}

}  // namespace
}  // namespace content
