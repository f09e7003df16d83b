/*
 * Checks the end board from its entrance clip through the star count and gem total to its replay,
 * next-mission and rating buttons. The timed tests first play the clip to its end and measure
 * every later step from that moment in unscaled time, often with the game frozen. Sounds, active
 * flags and the restart counter show what happened, and Reset() or a replay must leave nothing of
 * the count behind.
 */
#include "screens/gameplay/EndGameBoard.h"

#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "engine/Device.h"
#include "engine/Scheduler.h"
#include "foundation/Constant.h"
#include "screens/ChangeSceneEffect.h"

namespace screens_test {
namespace {

class EndGameBoardTest : public BoardTest {
protected:
    // Ticks until the board's clip has ended; the seconds that took.
    double PlayToClipEnd() {
        const double start = engine::Time::unscaledTime;
        // Gives up after 5 seconds, so a clip that never reaches "shown" fails the caller's check
        // instead of hanging the run.
        while (board->myAnim->CurrentState() != "shown" && engine::Time::unscaledTime - start < 5)
            Tick();
        return engine::Time::unscaledTime - start;
    }
    // Ticks until `seconds` of real time have passed since `from`.
    void TickUntil(double from, double seconds) {
        // Measures from a fixed start, so successive calls with the same `from` do not add up
        // their overshoot.
        while (engine::Time::unscaledTime - from < seconds)
            Tick();
    }
};

TEST_F(EndGameBoardTest, ATwoStarVictoryCountsTwoStarsInOnRealTimeThenTheGems) {
    manager->gemEarned = 7;
    engine::Time::timeScale = 0;  // the count runs on real time, frozen or not
    hud->ShowVictoryBoard(2);
    EXPECT_TRUE(board->IsShow());
    EXPECT_EQ(Played("ui_victory"), 1);
    EXPECT_LT(PlayToClipEnd(), 0.6) << "the win clip ends the board's entrance";
    const double end = engine::Time::unscaledTime;

    // A tenth of a second, then each star and half a second after it; the slow segment runs
    // about seven times a second, so each step lands on its next pass.
    TickUntil(end, 0.05);
    EXPECT_FALSE(StarShown(0));
    // The first star is due at 0.1 s and waits for the next pass. Passes are about 0.14 s apart,
    // so it lands by roughly 0.24 s.
    TickUntil(end, 0.3);
    EXPECT_TRUE(StarShown(0));
    EXPECT_EQ(board->stars[0].Get()->GetComponent<engine::Animator>()->CurrentState(), "star_win");
    EXPECT_FALSE(StarShown(1));
    TickUntil(end, 0.62);
    EXPECT_FALSE(StarShown(1));
    TickUntil(end, 0.9);
    EXPECT_TRUE(StarShown(1));
    // The gems cannot come before 0.1 + 0.5 + 0.5 = 1.1 s, so the text must still be empty here.
    TickUntil(end, 1.05);
    EXPECT_EQ(board->gemText->text, "") << "the gems come after the last star's half second";
    TickUntil(end, 1.5);
    EXPECT_EQ(board->gemText->text, "7");
    EXPECT_FALSE(StarShown(2));
    EXPECT_EQ(Played("star_1"), 1);
    EXPECT_EQ(Played("star_2"), 1);
    // Two stars reach indices 0 and 1, hence the clips "star_1" and "star_2" but not "star_3".
    EXPECT_EQ(Played("star_3"), 0);
}

TEST_F(EndGameBoardTest, ADefeatShowsTheGemsAsItsClipEnds) {
    manager->gemEarned = 4;
    engine::Time::timeScale = 0;
    hud->ShowDefeatBoard();
    EXPECT_EQ(Played("ui_defeat"), 1);
    PlayToClipEnd();
    EXPECT_EQ(board->gemText->text, "4");
    EXPECT_FALSE(StarShown(0));
}

TEST_F(EndGameBoardTest, ARestartDuringTheCountPutsTheBoardAwayForGood) {
    hud->ShowVictoryBoard(3);
    PlayToClipEnd();
    // Long enough for the first star to show, while the rest of the count is still pending when
    // Reset() arrives.
    TickSeconds(0.4);
    ASSERT_TRUE(StarShown(0));
    hud->Reset();
    // Outlasts the whole three-star count, so a count that had survived the reset would show up as
    // a star or a gem text.
    TickSeconds(2);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_FALSE(StarShown(i)) << i;
    EXPECT_EQ(board->gemText->text, "");
    EXPECT_FALSE(board->go().activeSelf());
}

TEST_F(EndGameBoardTest, ReplayTappedTwiceStartsOneRestartBehindTheCurtain) {
    hud->ShowDefeatBoard();
    engine::Time::timeScale = 0;
    board->Replay();
    board->Replay();
    EXPECT_EQ(Played("ui_click"), 2) << "the second tap only clicks";
    EXPECT_TRUE(board->playing);
    EXPECT_TRUE(ChangeSceneEffect::Instance()->isCLosing);
    // 0.9 s falls just short of the one-second wait and the further 0.6 s passes it. A restart
    // started by the second tap would make the counter 2.
    TickSeconds(0.9);
    EXPECT_EQ(restarts, 0) << "the curtain closes for a second first";
    TickSeconds(0.6);
    EXPECT_EQ(restarts, 1);
    EXPECT_FALSE(board->playing);
    EXPECT_FALSE(board->IsShow());
    EXPECT_EQ(engine::Time::timeScale, 1) << "the restart thaws the field";
}

TEST_F(EndGameBoardTest, TheLastPlayableMissionOffersNoNextMission) {
    struct Case {
        int mapId;
        bool goesOn;
    };
    for (const Case c : {Case{9, false}, Case{8, true}}) {
        Data::GameData::Instance().MapId = c.mapId;
        // Cleared for each case, since NextMission() sets it when it goes on and the check must
        // see only this call's effect.
        board->playing = false;
        engine::Audio::Silent()->ClearHistory();
        // A mission that goes on leaves a new routine running, so the count is compared with the
        // one taken just before the call.
        const size_t routines = engine::Routines().Count();
        engine::LogCapture log;
        board->NextMission();
        EXPECT_TRUE(log.Contains(std::to_string(c.mapId))) << "the map id is logged either way";
        EXPECT_EQ(board->playing, c.goesOn) << c.mapId;
        EXPECT_EQ(Played("ui_click"), c.goesOn ? 1 : 0) << c.mapId;
        EXPECT_EQ(engine::Routines().Count() > routines, c.goesOn) << c.mapId;
        // Stops the routine just started before it can carry on into a later case or test.
        engine::Routines().KillAll();
    }
}

TEST_F(EndGameBoardTest, OnTheBoardNextMissionShowsOnlyAfterAVictoryAndWearsAPadlockOnTheLastOne) {
    engine::GameObject* next = Widget(&board->go(), "ButtonNext");
    engine::GameObject* lock = Widget(next, "lock");
    board->buttonNext = next->Ref();
    board->nextLock = lock->Ref();
    struct Case {
        bool victory;
        int mapId;
        bool next, lock;
    };
    // Map 9 is the last mission: its victory keeps the button but adds the lock. A defeat hides
    // both, even on map 3.
    for (const Case c :
         {Case{true, 3, true, false}, Case{true, 9, true, true}, Case{false, 3, false, false}}) {
        Data::GameData::Instance().MapId = c.mapId;
        if (c.victory) {
            hud->ShowVictoryBoard(1);
        } else {
            hud->ShowDefeatBoard();
        }
        EXPECT_EQ(next->activeSelf(), c.next);
        EXPECT_EQ(lock->activeSelf(), c.lock);
        // Puts the board away, so the next case opens it afresh.
        hud->Reset();
    }
}

TEST_F(EndGameBoardTest, RateOpensTheStorePage) {
    std::string opened;
    engine::Device::SetUrlOpener([&](const std::string& url) {
        opened = url;
        return true;
    });
    board->OnClickButtonRate();
    EXPECT_EQ(opened, Constant::Link::Rate());
    // rfind() with position 0 can match only at the start, which makes this a prefix check.
    EXPECT_EQ(opened.rfind("market://details?id=", 0), 0u);
    EXPECT_EQ(Played("ui_click"), 1);
    // The opener holds a reference to the local `opened`, so it must be removed before the test
    // returns.
    engine::Device::SetUrlOpener(nullptr);
}

}  // namespace
}  // namespace screens_test
