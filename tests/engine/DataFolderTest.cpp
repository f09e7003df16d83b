/*
 * Checks where the data folder is placed and which file names are accepted inside it. The
 * placement test runs a table of environments through ScopedEnv and SetOverride, with each
 * expected folder inside a scratch folder. The name test uses the temporary folder as the data
 * folder directly.
 */
#include "engine/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "support/TempDataFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string before the change below, because setenv and
        // unsetenv may invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the scope; the callers here pass
    // literals.
    const char* name_;
    // Empty when the variable was not set, so the destructor unsets it again instead of leaving it
    // set to "".
    std::optional<std::string> old_;
};

TEST(DataFolder, OverrideThenXdgThenHome) {
    cktest::TempDataFolder scratch;
    const std::string xdg = scratch.File("xdg").string();
    const std::string home = scratch.File("home").string();
    struct Case {
        const char* overrideDir;
        // nullptr unsets the variable while "" sets it to nothing. Both fall through to HOME, as
        // does a relative path.
        const char* xdgValue;
        const char* homeValue;
        fs::path expected;
    };
    const Case cases[] = {
        {"", xdg.c_str(), home.c_str(), scratch.File("xdg") / "cloudkeep"},
        {"", nullptr, home.c_str(), scratch.File("home") / ".local/share/cloudkeep"},
        {"", "", home.c_str(), scratch.File("home") / ".local/share/cloudkeep"},
        {"", "relative/dir", home.c_str(), scratch.File("home") / ".local/share/cloudkeep"},
        {"chosen", xdg.c_str(), home.c_str(), scratch.File("chosen")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.string());
        ScopedEnv xdgEnv("XDG_DATA_HOME", c.xdgValue);
        ScopedEnv homeEnv("HOME", c.homeValue);
        DataFolder::SetOverride(*c.overrideDir ? scratch.File(c.overrideDir) : fs::path());
        EXPECT_EQ(DataFolder::Path(), c.expected);
        EXPECT_TRUE(fs::is_directory(c.expected));  // made on demand
    }
}

TEST(DataFolder, ResolvesPlainNamesOnly) {
    cktest::TempDataFolder folder;
    EXPECT_EQ(DataFolder::ResolveFile("mission.txt"), folder.File("mission.txt"));
    EXPECT_EQ(DataFolder::ResolveFile(".hidden"), folder.File(".hidden"));
    // The rule is stricter than blocking path traversal: "x..y" is refused too, and a backslash
    // counts as a separator on this platform as well.
    for (const char* bad : {"", ".", "..", "../x", "a/b", "/etc/passwd", "a\\b", "x..y"}) {
        EXPECT_FALSE(DataFolder::ResolveFile(bad)) << bad;
    }
}

}  // namespace
}  // namespace engine
