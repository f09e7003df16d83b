/*
 * Boots the game without a window and plays it through script text, reading its state back as
 * JSON. Construction clears the process-wide state, installs the content and boots; each command
 * then goes through the runner, whose callback ticks the game.
 */
#include "support/ScriptedGame.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/core/ContentWiring.h"
#include "data/GameData.h"
#include "engine/Audio.h"
#include "engine/Input.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "foundation/Config.h"
#include "progress/UserData.h"

namespace cktest {

namespace {
// A new process as far as the game can tell: no record, mission or settings in memory.
void ForgetProcessState() {
    Data::UserData::ResetInstance();
    Data::GameData::ResetInstance();
    Config::ResetInstance();
    engine::AudioMixer::Reset();
}
}  // namespace

ScriptedGame::ScriptedGame(uint64_t seed, int mission) {
    ForgetProcessState();
    engine::World::Reset();
    engine::Templates::ForgetBuilt();
    engine::Input::Reset();
    app::InstallContent();
    app::Options o;
    o.headless = true;
    o.seed = seed;
    if (mission > 0) o.mission = mission;
    game_ = std::make_unique<app::Game>(platform_, o);
    booted_ = game_->Boot();
    runner_ = std::make_unique<app::ScriptRunner>(
        platform_, [this] { game_->Tick(); }, out_);
}

ScriptedGame::~ScriptedGame() {
    // The runner's callback ticks the game, so the runner goes first; the world is reset only once
    // the game is gone.
    runner_.reset();
    game_.reset();
    engine::World::Reset();
    engine::Templates::ForgetBuilt();
    ForgetProcessState();  // what this game won or bought stays with it
}

bool ScriptedGame::Do(const std::string& script) {
    const int status = runner_->Run(app::ParseScript(script));
    EXPECT_EQ(status, 0) << script;
    return status == 0;
}

nlohmann::json ScriptedGame::Dump() {
    // Emptied first so the buffer holds just this dump, as the parser accepts a single JSON value.
    out_.str("");
    Do("dump\n");
    return nlohmann::json::parse(out_.str());
}

nlohmann::json ScriptedGame::PlayMissionWithArchers() {
    constexpr int kArcherCost = 70;
    std::vector<bool> built(12, false);
    auto build = [&] {
        for (int p : {2, 3, 4, 5, 6, 1, 7, 0, 8}) {
            // Gold is read afresh before each point, so a round stops once money runs out: with
            // 150 and 70 spent per tower, two go up and 10 is left.
            if (Dump()["mission"]["gold"].get<int>() < kArcherCost) return;
            if (built[static_cast<size_t>(p)]) continue;
            Do("tap-name TowerPoint" + std::to_string(p) +
               "\nwait 0.3\ntap-name buildTower1\ntap-name buildTower1\nwait 0.3\n");
            // Marked after one attempt, so later rounds never tap this point again.
            built[static_cast<size_t>(p)] = true;
        }
    };
    build();
    Do("wait 2.5\ntap-name buttonStartWave\n");
    nlohmann::json d = Dump();
    // The cap of 120 rounds ends a mission that never finishes; the caller must check gameOver in
    // the returned dump.
    for (int i = 0; i < 120 && !d["mission"]["gameOver"].get<bool>(); ++i) {
        Do("wait 3\n");
        build();
        d = Dump();
    }
    return d;
}

}  // namespace cktest
