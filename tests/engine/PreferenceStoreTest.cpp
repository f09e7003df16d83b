/*
 * Checks a store of text values kept in preferences.json in the data folder: what it writes, what
 * it reads back and how it treats a file it can't use. Each test works in a TempDataFolder, calls
 * the static PreferenceStore and often looks at the files directly. Reload makes later reads
 * answer from the file; without it they could be answered from memory and prove nothing about the
 * disk.
 */
#include "engine/PreferenceStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/DataFolder.h"
#include "engine/JsonRecord.h"
#include "engine/Log.h"
#include "support/TempDataFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(PreferenceStore, ValuesPersistAcrossReloads) {
    cktest::TempDataFolder folder;
    EXPECT_FALSE(PreferenceStore::HasKey("user_data"));
    EXPECT_EQ(PreferenceStore::GetString("user_data", "none"), "none");

    // The value is itself JSON, so its quotes have to be escaped in the file and come back
    // unchanged.
    const std::string record = R"({"upgradeData":[0,0,0,0,0],"gem":100})";
    EXPECT_TRUE(PreferenceStore::SetString("user_data", record));
    EXPECT_TRUE(PreferenceStore::SetString("config", "Việt"));
    EXPECT_TRUE(folder.Exists("preferences.json"));  // written at once, no save point

    PreferenceStore::Reload();
    EXPECT_EQ(PreferenceStore::GetString("user_data"), record);
    EXPECT_EQ(PreferenceStore::GetString("config"), "Việt");

    EXPECT_TRUE(PreferenceStore::DeleteKey("config"));
    PreferenceStore::Reload();
    EXPECT_FALSE(PreferenceStore::HasKey("config"));
    EXPECT_TRUE(PreferenceStore::HasKey("user_data"));
    // The writes leave nothing else behind, neither a temporary file nor a damaged copy.
    EXPECT_EQ(folder.Listing(), "preferences.json");
}

TEST(PreferenceStore, FollowsTheDataFolder) {
    cktest::TempDataFolder first;
    PreferenceStore::SetString("k", "first");
    {
        cktest::TempDataFolder second;
        // The store still held the first folder's values a moment ago, so a change of folder has
        // to make it load again.
        EXPECT_FALSE(PreferenceStore::HasKey("k"));
        PreferenceStore::SetString("k", "second");
    }
    // The inner folder's scope is over, so the first one is set again by hand; its own value was
    // not touched by the write made elsewhere.
    DataFolder::SetOverride(first.Path());
    EXPECT_EQ(PreferenceStore::GetString("k"), "first");
}

