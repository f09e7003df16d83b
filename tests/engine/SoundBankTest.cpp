/*
 * Checks that SoundBank turns the JSON descriptions under Sounds/ into clips and reports those it
 * can't use. Two tests write their own files through SoundFolder and then ask a new SoundBank for
 * them by name without the extension; the last test runs on the game's real sounds. Messages are
 * read back through LogCapture, which has to exist before the Get or CheckAll call whose messages
 * the test examines.
 */
#include "engine/SoundBank.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// An assets folder holding only the sound files a test writes: the shipped ones are hidden so the
// test sees exactly its own. Both roots are restored afterwards.
class SoundFolder {
public:
    // The built-in root is saved before it is replaced, because the destructor puts it back. It
    // then points at an existing but empty folder, so sounds can come from the overlay alone.
    SoundFolder() : builtIn_(Resources::BuiltInRoot()) {
        path_ = fs::temp_directory_path() / ("ck_sounds_" + std::to_string(std::random_device{}()));
        fs::create_directories(path_ / "Sounds");
        fs::create_directories(path_ / "empty");
        Resources::SetBuiltInRoot(path_ / "empty");
        Resources::SetOverlay(path_);
    }
    // The roots are switched back before the folder is deleted, so Resources does not point at a
    // removed directory. Passing an error_code keeps a failed delete from throwing out of the
    // destructor.
    ~SoundFolder() {
        Resources::SetOverlay({});
        Resources::SetBuiltInRoot(builtIn_);
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    // A copy would delete the folder and reset the roots a second time, while the first object
    // still needs them.
    SoundFolder(const SoundFolder&) = delete;
    SoundFolder& operator=(const SoundFolder&) = delete;
    // The temporary stream is closed at the end of the statement, so the file is complete on disk
    // when Write returns.
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(path_ / "Sounds" / name) << text;
    }

private:
    fs::path path_;
    fs::path builtIn_;
};

// The comment line is part of the data: strict JSON has no comments, so this text also proves that
// the loader accepts them.
constexpr const char* kBlip = R"({
    // comments are allowed in hand-written sound files
    "type": "effect", "layers": [{"freq": 660, "envelope": {"attack": 0.005, "decay": 0.1, "sustain": 0}}]
})";

TEST(SoundBank, BrokenDescriptionsAreLoggedByFileAndHaveNoClip) {
    struct Case {
        const char* file;
        const char* text;
        const char* problem;
    } cases[] = {
        {"zz_not_json.json", "{\"type\": \"effect\", ", "not valid JSON"},
        {"zz_no_freq.json", R"({"type": "effect", "layers": [{"wave": "saw"}]})", "missing 'freq'"},
        {"zz_silent.json", R"({"type": "effect", "volume": 0, "layers": [{"freq": 440}]})", "silent"},
        {"zz_clipping.json", R"({"type": "effect", "volume": 3, "layers": [{"freq": 440}]})", "clips"},
    };
    SoundFolder folder;
    folder.Write("zz_blip.json", kBlip);
    for (const Case& c : cases)
        folder.Write(c.file, c.text);

    SoundBank bank;
    LogCapture log;
    EXPECT_NE(bank.Get("zz_blip"), nullptr);
    EXPECT_EQ(bank.Get("zz_not_json"), nullptr);
    EXPECT_EQ(bank.Get("zz_no_freq"), nullptr);
    EXPECT_TRUE(log.Contains("Sounds/zz_not_json.json: not valid JSON"));
    EXPECT_TRUE(log.Contains("Sounds/zz_no_freq.json: layer 1: missing 'freq'"));

    // CheckAll has to find all four broken files, including the silent and the clipping one, which
    // were not asked for by name above.
    std::vector<std::string> problems = bank.CheckAll();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        bool listed = false;
        for (const std::string& p : problems) {
            listed =
                listed || (p.find(c.file) != std::string::npos && p.find(c.problem) != std::string::npos);
        }
        EXPECT_TRUE(listed);
    }
    for (const std::string& p : problems)
        EXPECT_EQ(p.find("zz_blip"), std::string::npos) << p;
}

TEST(SoundBank, ClipsAreMadeOnceAndUnknownNamesReportOnce) {
    SoundFolder folder;
    folder.Write("zz_blip.json", kBlip);
    SoundBank bank;
    const SoundClip* clip = bank.Get("zz_blip");
    ASSERT_NE(clip, nullptr);
    // The same pointer shows that the second call returns the stored clip instead of making
    // another.
    EXPECT_EQ(bank.Get("zz_blip"), clip);
    EXPECT_FALSE(clip->music);

    LogCapture log;
    EXPECT_EQ(bank.Get("zz_missing"), nullptr);
    EXPECT_EQ(bank.Get("zz_missing"), nullptr);
    // Both calls return null but one error is logged, so a missing sound that is asked for
    // repeatedly does not flood the log.
    EXPECT_EQ(log.ErrorCount(), 1u);
    EXPECT_TRUE(log.Contains("zz_missing"));
}

// The game's own sounds: all synthesise cleanly, effects stay short and music tracks loop in 20-40 s.
TEST(SoundBank, EveryShippedSoundSynthesises) {
    SoundBank bank;
    LogCapture log;
    std::vector<std::string> problems = bank.CheckAll();
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    std::vector<std::string> names = bank.Names();
    EXPECT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const SoundClip* clip = bank.Get(name);
        ASSERT_NE(clip, nullptr);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: a name is music exactly when it begins with bgm_.
        EXPECT_EQ(clip->music, name.rfind("bgm_", 0) == 0);
        if (clip->music) {
            EXPECT_GE(clip->seconds, 20.0f);
            EXPECT_LE(clip->seconds, 40.0f);
        } else {
            EXPECT_GE(clip->seconds, 0.05f);
            EXPECT_LE(clip->seconds, 1.5f);
        }
    }
    EXPECT_EQ(log.ErrorCount(), 0u);
}

}  // namespace
}  // namespace engine
