/*
 * Checks what StateDump::Build reports about the tower menu, the info board and the towers on the
 * points. RegisterMenuDump adds those sections on top of the battle that MenuTest sets up; the
 * tests drive that battle by taps and presses and read the returned JSON. One test follows a build
 * from preview to finished tower, the other removes the menu's parent and expects the sections to
 * be gone.
 */
#include "app/core/MenuDump.h"

#include <gtest/gtest.h>

#include "app/core/StateDump.h"
#include "towers/MenuFixture.h"

namespace towertest {
namespace {

class MenuDumpTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        app::RegisterMenuDump();
    }
};

TEST_F(MenuDumpTest, TheMenuItsButtonsTheBoardAndTheTowersOnThePoints) {
    SetGold(1000);
    // With 1000 gold in hand, a cost of 2000 makes the second button report notEnough.
    Template(1, 0, 0)->cost = 2000;
    Data::GameData::Instance().listLock.push_back({3, 0, 0});
    T::TowerPointController* point = MakePoint(false, {-3, 1}, 2);
    TapPoint(point);
    // The first press only selects: it brings up the board and a preview tower, and the second
    // press below starts the build.
    Press(Action::BUILD1);

    const auto j = app::StateDump::Build();
    const auto& m = j["menu"];
    EXPECT_EQ(m["open"], true);
    EXPECT_EQ(m["point"], "TowerPoint2");
    EXPECT_EQ(m["main"], false);
    ASSERT_EQ(m["buttons"].size(), 4u);
    const auto& b = m["buttons"];
    EXPECT_EQ(b[0]["name"], "buildTower1");
    EXPECT_EQ(b[0]["confirm"], true);
    EXPECT_EQ(b[0]["selected"], true);
    EXPECT_EQ(b[1]["notEnough"], true);
    EXPECT_EQ(b[1]["selected"], false);
    EXPECT_EQ(b[3]["lock"], true);
    EXPECT_EQ(j["board"]["shown"], true);
    EXPECT_EQ(j["board"]["title"].get<std::string>().rfind("Build <color=green><b>", 0), 0u);
    ASSERT_EQ(j["towers"].size(), 1u);
    EXPECT_EQ(j["towers"][0]["point"], "TowerPoint2");
    EXPECT_EQ(j["towers"][0]["live"], false);  // the preview

    Press(Action::BUILD1);
    TickSeconds(kTimeBuild + 0.1);
    const auto after = app::StateDump::Build();
    EXPECT_EQ(after["menu"]["open"], false);
    EXPECT_TRUE(after["menu"]["buttons"].empty());
    EXPECT_EQ(after["board"]["shown"], false);
    const auto& t = after["towers"][0];
    EXPECT_EQ(t["id"], 0);
    EXPECT_EQ(t["level"], 0);
    EXPECT_EQ(t["branch"], 0);
    EXPECT_EQ(t["live"], true);
}

TEST_F(MenuDumpTest, OutsideABattleTheTowerSectionsAreLeftOut) {
    world().Destroy(menu->go().Parent());
    Tick();
    const auto j = app::StateDump::Build();
    // contains tells a missing section from one that is present but empty.
    for (const char* key : {"towers", "menu", "board"})
        EXPECT_FALSE(j.contains(key)) << key;
}

}  // namespace
}  // namespace towertest