TEST(PreferenceStore, DamagedFileStartsEmptyAndIsKeptAsideBeforeTheNextWrite) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* survivingKey;  // a text entry that a partly bad object still keeps
    };
    const Case cases[] = {
        {"empty file", "", nullptr},
        {"truncated", R"({"user_data":"{\"gem\":1)", nullptr},
        {"not JSON", "garbage\n", nullptr},
        {"array", R"(["a","b"])", nullptr},
        {"string", R"("text")", nullptr},
        {"not UTF-8", "{\"k\":\"\xff\xfe\"}", nullptr},
        {"entry not text", R"({"bad":5,"good":"yes"})", "good"},
        {"number beyond a double", R"({"bad":1e309})", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cktest::TempDataFolder folder;
        folder.Write("preferences.json", c.bytes);
        // The capture has to exist before Reload, which is where the damage is found and logged.
        LogCapture log;
        PreferenceStore::Reload();
        EXPECT_TRUE(log.Contains("preference store damaged"));
        EXPECT_TRUE(log.Contains(folder.File("preferences.json").string()));
        EXPECT_FALSE(PreferenceStore::HasKey("bad"));
        EXPECT_FALSE(PreferenceStore::HasKey("k"));
        // One entry that isn't text makes the whole file count as damaged, yet the text entries
        // beside it are still loaded.
        if (c.survivingKey != nullptr) {
            EXPECT_EQ(PreferenceStore::GetString(c.survivingKey), "yes");
        }
        EXPECT_EQ(folder.Read("preferences.json"), c.bytes);  // reading alone changes nothing

        ASSERT_TRUE(PreferenceStore::SetString("new", "value"));
        // The write replaces preferences.json, so the damaged bytes must be moved aside first or
        // they would be lost.
        EXPECT_EQ(folder.Read("preferences.json.damaged"), c.bytes);
        PreferenceStore::Reload();
        EXPECT_EQ(PreferenceStore::GetString("new"), "value");
        // Kept aside once: the next write replaces the good file only.
        ASSERT_TRUE(PreferenceStore::SetString("new", "again"));
        EXPECT_EQ(folder.Read("preferences.json.damaged"), c.bytes);
    }
}

TEST(PreferenceStore, ASecondDamageKeepsItsOwnCopyBesideTheFirst) {
    // A second damaged store once replaced the first copy, and its 9,999 gems with it.
    cktest::TempDataFolder folder;
    const std::string first = R"({"user_data":"{\"gem\":9999)";
    const std::string second = "garbage";
    // Each round puts a damaged file in place and then writes. The second round finds the name
    // .damaged taken and has to go on to .damaged.2.
    for (const std::string& bytes : {first, second}) {
        folder.Write("preferences.json", bytes);
        PreferenceStore::Reload();
        ASSERT_TRUE(PreferenceStore::SetString("k", "v"));
    }
    EXPECT_EQ(folder.Read("preferences.json.damaged"), first);
    EXPECT_EQ(folder.Read("preferences.json.damaged.2"), second);
}

TEST(PreferenceStore, UnreadableFileIsDamagedToo) {
    cktest::TempDataFolder folder;
    // A folder that has something in it can be neither read as a file nor replaced by one, so it
    // must be moved aside before a write can succeed.
    fs::create_directories(folder.File("preferences.json") / "x");
    LogCapture log;
    // No Reload is needed: this first access in the new folder loads the store and logs the
    // damage.
    EXPECT_FALSE(PreferenceStore::HasKey("a"));
    EXPECT_TRUE(log.Contains("preference store damaged"));
    EXPECT_TRUE(PreferenceStore::SetString("a", "b"));
    EXPECT_TRUE(fs::is_directory(folder.File("preferences.json.damaged") / "x"));
    PreferenceStore::Reload();
    EXPECT_EQ(PreferenceStore::GetString("a"), "b");
}

TEST(PreferenceStore, FailedWriteKeepsTheValueInMemory) {
    cktest::TempDataFolder folder;
    folder.Write("file", "");
    DataFolder::SetOverride(folder.File("file") / "sub");  // cannot become a folder
    LogCapture log;
    // False speaks only of the disk here, as the value is still taken into memory. Text that isn't
    // UTF-8 also gives false, but then the key is not stored at all.
    EXPECT_FALSE(PreferenceStore::SetString("gem", "5"));
    EXPECT_GE(log.ErrorCount(), 1u);
    EXPECT_EQ(PreferenceStore::GetString("gem"), "5");
}

TEST(PreferenceStore, RefusesTextThatIsNotUtf8AndStaysWritable) {
    cktest::TempDataFolder folder;
    LogCapture log;
    // The byte C3 opens a two-byte UTF-8 sequence that is never finished. JSON text has to be
    // UTF-8, so it is refused both as a value and as a key, with one error logged each time, and
    // later writes still work.
    EXPECT_FALSE(PreferenceStore::SetString("k", "\xc3"));
    EXPECT_FALSE(PreferenceStore::SetString("\xc3", "v"));
    EXPECT_EQ(log.ErrorCount(), 2u);
    EXPECT_FALSE(PreferenceStore::HasKey("k"));
    EXPECT_TRUE(PreferenceStore::SetString("k", "v"));
    PreferenceStore::Reload();
    EXPECT_EQ(PreferenceStore::GetString("k"), "v");
}

TEST(PreferenceStore, FileIsOneJsonObjectOfStrings) {
    cktest::TempDataFolder folder;
    PreferenceStore::SetString("b", "2");
    PreferenceStore::SetString("a", "{\"x\":1}");
    auto parsed = JsonRecord::Parse(folder.Read("preferences.json"));
    ASSERT_TRUE(parsed);
    // Entries keep the order in which they were set, b before a, and a value that looks like JSON
    // stays a string.
    EXPECT_EQ(JsonRecord::Dump(*parsed), R"({"b":"2","a":"{\"x\":1}"})");
}

}  // namespace
}  // namespace engine
