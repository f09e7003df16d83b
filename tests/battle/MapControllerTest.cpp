/*
 * Checks that a map copies the positions of its line nodes into GameData when it starts, and that
 * the map started last is the one that Instance returns. A test builds its scene with MakeMap,
 * calls Tick to let the map start, then reads the copied points back through Line. GameData is a
 * singleton shared by the tests, so the fixture resets it before and after each one.
 */
#include "battle/MapController.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/GameData.h"
#include "support/EngineFixture.h"

namespace Gameplay {
namespace {

using engine::Vec3;

class MapControllerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Data::GameData::ResetInstance();
    }
    void TearDown() override {
        Data::GameData::ResetInstance();
        EngineTest::TearDown();
    }

    // A map whose lines hold these node positions; it starts on the next tick.
    MapController* MakeMap(const std::vector<std::vector<Vec3>>& lines) {
        engine::GameObject* root = world().CreateObject("map");
        auto* map = root->AddComponent<MapController>();
        for (const auto& nodes : lines) {
            auto* line = world().CreateObject("Line", root)->AddComponent<LineController>();
            for (Vec3 p : nodes) {
                // Nodes hang under their line and lines under the map, so moving the map moves
                // every copied point with it.
                engine::GameObject* node = world().CreateObject("Node", line->gameObject());
                node->localPosition = p;
                line->listNode.push_back(node->Ref());
            }
            map->ListLine.emplace_back(line);
        }
        return map;
    }
    // Dereferences the lookup at once, so ask only for a line that a started map has copied. The
    // points are returned by value and do not change on later ticks.
    static std::vector<Vec3> Line(int i) { return *Data::GameData::Instance().GetLinePoint(i); }
};

TEST_F(MapControllerTest, ThreeLinesAreCopiedInOrderWhenTheMapStarts) {
    const std::vector<std::vector<Vec3>> lines = {
        {{-10, 2}, {0, 2}, {8, 0}},
        {{-10, -3}, {-2, -3}},
        {{0, 6}, {0, 3}, {4, 1}, {8, 0}},
    };
    MapController* map = MakeMap(lines);
    EXPECT_EQ(Data::GameData::Instance().NumberOfLine, 0);  // nothing before it starts
    Tick();
    EXPECT_EQ(Data::GameData::Instance().NumberOfLine, 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Line(i), lines[static_cast<size_t>(i)]) << "line " << i;
    EXPECT_EQ(MapController::Instance(), map);
}

TEST_F(MapControllerTest, NodesMovedBeforeTheStartAreCopiedAndLaterMovesAreNot) {
    MapController* map = MakeMap({{{0, 0}, {5, 0}}});
    map->go().localPosition = {1, 1, 0};  // the map's own placement counts too
    map->ListLine[0]->listNode[1]->localPosition = {5, 4, 0};
    Tick();
    // The map's offset (1, 1) is added to each node: (0, 0) becomes (1, 1) and (5, 4) becomes (6,
    // 5).
    const std::vector<Vec3> copied = {{1, 1}, {6, 5}};
    EXPECT_EQ(Line(0), copied);

    map->ListLine[0]->listNode[1]->localPosition = {9, 9, 0};
    Tick();
    EXPECT_EQ(Line(0), copied);
}

TEST_F(MapControllerTest, TheMapThatStartedLastIsTheInstanceAndItsLinesComeFirst) {
    MakeMap({{{0, 0}, {1, 0}}});
    Tick();
    MapController* next = MakeMap({{{7, 7}, {8, 8}}});
    Tick();
    EXPECT_EQ(MapController::Instance(), next);
    EXPECT_EQ(Line(0), (std::vector<Vec3>{{7, 7}, {8, 8}}));

    engine::Destroy(next->gameObject());
    // No tick is needed after Destroy, and Instance does not fall back to the older map.
    EXPECT_EQ(MapController::Instance(), nullptr);
}

TEST_F(MapControllerTest, TurnDirectorSwitchesEveryGuideAlsoThroughTheBattleHook) {
    MapController* map = MakeMap({{{0, 0}, {4, 0}}});
    std::vector<engine::GameObject*> guides;
    for (int i = 0; i < 2; ++i) {
        auto* d = world().CreateObject("Director", map->gameObject())->AddComponent<Director>();
        d->waypoints = {{0, 0}, {4, 0}};
        map->listDirector.emplace_back(d);
        guides.push_back(d->gameObject());
    }
    Tick();
    // Switching off comes first and is checked, so the later switch to true has a visible change
    // to make.
    map->TurnDirector(false);
    for (auto* g : guides)
        EXPECT_FALSE(g->activeSelf());
    ASSERT_EQ(MapController::Instance(), map);  // the battle turns the guides of the map that started last
    MapController::Instance()->TurnDirector(true);
    for (auto* g : guides)
        EXPECT_TRUE(g->activeSelf());
}

}  // namespace
}  // namespace Gameplay
