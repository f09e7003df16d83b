/*
 * Drives the whole game by script and reads the audio state from its JSON dump. The first test
 * carries the music and sound switches through several scenes; the second plays a battle to its
 * defeat and replays it, also reading the history of played sounds and the vibration count. A
 * switch shows in the decibel levels, 0 for on and -80 for off, while the fade after a defeat
 * shows in musicVolume.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Audio.h"
#include "engine/Device.h"

#include "support/ScriptedGame.h"

namespace {

// The switches and the music as a player meets them, through the automation commands.
TEST(AudioScriptTest, EveryScenePlaysItsLoopAndTheMusicSwitchHoldsAcrossScenes) {
    cktest::ScriptedGame game(3);
    ASSERT_TRUE(game.Booted());
    ASSERT_TRUE(game.Do("wait 0.3\n"));
    nlohmann::json a = game.Dump()["audio"];
    EXPECT_TRUE(a["musicPlaying"].is_null());  // not before half a second
    // Together with the first wait this makes 0.8 s, past the half second at which the music
    // starts.
    ASSERT_TRUE(game.Do("wait 0.5\n"));
    a = game.Dump()["audio"];
    EXPECT_EQ(a["musicPlaying"], "bgm_main_menu");
    EXPECT_EQ(a["musicDb"], 0);
    EXPECT_EQ(a["effectsDb"], 0);
    EXPECT_EQ(a["musicVolume"], 1);

    ASSERT_TRUE(game.Do("wait 1\ntap-name ButtonStart\nwait 3\n"));
    a = game.Dump()["audio"];
    EXPECT_EQ(a["musicPlaying"], "bgm_world_map");
    ASSERT_TRUE(game.Do("tap-name ButtonSetting\nwait 0.5\ntap-name setting/ButtonMusic\n"));
    a = game.Dump()["audio"];
    // Only the music was switched off, so the effects stay at 0; the steps below expect this same
    // pair in each scene.
    EXPECT_EQ(a["musicDb"], -80);
    EXPECT_EQ(a["effectsDb"], 0);

    struct Step {
        const char* script;
        const char* loop;
    };
    const Step steps[] = {
        {"scene Gameplay 0\nwait 1\n", "bgm_battle_1"},
        {"scene Gameplay 1\nwait 1\n", "bgm_battle_2"},
        {"scene MainMenu\nwait 1\n", "bgm_main_menu"},  // the menu reads the stored switches again
    };
    for (const Step& s : steps) {
        ASSERT_TRUE(game.Do(s.script));
        a = game.Dump()["audio"];
        EXPECT_EQ(a["musicPlaying"], s.loop) << s.script;
        EXPECT_EQ(a["musicDb"], -80) << s.script;
        EXPECT_EQ(a["effectsDb"], 0) << s.script;
    }
    ASSERT_TRUE(
        game.Do("wait 1\ntap-name ButtonStart\nwait 3\ntap-name ButtonSetting\nwait 0.5\n"
                "tap-name setting/ButtonMusic\ntap-name setting/ButtonSound\n"));
    // The music was off and the sound on, so one tap on each swaps the two levels.
    a = game.Dump()["audio"];
    EXPECT_EQ(a["musicDb"], 0);
    EXPECT_EQ(a["effectsDb"], -80);
    EXPECT_EQ(game.Dump()["player"]["sound"], false);
}

TEST(AudioScriptTest, TheBattleClicksVibratesOnArrivalsFadesOnTheDefeatAndPlaysAgainOnTheReplay) {
    cktest::ScriptedGame game(5, 1);
    ASSERT_TRUE(game.Booted());
    engine::Device::ResetForTests();
    ASSERT_TRUE(game.Do("wait 1\n"));
    // Cleared just before the tap, so a click found afterwards comes from it and not from the
    // boot.
    engine::Audio::Silent()->ClearHistory();
    ASSERT_TRUE(game.Do("tap-name buttonStartWave\n"));
    // Searched again after the battle, so this relies on History() giving a live reference and not
    // a copy.
    const auto& played = engine::Audio::Silent()->History();
    EXPECT_NE(std::find(played.begin(), played.end(), "ui_click"), played.end());
    nlohmann::json d = game.Dump();
    // No tower is built, so the mission is left to be lost. The cap of 200 waits keeps a battle
    // that never ends from hanging the test, and the assertion after the loop tells the two exits
    // apart.
    for (int i = 0; i < 200 && !d["mission"]["gameOver"].get<bool>(); ++i) {
        ASSERT_TRUE(game.Do("wait 1\n"));
        d = game.Dump();
    }
    ASSERT_TRUE(d["mission"]["gameOver"].get<bool>());
    EXPECT_GE(engine::Device::VibrationCount(), d["mission"]["totalHealth"].get<int>());
    EXPECT_NE(std::find(played.begin(), played.end(), "enemy_arrive"), played.end());
    ASSERT_TRUE(game.Do("wait 1.2\n"));
    EXPECT_EQ(game.Dump()["audio"]["musicVolume"], 0);
    ASSERT_TRUE(game.Do("tap-name endGameBoard/ButtonReplay\nwait 2\n"));
    nlohmann::json a = game.Dump()["audio"];
    EXPECT_EQ(a["musicVolume"], 1);
    EXPECT_EQ(a["musicPlaying"], "bgm_battle_1");
}

}  // namespace
