/*
 * Follows a tower point through building, upgrading, selling, closing without a choice and a
 * restart in the middle of the work. Most tests go through the menu; some call StartBuild or
 * StartUpgrade directly to get a busy point without any presses. The point's tower pointer carries
 * the state they share: it holds a preview after the first press, nothing while a build runs, and
 * the live tower afterwards, while an upgrade keeps the old tower there until the new one is
 * ready.
 */
#include "towers/TowerPointController.h"

#include <gtest/gtest.h>

#include "towers/MainTower.h"
#include "towers/MainTowerPoint.h"
#include "towers/MenuFixture.h"

namespace towertest {
namespace {

class TowerPointTest : public MenuTest {
protected:
    // Builds kind `k` on the point through the menu: open, press twice, wait the build out.
    T::BaseTower* BuildThroughMenu(T::TowerPointController* point, int k) {
        TapPoint(point);
        // The action's value doubles as the number of the kind. The first press chooses and the
        // second builds, so the caller must have set enough gold beforehand.
        Press(static_cast<Action>(k));
        Press(static_cast<Action>(k));
        TickSeconds(kTimeBuild + 0.1);
        return point->tower.Get();
    }
    bool RangeShown() const {
        // A circle that does not exist counts as not shown.
        engine::GameObject* circle = Gameplay::PrepareObject::Existing()->range.Get();
        return circle && circle->activeSelf();
    }
};

TEST_F(TowerPointTest, TapsAreIgnoredWhileBuildingWebbedOrAiming) {
    enum class Case { Building, Webbed, Aiming };
    struct Row {
        Case what;
        bool main;
        bool opens;
    };
    // A running build blocks both sorts of point. A disabled tower or an aiming camera blocks an
    // ordinary point only; a main point still opens.
    const Row rows[] = {
        {Case::Building, false, false}, {Case::Webbed, false, false}, {Case::Aiming, false, false},
        {Case::Building, true, false},  {Case::Webbed, true, true},   {Case::Aiming, true, true},
    };
    for (const Row& row : rows) {
        SetUp();
        SetGold(10000);
        T::TowerPointController* point = MakePoint(row.main);
        if (row.what == Case::Building) {
            point->StartBuild(kTimeBuild, row.main ? 1 : 0, row.main ? 5 : 0, row.main ? 1 : 0);
        } else {
            T::BaseTower* t = BuildThroughMenu(point, 0);
            ASSERT_NE(t, nullptr);
            if (row.what == Case::Webbed) t->isDisable = true;
            // Set after the build, because the menu changes the camera state itself as it opens
            // and closes.
            if (row.what == Case::Aiming) camera->SetState(CameraController::CAMERA_STATE::TARGET);
        }
        TapPoint(point);
        EXPECT_EQ(menu->IsShown(), row.opens) << static_cast<int>(row.what) << " main " << row.main;
        TearDown();
    }
}

TEST_F(TowerPointTest, GoldIsChargedAtTheStartAndTheTowerComesWhenTheTimeIsUp) {
    Template(0, 0, 0)->cost = 100;
    SetGold(120);
    T::TowerPointController* point = MakePoint();
    int started = 0, finished = 0;
    ApplicationEvent::TowerPointSound::StartBuild.AddListener([&] { ++started; });
    ApplicationEvent::TowerPointSound::FinishBuild.AddListener([&] { ++finished; });

    TapPoint(point);
    Press(Action::BUILD1);
    Press(Action::BUILD1);
    // 120 - 100 = 20, checked before any build time has passed: the second press pays, not the
    // finished tower.
    EXPECT_EQ(Gold(), 20);
    EXPECT_TRUE(point->IsBuild());
    // The preview leaves the point as soon as the work starts, so nothing can attack from it
    // during the build.
    EXPECT_EQ(point->tower.Get(), nullptr);
    EXPECT_TRUE(point->progressBar->go().activeInHierarchy());
    EXPECT_EQ(started, 1);

    TickSeconds(kTimeBuild / 2);
    // A wide band around one half, so the check does not hang on the exact number of frames.
    EXPECT_GT(point->progress->fillAmount, 0.3f);
    EXPECT_LT(point->progress->fillAmount, 0.7f);
    TickSeconds(kTimeBuild / 2 + 0.1);
    T::BaseTower* built = point->tower.Get();
    ASSERT_NE(built, nullptr);
    EXPECT_TRUE(built->canAttack);
    EXPECT_EQ(built->go().Position().x, point->go().Position().x);
    EXPECT_FALSE(point->IsBuild());
    EXPECT_FALSE(point->progressBar->go().activeSelf());
    EXPECT_EQ(finished, 1);
    // Finishing takes nothing more.
    EXPECT_EQ(Gold(), 20);
}

TEST_F(TowerPointTest, TheBuildStandsStillWhileTheGameIsPaused) {
    SetGold(1000);
    T::TowerPointController* point = MakePoint();
    point->StartBuild(kTimeBuild, 0, 0, 0);
    engine::Time::timeScale = 0;
    TickSeconds(kTimeBuild * 3);
    EXPECT_TRUE(point->IsBuild());
    engine::Time::timeScale = 1;
    // A whole build time is allowed after the pause, since none of the paused frames may have
    // counted towards it.
    TickSeconds(kTimeBuild + 0.1);
    EXPECT_FALSE(point->IsBuild());
}

TEST_F(TowerPointTest, SellingPaysTheLiveTowersPriceAndEmptiesThePoint) {
    SetGold(1000);
    T::TowerPointController* point = MakePoint();
    T::BaseTower* t = BuildThroughMenu(point, 0);
    ASSERT_NE(t, nullptr);
    // The price goes on the standing tower itself, and the gold is cut to 10 so that the sum is
    // plain: 10 + 35 = 45.
    t->sellCost = 35;
    SetGold(10);

    TapPoint(point);
    EXPECT_TRUE(RangeShown());
    Press(Action::SELL);
    Press(Action::SELL);
    EXPECT_EQ(Gold(), 45);
    EXPECT_EQ(point->tower.Get(), nullptr);
    EXPECT_FALSE(t->go().activeSelf());
    EXPECT_EQ(T::TowerSpawner::Instance()->IdleCount(0, 0, 0), 1u);
    // Only an animator with a controller has a state to ask for, so without one this check is left
    // out.
    if (point->myAnim->HasController()) {
        EXPECT_TRUE(point->myAnim->IsInState("idle"));
    }
    EXPECT_FALSE(RangeShown());
    EXPECT_FALSE(menu->IsShown());
}

TEST_F(TowerPointTest, TheOldTowerFightsOnUntilTheUpgradeCompletes) {
    SetGold(1000);
    T::TowerPointController* point = MakePoint();
    T::BaseTower* old = BuildThroughMenu(point, 0);
    ASSERT_NE(old, nullptr);
    // An upgrade is charged at the cost of the level it leads to, so the price goes on the level 1
    // template. The gold is read afterwards, with the first build already paid.
    Template(0, 1, 0)->cost = 150;
    const int before = Gold();
    int knocks = 0, upgrades = 0;
    // The listeners are added after the first build, so its sounds are not in the counts.
    ApplicationEvent::TowerPointSound::StartBuild.AddListener([&] { ++knocks; });
    ApplicationEvent::BattleSound::Upgrade.AddListener([&] { ++upgrades; });

    TapPoint(point);
    Press(Action::UPGRADE);
    Press(Action::UPGRADE);
    EXPECT_EQ(Gold(), before - 150);
    EXPECT_EQ(knocks, 1) << "the start is heard once, as a build's start";
    EXPECT_EQ(upgrades, 0);
    // The two waits straddle the end of the work: 0.9 of the build time is just before it, and 0.9
    // + 0.2 = 1.1 is just after.
    TickSeconds(kTimeBuild * 0.9);
    EXPECT_EQ(point->tower.Get(), old);
    EXPECT_TRUE(old->canAttack);
    EXPECT_TRUE(old->go().activeSelf());

    TickSeconds(kTimeBuild * 0.2);
    T::BaseTower* upgraded = point->tower.Get();
    ASSERT_NE(upgraded, nullptr);
    EXPECT_EQ(upgraded->level, 1);
    EXPECT_TRUE(upgraded->canAttack);
    EXPECT_TRUE(upgraded->IsReady());
    EXPECT_TRUE(upgraded->enemyInSight.empty());
    // The old pointer can still be read because the tower went back to the pool and was not
    // destroyed.
    EXPECT_FALSE(old->canAttack);
    EXPECT_EQ(T::TowerSpawner::Instance()->IdleCount(0, 0, 0), 1u);
}

TEST_F(TowerPointTest, ClosingAfterAChoiceLeavesThePointEmptyAndThePreviewPooled) {
    SetGold(1000);
    T::TowerPointController* point = MakePoint();
    TapPoint(point);
    Press(Action::BUILD2);
    ASSERT_NE(point->tower.Get(), nullptr);
    // The preview stands on the point but cannot attack, which sets it apart from a finished
    // tower.
    EXPECT_FALSE(point->tower->canAttack);

    Tap({1900, 100});  // far from the menu
    EXPECT_FALSE(menu->IsShown());
    EXPECT_EQ(point->tower.Get(), nullptr);
    EXPECT_EQ(T::TowerSpawner::Instance()->IdleCount(1, 0, 0), 1u);
    EXPECT_EQ(camera->cameraState, CameraController::CAMERA_STATE::FREE);
    EXPECT_FALSE(BoardShown());
}

TEST_F(TowerPointTest, TappingANeighbourUnderTheMenuMovesTheMenuAndDropsTheFirstChoice) {
    SetGold(1000);
    T::TowerPointController* first = MakePoint(false, {-3, 1}, 0);
    T::TowerPointController* second = MakePoint(false, {-1.2f, 1}, 1);  // inside the open menu's area
    TapPoint(first);
    Press(Action::BUILD1);
    ASSERT_NE(first->tower.Get(), nullptr);

    // One tap does two things: the first point gives its preview back to the pool, and the open
    // menu moves to the second point without closing for good.
    TapPoint(second);
    EXPECT_TRUE(menu->IsShown());
    EXPECT_EQ(menu->tpc.Get(), second);
    EXPECT_EQ(first->tower.Get(), nullptr);
    EXPECT_EQ(T::TowerSpawner::Instance()->IdleCount(0, 0, 0), 1u);
}

// A restart in the middle of a build or an upgrade leaves no point busy: the work is dropped with
// its bar and effect, the point is empty and answers the next tap; no tower turns up later.
TEST_F(TowerPointTest, ARestartDuringWorkLeavesEveryPointFree) {
    for (bool upgrading : {false, true}) {
        SetUp();
        SetGold(1000);
        T::TowerPointController* point = MakePoint();
        if (upgrading) {
            ASSERT_NE(BuildThroughMenu(point, 0), nullptr);
            // An upgrade differs from a build here because the old tower is still on the point, so
            // the clearing has that tower to remove as well.
            point->StartUpgrade(kTimeBuild, 0, 1, 0);
        } else {
            point->StartBuild(kTimeBuild, 0, 0, 0);
        }
        TickSeconds(kTimeBuild / 2);

        // What the battle manager does: the work routines go first, then the field is cleared.
        world().scheduler().Kill("tpc");
        Unit::Tower::TowerSpawner::Instance()->ClearField();
        EXPECT_FALSE(point->IsBuild()) << upgrading;
        EXPECT_EQ(point->tower.Get(), nullptr);
        EXPECT_FALSE(point->progressBar->go().activeSelf());
        EXPECT_FALSE(point->effect->go().activeSelf());

        // Half of the work was left, so twice the build time would bring out any tower still on
        // its way.
        TickSeconds(kTimeBuild * 2);
        EXPECT_EQ(point->tower.Get(), nullptr);
        // The search covers the whole world, since a stray tower would not have to be linked to
        // the point.
        std::vector<T::BaseTower*> live;
        world().FindObjectsOfType(live);
        EXPECT_TRUE(live.empty());
        TapPoint(point);
        EXPECT_TRUE(menu->IsShown());
        TearDown();
    }
}

TEST_F(TowerPointTest, AMainPointOffersTheMainTowersAndBuildsThemAtTheTop) {
    SetGold(10000);
    T::TowerPointController* point = MakePoint(true);
    TapPoint(point);
    EXPECT_TRUE(menu->isMainAction);
    Press(Action::BUILD3);
    ASSERT_NE(point->tower.Get(), nullptr);
    // On a main point the button still gives the kind, 2 for BUILD3, but the tower comes at level
    // 5 straight away.
    EXPECT_EQ(point->tower->id, 2);
    EXPECT_EQ(point->tower->level, 5);
    Press(Action::BUILD3);
    TickSeconds(kTimeBuild + 0.1);
    ASSERT_NE(point->tower.Get(), nullptr);
    EXPECT_NE(dynamic_cast<T::MainTower*>(point->tower.Get()), nullptr);
    EXPECT_TRUE(point->tower->canAttack);
}

}  // namespace
}  // namespace towertest
