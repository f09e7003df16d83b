/*
 * Tests the automation script from text to effect, and the command-line options beside it.
 * ParseScript turns text into a list of commands or an error; ScriptRunner carries the commands
 * out, calling the given tick function and writing dumps to a stream. The runner tests start from
 * a scene with nothing but a camera and judge by the return code, the stream, the log and the
 * input state. ParseOptions gets one good set of flags and a row of bad ones.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/core/Options.h"
#include "app/core/Platform.h"
#include "app/core/ScriptRunner.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "support/EngineFixture.h"

namespace app {
namespace {

TEST(ParseScript, AcceptsEveryCommandAndComments) {
    ParsedScript s = ParseScript(
        "# a comment\n"
        "wait 0.5\nticks 3\nscene Gameplay 4\ntap 10 20\ntap-world 1.5 -2\ntap-name popup/ButtonOk\n"
        "press 1 2\nmove 3 4\nrelease\npinch 100 100 50 200\nkey back\ndump  # trailing\n"
        "screenshot out.png\nquit\n");
    ASSERT_TRUE(s.error.empty()) << s.error;
    // The comment line adds no command and the trailing comment is cut from dump, which leaves
    // fourteen. Counting from 0, scene is command 2 and tap-name is command 5.
    ASSERT_EQ(s.commands.size(), 14u);
    EXPECT_EQ(s.commands[2].kind, ScriptCommand::Kind::Scene);
    EXPECT_EQ(s.commands[2].mapId, 4);
    EXPECT_EQ(s.commands[5].text, "popup/ButtonOk");
}

TEST(ParseScript, RejectsBadLinesWithTheirNumber) {
    struct Case {
        const char* text;
        const char* why;
    } cases[] = {
        {"wait\n", "line 1"},
        {"dump\nfly 1 2\n", "line 2: unknown command fly"},
        {"tap 1\n", "line 1"},
        {"tap x y\n", "not a number"},
        {"ticks 1.5\n", "whole"},
        {"key home\n", "key back"},
        {"scene A 20\n", "0-19"},
        {"wait -1\n", "zero or more"},
        {"wait 1e9\n", "at most 86400 seconds"},
        {"wait 35791395\n", "at most"},
        {"ticks 3e9\n", "at most 5184000"},
    };
    // The limits agree at 60 ticks a second: 86400 seconds are 5184000 ticks. 35791395 seconds
    // would be 2147483700 ticks, just past the 2147483647 that a signed 32-bit integer holds.
    for (const Case& c : cases) {
        ParsedScript s = ParseScript(c.text);
        EXPECT_NE(s.error.find(c.why), std::string::npos) << c.text << " gave " << s.error;
        // One bad line empties the whole list: in the second case the valid dump ahead of fly is
        // dropped too.
        EXPECT_TRUE(s.commands.empty());
    }
}

class ScriptRunnerTest : public testing_support::EngineTest {
protected:
    HeadlessPlatform platform;
    std::ostringstream out;
    void SetUp() override {
        EngineTest::SetUp();
        engine::Input::Reset();
        world().RegisterScene("Empty", [] {
            engine::GameObject* cam = engine::World::Get().CreateObject("cam");
            cam->AddComponent<engine::Camera>();
        });
        world().LoadScene("Empty");
    }
    // Each call makes a new runner, but the world and out carry over, so several runs in one test
    // add to the same output.
    int Run(const char* text) {
        ScriptRunner r(
            platform, [] { engine::World::Get().Tick(); }, out);
        return r.Run(ParseScript(text));
    }
};

TEST_F(ScriptRunnerTest, WaitAdvancesWholeTicksAndDumpPrintsOneJsonLine) {
    EXPECT_EQ(Run("wait 0.5\nticks 4\ndump\n"), 0);
    auto j = nlohmann::json::parse(out.str());
    // Half a second is 30 ticks, and 4 more make 34.
    EXPECT_EQ(j["tick"], 34);
    EXPECT_EQ(j["scene"], "Empty");
    EXPECT_EQ(j["timeScale"], 1.0);
}

TEST_F(ScriptRunnerTest, TapPressesAndReleasesOverTwoTicks) {
    class Watch : public engine::ComponentT<Watch> {
    public:
        CK_CLASS_NAME(Watch);
        std::vector<std::string> seen;
        void Update() override {
            if (engine::Input::GetMouseButtonDown()) seen.push_back("down");
            if (engine::Input::GetMouseButtonUp()) seen.push_back("up");
        }
    };
    auto* w = world().CreateObject("w")->AddComponent<Watch>();
    EXPECT_EQ(Run("ticks 1\ntap 300 400\n"), 0);
    // The list must hold one of each: a second "down" would mean the press was reported again on a
    // later tick.
    EXPECT_EQ(w->seen, (std::vector<std::string>{"down", "up"}));
    EXPECT_EQ(engine::Input::mousePosition(), engine::Vec2(300, 400));
}

TEST_F(ScriptRunnerTest, TapNameMissingOrOffScreenIsAScriptError) {
    engine::LogCapture log;
    EXPECT_EQ(Run("tap-name Nowhere\ndump\n"), ScriptRunner::kScriptError);
    EXPECT_TRUE(log.Contains("Nowhere"));
    EXPECT_TRUE(out.str().empty());  // stopped before the dump
    // This object exists, so the lookup succeeds and it is the position, 1000 units to the side,
    // that fails the tap.
    world().CreateObject("FarAway")->localPosition = {1000, 0, 0};
    EXPECT_EQ(Run("tap-name FarAway\n"), ScriptRunner::kScriptError);
    EXPECT_TRUE(log.Contains("off the screen"));
    // The exploring form goes on past both.
    EXPECT_EQ(Run("tap-name-if Nowhere\ntap-name-if FarAway\ndump\n"), 0);
    // This output can only come from the last script: the first run wrote nothing and the second
    // has no dump.
    EXPECT_FALSE(out.str().empty());
}

TEST_F(ScriptRunnerTest, UnknownSceneAndHeadlessScreenshot) {
    engine::LogCapture log;
    EXPECT_EQ(Run("screenshot /tmp/never.png\ndump\n"), 0);  // headless: an error line, then on
    EXPECT_TRUE(log.Contains("headless"));
    // An unregistered scene stops the script with an error, while the headless screenshot above
    // only logs one.
    EXPECT_EQ(Run("scene Nope\n"), ScriptRunner::kScriptError);
}

TEST(ParseOptions, FlagsAndErrors) {
    ParseResult r =
        ParseOptions({"-r", "800x600", "--seed", "7", "--headless", "--mission", "3", "--nosound"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(r.options.width, 800);
    EXPECT_EQ(r.options.height, 600);
    EXPECT_EQ(r.options.seed, 7u);
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.mission, 3);
    EXPECT_TRUE(r.options.noSound);
    // Each row must fail by itself: among them a mission out of range, a flag with its value left
    // off, an unknown flag, a well-formed size that is still refused (10x10), and a tick count
    // above the signed 32-bit range.
    for (auto bad : std::vector<std::vector<std::string>>{{"--mission", "11"},
                                                          {"-r", "big"},
                                                          {"--seed"},
                                                          {"--frobnicate"},
                                                          {"-r", "10x10"},
                                                          {"--ticks", "3000000000"},
                                                          {"--data-dir", ""},
                                                          {"--assets", ""}}) {
        EXPECT_FALSE(ParseOptions(bad).error.empty()) << bad[0];
    }
}

}  // namespace
}  // namespace app
