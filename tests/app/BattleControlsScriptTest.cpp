/*
 * Taps the battle's controls by script and compares the JSON dumps taken in between: open popups,
 * time scale, speed, tick counter, build menu and wave preview. Some tables start a new game for
 * each case, while the back key steps share one game and depend on their order. In the scripts,
 * "wait" counts real seconds and "ticks" counts game ticks, a difference that matters once
 * fast-forward is on.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/ScriptedGame.h"

namespace {

using nlohmann::json;

// Mission 1 played through the automation commands: the controls a player's hand reaches for.
class BattleControlsScriptTest : public ::testing::Test {
protected:
    static json Popups(std::initializer_list<const char*> names) {
        // Starting from an array and not a default json value, which is null, makes Popups({}) an
        // empty list that compares equal to an empty one in the dump.
        json a = json::array();
        for (const char* n : names)
            a.push_back(n);
        return a;
    }
};

TEST_F(BattleControlsScriptTest, ThePauseButtonStaysAboveItsPopupAndItsSecondTapResumes) {
    struct Case {
        const char* open;  // what is open over the pause popup when the button is tapped again
        json before;
    };
    // The empty first script leaves the pause popup alone; the other two put a second popup over
    // it, and one tap on the pause button must then close both.
    const Case cases[] = {{"", Popups({"option"})},
                          {"tap-name option/ButtonQuit\nwait 0.5\n", Popups({"option", "quitPopup"})},
                          {"tap-name option/ButtonRestart\nwait 0.5\n", Popups({"option", "restartPopup"})}};
    for (const Case& c : cases) {
        cktest::ScriptedGame game(3, 1);
        ASSERT_TRUE(game.Booted());
        // The wave is started before the pause because the last check uses wave 0 to tell a
        // resumed battle from a restarted one.
        ASSERT_TRUE(game.Do("wait 2\ntap-name buttonStartWave\nwait 2\ntap-name buttonPause\nwait 0.5\n"));
        ASSERT_TRUE(game.Do(c.open));
        json paused = game.Dump();
        EXPECT_EQ(paused["popups"], c.before);
        EXPECT_EQ(paused["timeScale"], 0.0);
        ASSERT_TRUE(game.Do("tap-name buttonPause\nwait 0.5\n"));
        json resumed = game.Dump();
        EXPECT_TRUE(resumed["popups"].empty()) << c.open;
        EXPECT_EQ(resumed["timeScale"], 1.0);
        EXPECT_EQ(resumed["mission"]["paused"], false);
        EXPECT_EQ(resumed["mission"]["wave"], 0) << "a resume, not a restart";
    }
}

TEST_F(BattleControlsScriptTest, ABuildPointAnswersAsSoonAsTheCurtainNoLongerCoversIt) {
    struct Case {
        const char* leave;  // how the field was left behind the curtain
        int mostTicks;      // ticks from that tap to the first tap the field answers
    };
    // The curtain closes for 2 s (1 s for a restart) and parts over 0.8 s; the clouds clear the
    // field's left side before they have quite left the screen.
    const Case cases[] = {
        {"scene WorldMap\nwait 3\ntap-name Mission1\n", 168},
        {"scene Gameplay 0\nwait 3\ntap-name buttonPause\nwait 0.5\ntap-name option/ButtonRestart\nwait 0.5\n"
         "tap-name restartPopup/ButtonAccept\n",
         114},
    };
    for (const Case& c : cases) {
        cktest::ScriptedGame game(3);
        ASSERT_TRUE(game.Booted());
        ASSERT_TRUE(game.Do(c.leave));
        // Taken right after the script, whose last tap starts the curtain, so the count begins
        // there.
        const int from = game.Dump()["tick"];
        int answered = -1;
        bool seenBattle = false;
        // At 2 ticks a round, 120 rounds cover about 240 ticks, more than either limit, so a
        // moderately late answer still fails with its real number.
        for (int i = 0; i < 120 && answered < 0; ++i) {
            // The map (and its points) is made on the battle's first tick.
            if (game.Dump()["scene"] != "Gameplay" || !seenBattle) {
                seenBattle = game.Dump()["scene"] == "Gameplay";
                ASSERT_TRUE(game.Do("ticks 2\n"));  // as long as a tap takes
                continue;
            }
            ASSERT_TRUE(game.Do("tap-name TowerPoint0\n"));
            json d = game.Dump();
            if (d["scene"] == "Gameplay" && d["menu"]["open"] == true) answered = d["tick"].get<int>() - from;
        }
        // Checked first because -1, meaning no answer at all, would pass the upper limit below.
        ASSERT_GE(answered, 0) << c.leave;
        EXPECT_LE(answered, c.mostTicks) << c.leave;
    }
}

TEST_F(BattleControlsScriptTest, FastForwardRunsTwoTicksForEachRealTickAndEndsWithTheRun) {
    cktest::ScriptedGame game(3, 1);
    ASSERT_TRUE(game.Booted());
    ASSERT_TRUE(game.Do("wait 2\n"));
    json normal = game.Dump();
    EXPECT_EQ(normal["battle"]["speed"], 1);
    ASSERT_TRUE(game.Do("tap-name buttonSpeed\n"));
    json fast = game.Dump();
    EXPECT_EQ(fast["battle"]["speed"], 2);
    // The wait is in real time, so at speed 2 it covers twice the usual 60 ticks.
    ASSERT_TRUE(game.Do("wait 1\n"));
    EXPECT_EQ(game.Dump()["tick"].get<int>() - fast["tick"].get<int>(), 120) << "a real second is 120 ticks";
    ASSERT_TRUE(game.Do("tap-name buttonSpeed\n"));
    EXPECT_EQ(game.Dump()["battle"]["speed"], 1) << "a second tap goes back to normal speed";

    // A restart ends the run, and with it the fast-forward.
    ASSERT_TRUE(
        game.Do("tap-name buttonSpeed\ntap-name buttonPause\nwait 0.5\ntap-name option/ButtonRestart\n"
                "wait 0.5\ntap-name restartPopup/ButtonAccept\nwait 2\n"));
    EXPECT_EQ(game.Dump()["battle"]["speed"], 1);
}

TEST_F(BattleControlsScriptTest, TheBattlePlaysTickForTickTheSameAtEitherSpeed) {
    // The same taps at the same game times: the fast run only spends half the real time on them.
    auto play = [](bool fast) {
        cktest::ScriptedGame game(11, 1);
        // EXPECT and not ASSERT, because a failing ASSERT returns without a value, which does not
        // compile in a lambda that returns a pair.
        EXPECT_TRUE(game.Booted());
        // After the speed button the script passes time by ticks only; a real-time wait there
        // would give the fast run twice as many.
        EXPECT_TRUE(game.Do(std::string("wait 2\n") + (fast ? "tap-name buttonSpeed\n" : "") +
                            "tap-name TowerPoint0\nticks 30\ntap-name buildTower1\ntap-name buildTower1\n" +
                            "ticks 30\ntap-name buttonStartWave\nticks 900\n"));
        json d = game.Dump();
        return std::make_pair(d["enemies"], d["mission"]);
    };
    const auto normal = play(false);
    const auto fast = play(true);
    EXPECT_EQ(normal.first, fast.first);
    EXPECT_EQ(normal.second, fast.second);
    // Two empty lists would also be equal, so this makes sure that enemies were on the field to
    // compare.
    EXPECT_FALSE(normal.first.empty());
}

TEST_F(BattleControlsScriptTest, TheBackKeyClosesWhatIsOpenFirstAndOtherwisePauses) {
    cktest::ScriptedGame game(3, 1);
    ASSERT_TRUE(game.Booted());
    ASSERT_TRUE(game.Do("wait 2\n"));
    struct Step {
        const char* script;
        json popups;
        bool paused, menu;
    };
    // Each step starts from the state the one before it left. With quitPopup over the pause popup,
    // the back key takes two presses to return to the battle, one for each popup; with only the
    // build menu open, it closes the menu and does not pause.
    const Step steps[] = {
        {"key back\nwait 0.5\n", Popups({"option"}), true, false},
        {"key back\nwait 0.5\n", Popups({}), false, false},
        {"tap-name TowerPoint0\nwait 0.5\n", Popups({"ActionDescription"}), false, true},
        {"key back\nwait 0.5\n", Popups({}), false, false},
        {"key back\nwait 0.5\ntap-name option/ButtonQuit\nwait 0.5\n", Popups({"option", "quitPopup"}), true,
         false},
        {"key back\nwait 0.5\n", Popups({"option"}), true, false},
        {"key back\nwait 0.5\n", Popups({}), false, false},
    };
    for (const Step& s : steps) {
        ASSERT_TRUE(game.Do(s.script));
        json d = game.Dump();
        EXPECT_EQ(d["popups"], s.popups) << s.script;
        EXPECT_EQ(d["mission"]["paused"], s.paused) << s.script;
        EXPECT_EQ(d["menu"]["open"], s.menu) << s.script;
        EXPECT_EQ(d["scene"], "Gameplay");
    }
}

TEST_F(BattleControlsScriptTest, TheStartButtonShowsTheNextWaveByKindAndCount) {
    cktest::ScriptedGame game(3, 1);
    ASSERT_TRUE(game.Booted());
    ASSERT_TRUE(game.Do("wait 2\n"));
    json first = game.Dump()["battle"]["nextWave"];
    ASSERT_FALSE(first.empty());
    int total = 0;
    for (const json& k : first) {
        EXPECT_TRUE(k.contains("id"));
        total += k["count"].get<int>();
    }
    // The sum catches a preview whose entries all have a count of 0, which the check for an empty
    // list would let through.
    EXPECT_GT(total, 0);
    ASSERT_TRUE(game.Do("tap-name buttonStartWave\nwait 0.5\n"));
    json during = game.Dump();
    EXPECT_NE(during["battle"]["nextWave"], first) << "the wave after the running one";
    // Waves count from 0, so the first wave is running here while the preview has already moved
    // on.
    EXPECT_EQ(during["mission"]["wave"], 0);
}

}  // namespace
