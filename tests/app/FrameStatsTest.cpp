#include "app/core/FrameStats.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/core/ContentWiring.h"
#include "app/core/Game.h"
#include "app/core/Options.h"
#include "app/core/Platform.h"
#include "data/GameData.h"
#include "engine/Input.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "foundation/Config.h"
#include "progress/UserData.h"
#include "support/TempDataFolder.h"

namespace app {
namespace {

TEST(FrameStats, PercentilesWorstAndFramesOverBudget) {
    FrameStats s;
    EXPECT_EQ(s.PercentileMs(99), 0);  // nothing recorded yet
    // 100 frames: 1, 2, ..., 100 ms.
    for (int i = 1; i <= 100; ++i)
        s.AddFrame(i);
    struct Case {
        double p, ms;
    } cases[] = {{50, 50}, {95, 95}, {99, 99}, {100, 100}, {0.5, 1}};
    for (const Case& c : cases) {
        // Read as the upper edge of the frame's bucket: at most one bucket above.
        EXPECT_GE(s.PercentileMs(c.p), c.ms) << c.p;
        EXPECT_LE(s.PercentileMs(c.p), c.ms + FrameStats::kBucketMs + 1e-9) << c.p;
    }
    EXPECT_EQ(s.Frames(), 100u);
    EXPECT_EQ(s.FramesOverBudget(), 84u);  // 17 ms and up
    EXPECT_DOUBLE_EQ(s.WorstMs(), 100);
}

TEST(FrameStats, LongAndOddFramesAreKept) {
    FrameStats s;
    s.AddFrame(5000);  // past the histogram: the last bucket, the worst exact
    s.AddFrame(-3);    // a clock that stepped back
    s.AddFrame(16.6);
    EXPECT_DOUBLE_EQ(s.WorstMs(), 5000);
    EXPECT_DOUBLE_EQ(s.PercentileMs(100), 5000);
    EXPECT_LE(s.PercentileMs(1), FrameStats::kBucketMs + 1e-9);
    EXPECT_EQ(s.FramesOverBudget(), 1u);
}

TEST(FrameStats, PrintsOneNamedLinePerFigure) {
    FrameStats s;
    s.AddFrame(4);
    std::ostringstream before;
    s.Print(before);
    EXPECT_NE(before.str().find("stats start_to_menu_ms none\n"), std::string::npos);
    s.MarkMenuInteractive(321.4);
    s.MarkMenuInteractive(999);  // only the first time counts
    std::ostringstream out;
    s.Print(out);
    EXPECT_EQ(out.str(),
              "stats frames 1\n"
              "stats frame_p50_ms 4.00\n"
              "stats frame_p95_ms 4.00\n"
              "stats frame_p99_ms 4.00\n"
              "stats frame_worst_ms 4.00\n"
              "stats frames_over_16.7ms 0\n"
              "stats start_to_menu_ms 321\n");
}

// The whole game with --stats: a headless run that opens on the main menu reports its frames and
// when the menu took taps.
TEST(FrameStats, GameRunPrintsThemAtExit) {
    ParseResult parsed = ParseOptions({"--headless", "--stats", "--ticks", "5", "--seed", "3"});
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    ASSERT_TRUE(parsed.options.stats);
    cktest::TempDataFolder data;
    Data::UserData::ResetInstance();
    Data::GameData::ResetInstance();
    Config::ResetInstance();
    engine::World::Reset();
    engine::Templates::ForgetBuilt();
    engine::Input::Reset();
    InstallContent();
    HeadlessPlatform platform;
    std::ostringstream out;
    {
        Game game(platform, parsed.options);
        ASSERT_TRUE(game.Boot());
        EXPECT_EQ(game.Run(out), 0);
    }
    const std::string text = out.str();
    EXPECT_NE(text.find("stats frames 5\n"), std::string::npos) << text;
    EXPECT_NE(text.find("stats frame_p99_ms "), std::string::npos) << text;
    const size_t menu = text.find("stats start_to_menu_ms ");
    ASSERT_NE(menu, std::string::npos) << text;
    EXPECT_NE(text.compare(menu, 28, "stats start_to_menu_ms none"), 0) << text;
    engine::World::Reset();
    engine::Templates::ForgetBuilt();
    Data::UserData::ResetInstance();
    Data::GameData::ResetInstance();
    Config::ResetInstance();
}

}  // namespace
}  // namespace app
