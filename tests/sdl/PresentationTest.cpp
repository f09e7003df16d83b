#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/TempDataFolder.h"

// These tests run the real executable: windowed under Xvfb for pictures and sound, headless for
// the automation commands.
namespace {

namespace fs = std::filesystem;

struct RunResult {
    int status = -1;
    std::string out;
};

class PresentationTest : public ::testing::Test {
protected:
    // A folder of this test's own (made fresh, removed afterwards), so parallel runs never share it.
    cktest::TempDataFolder scratch;
    fs::path dir = scratch.Path();
    void SetUp() override { fs::create_directories(dir / "data"); }

    fs::path Script(const std::string& text) {
        fs::path p = dir / "script.txt";
        std::ofstream(p) << text;
        return p;
    }
    // env: extra VAR=value words; windowed runs go through xvfb-run.
    RunResult Run(const std::string& args, bool windowed, const std::string& env = "") {
        std::string cmd = env + " ";
        // The display and sound libraries leave a few allocations behind at exit (D-Bus, unloaded
        // GL drivers); leak checks of the game's own code run in the headless runs.
        if (windowed)
            cmd += "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 xvfb-run -a -s '-screen 0 1600x900x24' ";
        cmd += std::string("'") + CK_EXE + "' --data-dir '" + (dir / "data").string() + "' " + args +
               " 2>/dev/null";
        RunResult r;
        FILE* p = popen(cmd.c_str(), "r");
        if (!p) return r;
        std::array<char, 4096> buf{};
        size_t n;
        while ((n = fread(buf.data(), 1, buf.size(), p)) > 0)
            r.out.append(buf.data(), n);
        int st = pclose(p);
        r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        return r;
    }
};

struct Rgb {
    int r, g, b;
};

Rgb PixelAt(SDL_Surface* s, int x, int y) {
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    auto* px = static_cast<Uint8*>(c->pixels) + y * c->pitch + x * 4;
    Rgb out{px[0], px[1], px[2]};
    SDL_FreeSurface(c);
    return out;
}

bool Near(Rgb a, Rgb b, int tol = 24) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

TEST_F(PresentationTest, DemoSceneIsDrawnInAWindow) {
    fs::path shot = dir / "shot.png";
    RunResult r = Run("-r 1280x720 --nosound --scene Demo --script '" +
                          Script("wait 0.5\nscreenshot " + shot.string() + "\n").string() + "'",
                      true);
    ASSERT_EQ(r.status, 0);
    SDL_Surface* s = IMG_Load(shot.c_str());
    ASSERT_NE(s, nullptr) << IMG_GetError();
    EXPECT_EQ(s->w, 1280);
    EXPECT_EQ(s->h, 720);
    // Background, the button's green, the star's gold, and the coin drawn in front of the star
    // where they overlap (smaller z in front) where the two overlap.
    EXPECT_TRUE(Near(PixelAt(s, 40, 400), {0x27, 0x43, 0x5e}));
    EXPECT_TRUE(Near(PixelAt(s, 560, 575), {0x3f, 0x9b, 0x4b}));
    Rgb star = PixelAt(s, 300, 265);
    EXPECT_GT(star.r, 200);
    EXPECT_GT(star.g, 150);
    EXPECT_LT(star.b, 120);
    // Where the coin overlaps the star, the coin (smaller z, tinted) is in front.
    Rgb overlap = PixelAt(s, 338, 275);
    EXPECT_GT(overlap.g, overlap.r);
    // A text pixel: somewhere in the title's first word there is near-white ink.
    bool ink = false;
    for (int x = 220; x < 460 && !ink; ++x) {
        for (int y = 40; y < 80 && !ink; ++y)
            ink = Near(PixelAt(s, x, y), {255, 255, 255}, 30);
    }
    EXPECT_TRUE(ink);
    SDL_FreeSurface(s);
}

TEST_F(PresentationTest, APlayedEffectReachesTheSoundDeviceAndSilenceStaysSilent) {
    auto samplesAfterTap = [&](const std::string& flags) {
        fs::path raw = dir / "audio.raw";
        fs::remove(raw);
        RunResult r = Run("-r 1280x720 " + flags + " --scene Demo --script '" +
                              Script("wait 0.2\ntap-name DemoButton\nwait 0.6\n").string() + "'",
                          true, "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='" + raw.string() + "'");
        EXPECT_EQ(r.status, 0);
        std::ifstream in(raw, std::ios::binary);
        std::vector<int16_t> samples;
        int16_t v;
        while (in.read(reinterpret_cast<char*>(&v), sizeof v))
            samples.push_back(v);
        int peak = 0;
        for (int16_t x : samples)
            peak = std::max(peak, std::abs(static_cast<int>(x)));
        return std::pair<size_t, int>(samples.size(), peak);
    };
    auto [count, peak] = samplesAfterTap("--nomusic");
    EXPECT_GT(count, 0u);
    EXPECT_GT(peak, 1000);
    auto [silentCount, silentPeak] = samplesAfterTap("--nosound --nomusic");
    EXPECT_GT(silentCount, 0u);
    EXPECT_EQ(silentPeak, 0);
}

TEST_F(PresentationTest, TheMenuMusicIsHeardAndTheMusicSwitchSilencesItForGood) {
    // Effects are muted by flag, so whatever reaches the device is the music. Each run keeps the
    // same data folder, as a player's restarts do.
    auto run = [&](const std::string& script) {
        fs::path raw = dir / "music.raw";
        fs::remove(raw);
        RunResult r = Run("-r 1280x720 --nosound --script '" + Script(script).string() + "'", true,
                          "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='" + raw.string() + "'");
        EXPECT_EQ(r.status, 0);
        std::ifstream in(raw, std::ios::binary);
        std::vector<int16_t> samples;
        int16_t v;
        while (in.read(reinterpret_cast<char*>(&v), sizeof v))
            samples.push_back(v);
        return samples;
    };
    auto peak = [](const std::vector<int16_t>& s, size_t from) {
        int p = 0;
        for (size_t i = from; i < s.size(); ++i)
            p = std::max(p, std::abs(static_cast<int>(s[i])));
        return p;
    };
    // Generous waits: the loop is synthesised off the frame path, which a loaded machine slows.
    const std::vector<int16_t> heard = run("wait 5\n");
    EXPECT_GT(peak(heard, 0), 1000);
    // Off on the world map's settings: the last half second (stereo, 44.1 kHz) is silent. A
    // script runs faster than real time and the device records real time, so the wait after the
    // switch is long enough to leave well over half a second of recording behind it.
    const std::vector<int16_t> switched =
        run("wait 1.5\ntap-name ButtonStart\nwait 3\ntap-name ButtonSetting\nwait 0.5\n"
            "tap-name setting/ButtonMusic\nwait 6\n");
    constexpr size_t kHalfSecond = 44100;
    ASSERT_GT(switched.size(), kHalfSecond);
    EXPECT_EQ(peak(switched, switched.size() - kHalfSecond), 0);
    // And the next start of the game stays silent.
    const std::vector<int16_t> restarted = run("wait 3\n");
    EXPECT_GT(restarted.size(), 0u);
    EXPECT_EQ(peak(restarted, 0), 0);
}

TEST_F(PresentationTest, EveryScriptCommandRunsHeadless) {
    RunResult r = Run("--headless --scene Demo --script '" +
                          Script("# every command once\n"
                                 "wait 0.25\nticks 2\ntap 10 10\ntap-world 0 0\n"
                                 "tap-name DemoButton\npress 100 100\nmove 200 150\nrelease\n"
                                 "pinch 1024 576 200 400\nkey back\nscene Demo\n"
                                 "screenshot never.png\ndump\nquit\nwait 100\n")
                              .string() +
                          "'",
                      false);
    EXPECT_EQ(r.status, 0);
    std::istringstream lines(r.out);
    std::string line, last;
    while (std::getline(lines, line)) {
        if (!line.empty()) last = line;
    }
    auto j = nlohmann::json::parse(last);
    EXPECT_EQ(j["scene"], "Demo");
    EXPECT_LT(j["tick"].get<int>(), 100);  // quit stopped the long wait
}

TEST_F(PresentationTest, ScriptErrorsExitWithThree) {
    EXPECT_EQ(Run("--headless --script '" + Script("tap-name NoSuchThing\n").string() + "'", false).status,
              3);
    EXPECT_EQ(Run("--headless --script '" + Script("jump 1 2\n").string() + "'", false).status, 3);
    EXPECT_EQ(Run("--headless --script '" + (dir / "missing.txt").string() + "'", false).status, 3);
    EXPECT_EQ(Run("--bogus-flag", false).status, 2);
    RunResult help = Run("--help", false);
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--script FILE"), std::string::npos);
}

TEST_F(PresentationTest, NonsenseFlagsAndScriptsGetTheirErrorAndStatus) {
    // Each of these once ran nothing (or the wrong thing) and exited 0, or aborted.
    fs::create_directories(dir / "folder");
    struct Case {
        std::string args;
        int status;
    };
    const Case cases[] = {
        {"--headless --script '" + Script("wait 1e9\n").string() + "'", 3},
        {"--headless --script '" + Script("wait 35791395\n").string() + "'", 3},
        {"--headless --script '" + Script("ticks 3e9\n").string() + "'", 3},
        {"--headless --script '" + Script("scene Gameplay 10\n").string() + "'", 3},
        {"--headless --script '" + Script("scene Gameplay 19\n").string() + "'", 3},
        {"--headless --script '" + (dir / "folder").string() + "'", 3},
        {"--headless --script /dev/zero", 3},
        {"--headless --ticks 3000000000", 2},
        {"--headless --ticks 1 --data-dir ''", 2},
        {"--headless --ticks 1 --assets '" + (dir / "missing").string() + "'", 2},
        {"--headless --script ''", 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.args, false).status, c.status) << c.args;
    }
}

}  // namespace
