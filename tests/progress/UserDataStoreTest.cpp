/*
 * Checks how the store turns files and preference entries into a record and back, above all when
 * they are absent, damaged or unreadable. Missions and items live in text files, with a count line
 * followed by values that end in @, while upgrades, gems and switches are JSON entries in the
 * preference store. Each test prepares a temporary folder, calls the reads, and then compares the
 * memory, the stored text and the number of logged errors. An absent store is filled with defaults
 * silently, a damaged one is repaired, logged and rewritten, and one that cannot be read leaves
 * memory and disk unchanged.
 */
#include "progress/UserDataStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "progress/SaveFormat.h"
#include "support/TempDataFolder.h"

namespace Data {
namespace {

namespace fs = std::filesystem;
using S = MissionState;

std::string Repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// These reads can also write: a missing or damaged store is created or repaired on the way. The
// config is left out because it has its own record and returns whether an entry was usable.
void ReadAll(UserData& user) {
    UserDataStore::ReadUserData(user);
    UserDataStore::ReadMissionData(user);
    UserDataStore::ReadItemData(user);
}

TEST(UserDataStore, FirstRunWritesTheDefaults) {
    cktest::TempDataFolder folder;
    engine::LogCapture log;
    UserData user;
    ReadAll(user);
    ConfigRecord config;
    // False tells the caller that there is no stored entry, so the caller has to choose the
    // switches.
    EXPECT_FALSE(UserDataStore::ReadConfigData(config));

    EXPECT_EQ(user.Gem(), 100);
    EXPECT_EQ(user.GetMissionPassed(), 1);
    EXPECT_EQ(user.UserItemData.quantityOfItem, std::vector<int32_t>(5, 2));
    EXPECT_EQ(engine::PreferenceStore::GetString("user_data"), R"({"upgradeData":[0,0,0,0,0],"gem":100})");
    // The first-run text has no @ after its last value, unlike the text that WriteMissionData
    // produces, so the reader has to accept both endings.
    EXPECT_EQ(folder.Read("mission.txt"), "20\n0" + Repeat("@-1", 19));
    EXPECT_EQ(folder.Read("item.txt"), "5\n2@2@2@2@2@");
    EXPECT_EQ(log.ErrorCount(), 0u);
}

TEST(UserDataStore, ReadsBackWhatWasWritten) {
    cktest::TempDataFolder folder;
    {
        UserData user;
        ReadAll(user);
        user.gem = 345;
        user.upgradeData = {1, 2, 0, 0, 3};
        // Assigned directly, without the reachability checks of SetMissionState. The states still
        // form a valid run: two missions won, the third unlocked.
        user.UserDataMission.Data[0] = S::ThreeStar;
        user.UserDataMission.Data[1] = S::OneStar;
        user.UserDataMission.Data[2] = S::Zero;
        user.UserItemData.quantityOfItem = {0, 1, 7, 2, 40};
        UserDataStore::WriteUserData(user);
        UserDataStore::WriteMissionData(user);
        UserDataStore::WriteItemData(user);
        UserDataStore::WriteConfigData({false, true});
    }
    EXPECT_EQ(folder.Read("mission.txt"), "20\n3@1@0@" + Repeat("-1@", 17));
    EXPECT_EQ(folder.Read("item.txt"), "5\n0@1@7@2@40@");

    engine::PreferenceStore::Reload();  // as a new run would
    UserData user;
    engine::LogCapture log;
    ReadAll(user);
    ConfigRecord config;
    EXPECT_TRUE(UserDataStore::ReadConfigData(config));
    EXPECT_EQ(user.Gem(), 345);
    EXPECT_EQ(user.upgradeData, (std::array<int32_t, 5>{1, 2, 0, 0, 3}));
    EXPECT_EQ(user.GetMissionState(0), S::ThreeStar);
    EXPECT_EQ(user.GetMissionState(2), S::Zero);
    // Missions 0 and 1 are won and mission 2 is unlocked, so the unlocked run is 3 long.
    EXPECT_EQ(user.GetMissionPassed(), 3);
    EXPECT_EQ(user.UserItemData.quantityOfItem, (std::vector<int32_t>{0, 1, 7, 2, 40}));
    EXPECT_FALSE(config.isSoundOn);
    EXPECT_TRUE(config.isMusicOn);
    EXPECT_EQ(log.ErrorCount(), 0u);
}

TEST(UserDataStore, DamagedFilesAreRepairedLoggedAndRewritten) {
    struct Case {
        const char* file;
        std::string bytes;
        std::string rewritten;
    };
    // A missing or unreadable mission becomes 0 when the one before it is won and -1 otherwise:
    // after 3@2@ the third mission is unlocked and the other 17 are locked. A missing or negative
    // item quantity becomes the first-run 2, and values beyond the fifth are dropped.
    const Case cases[] = {
        {"mission.txt", "", SaveFormat::MissionText(UserDataMission().Data)},
        {"mission.txt", "20\n3@2@", "20\n3@2@0@" + Repeat("-1@", 17)},  // cut short by a crash elsewhere
        {"mission.txt", "20\n3@oops@1@" + Repeat("-1@", 17), "20\n3@0@1@0@" + Repeat("-1@", 16)},
        {"mission.txt", "7\n3@3@", "20\n3@3@0@" + Repeat("-1@", 17)},
        {"item.txt", "", "5\n2@2@2@2@2@"},
        {"item.txt", "5\n4@4@", "5\n4@4@2@2@2@"},
        {"item.txt", "9\n1@2@3@4@5@6@7@8@9@", "5\n1@2@3@4@5@"},
        {"item.txt", "5\n1@-3@1@1@1@", "5\n1@2@1@1@1@"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.bytes);
        cktest::TempDataFolder folder;
        folder.Write(c.file, c.bytes);
        engine::LogCapture log;
        UserData user;
        UserDataStore::ReadMissionData(user);
        UserDataStore::ReadItemData(user);
        // Only one of the two files exists in each case. Creating the other one is a normal first
        // run that logs nothing, so the single error belongs to the damaged file.
        EXPECT_EQ(log.ErrorCount(), 1u);
        EXPECT_TRUE(log.Contains(folder.File(c.file).string()));
        EXPECT_EQ(folder.Read(c.file), c.rewritten);
        EXPECT_EQ(user.UserDataMission.Data.size(), 20u);
        EXPECT_EQ(user.UserItemData.quantityOfItem.size(), 5u);
    }
}

TEST(UserDataStore, EveryRepairKeepsTheDamagedTextAsideAndSalvagesWhatItCan) {
    cktest::TempDataFolder folder;
    // With the line break lost, the count runs into the first value, yet 3, 3 and 2 are still
    // recovered. Mission 3 follows a won mission and is therefore unlocked in the repaired text.
    const std::string missions = "20x3@3@2@" + Repeat("-1@", 17);  // the line break damaged
    folder.Write("mission.txt", missions);
    // The plain name for a kept copy is already taken, so the new copy must get the suffix .2 and
    // leave the earlier one untouched.
    folder.Write("mission.txt.damaged", "an earlier copy");
    // Two faults in one entry: the list has three levels instead of five, which are filled up with
    // zeros, and the gem value has a fraction, which is cut off.
    engine::PreferenceStore::SetString("user_data", R"({"upgradeData":[2,1,3],"gem":345.7})");
    engine::LogCapture log;
    UserData user;
    UserDataStore::ReadMissionData(user);
    UserDataStore::ReadUserData(user);
    EXPECT_EQ(user.GetMissionState(0), MissionState::ThreeStar);
    EXPECT_EQ(user.GetMissionState(2), MissionState::TwoStar);
    EXPECT_EQ(user.GetMissionState(3), MissionState::Zero);
    EXPECT_EQ(folder.Read("mission.txt"), "20\n3@3@2@0@" + Repeat("-1@", 16));
    EXPECT_EQ(folder.Read("mission.txt.damaged"), "an earlier copy");
    EXPECT_EQ(folder.Read("mission.txt.damaged.2"), missions);
    EXPECT_EQ(engine::PreferenceStore::GetString("user_data"), R"({"upgradeData":[2,1,3,0,0],"gem":345})");
    // The preference store holds many entries in one file, so the damaged entry is kept in a file
    // named after its key.
    EXPECT_EQ(folder.Read("user_data.damaged"), R"({"upgradeData":[2,1,3],"gem":345.7})");
    EXPECT_TRUE(log.Contains("kept as " + folder.File("mission.txt.damaged.2").string()));
    EXPECT_TRUE(log.Contains("the gem value 345.7 was kept as 345"));
}

TEST(UserDataStore, ShortItemListKeepsTheOtherQuantities) {
    cktest::TempDataFolder folder;
    // The count line says 2 and two values follow, so the file agrees with itself and is not
    // damaged. In contrast, a count of 5 with two values is repaired with the first-run quantity.
    folder.Write("item.txt", "2\n5@6@");
    UserData user;
    user.UserItemData.quantityOfItem = {1, 1, 1, 1, 1};
    UserDataStore::ReadItemData(user);
    EXPECT_EQ(user.UserItemData.quantityOfItem, (std::vector<int32_t>{5, 6, 1, 1, 1}));
    EXPECT_EQ(folder.Read("item.txt"), "2\n5@6@");  // readable as it is: not rewritten
}

TEST(UserDataStore, UnreadableFilesLeaveMemoryAndDiskAlone) {
    cktest::TempDataFolder folder;
    // A folder under the file's name exists but cannot be read as text, so it must not be mistaken
    // for a first run. The inner folder shows afterwards that nothing was cleared away to make
    // room.
    fs::create_directories(folder.File("mission.txt") / "keep");
    fs::create_directories(folder.File("item.txt") / "keep");
    UserData user;
    user.UserDataMission.Data[0] = S::TwoStar;
    user.UserItemData.quantityOfItem = {3, 3, 3, 3, 3};
    engine::LogCapture log;
    UserDataStore::ReadMissionData(user);
    UserDataStore::ReadItemData(user);
    EXPECT_EQ(log.ErrorCount(), 2u);
    EXPECT_TRUE(log.Contains(folder.File("mission.txt").string()));
    EXPECT_EQ(user.GetMissionState(0), S::TwoStar);
    EXPECT_EQ(user.UserItemData.quantityOfItem, std::vector<int32_t>(5, 3));
    EXPECT_TRUE(fs::is_directory(folder.File("mission.txt") / "keep"));
}

TEST(UserDataStore, FailedCreationLeavesMemoryAsItWas) {
    cktest::TempDataFolder folder;
    folder.Write("file", "");
    // The parent of this path is a regular file, so neither the folder nor anything in it can be
    // created.
    engine::DataFolder::SetOverride(folder.File("file") / "data");  // can never be a folder
    UserData user;
    engine::LogCapture log;
    UserDataStore::ReadMissionData(user);
    UserDataStore::ReadItemData(user);
    // Only a lower bound is checked, since one failed creation may log more than one error.
    EXPECT_GE(log.ErrorCount(), 2u);
    // The quantities stay at 0 instead of the first-run 2: defaults that could not be stored are
    // not taken into memory.
    EXPECT_EQ(user.UserItemData.quantityOfItem, std::vector<int32_t>(5, 0));
    EXPECT_EQ(user.GetMissionPassed(), 1);
}

TEST(UserDataStore, DamagedEntryIsAFirstRunForThatEntry) {
    cktest::TempDataFolder folder;
    // This text breaks off inside the list and is not valid JSON; the config below is valid JSON
    // but a list where an object is needed. Both count as damaged.
    engine::PreferenceStore::SetString("user_data", R"({"upgradeData":[1,1,)");
    engine::PreferenceStore::SetString("config", "[true]");
    UserData user;
    user.gem = 7;
    engine::LogCapture log;
    UserDataStore::ReadUserData(user);
    ConfigRecord config{false, false};
    EXPECT_FALSE(UserDataStore::ReadConfigData(config));
    EXPECT_EQ(log.ErrorCount(), 2u);
    EXPECT_TRUE(log.Contains("\"user_data\" is damaged"));
    EXPECT_TRUE(log.Contains("\"config\" is damaged"));
    // The 7 gems in memory are replaced by the first-run 100, because nothing of the entry could
    // be used. An entry that merely lacks its gem value keeps the balance instead.
    EXPECT_EQ(user.Gem(), 100);
    EXPECT_EQ(engine::PreferenceStore::GetString("user_data"), R"({"upgradeData":[0,0,0,0,0],"gem":100})");
    EXPECT_FALSE(config.isSoundOn);  // the caller decides the first-run switches
}

TEST(UserDataStore, EntryWithoutGemKeepsTheBalanceAndIgnoresExtraKeys) {
    cktest::TempDataFolder folder;
    engine::PreferenceStore::SetString("user_data", R"({"upgradeData":[2,0,0,0,0],"coins":5})");
    UserData user;
    user.gem = 55;
    engine::LogCapture log;
    UserDataStore::ReadUserData(user);
    EXPECT_EQ(user.Gem(), 55);
    EXPECT_EQ(user.GetLevelOfUpgrade(0), 2);
    // A missing or unknown key is not damage, so nothing is logged.
    EXPECT_EQ(log.ErrorCount(), 0u);
}

TEST(UserDataStore, WrongTypedValueIsLoggedAndTheRepairStored) {
    cktest::TempDataFolder folder;
    engine::PreferenceStore::SetString("user_data", R"({"upgradeData":[2,0,0,0,0],"gem":"lots"})");
    UserData user;
    user.gem = 55;
    engine::LogCapture log;
    UserDataStore::ReadUserData(user);
    EXPECT_EQ(log.ErrorCount(), 1u);
    // Only the value of the wrong type is given up: the balance in memory stands in for it, while
    // the upgrade level 2 is kept from the entry.
    EXPECT_EQ(user.Gem(), 55);
    EXPECT_EQ(engine::PreferenceStore::GetString("user_data"), R"({"upgradeData":[2,0,0,0,0],"gem":55})");
}

TEST(UserDataStore, ClearsTemporariesOfKilledWrites) {
    cktest::TempDataFolder folder;
    folder.Write("mission.txt", SaveFormat::FirstRunMissionText());
    folder.Write("item.txt", "5\n1@1@1@1@1@");
    // Both leftovers are cut short, as a killed write would leave them. They are to be deleted,
    // not used to repair the whole files beside them.
    folder.Write(".mission.txt.tmp.Ab12Cd", "20\n3@");
    folder.Write(".item.txt.tmp.Ab12Cd", "5\n9");
    UserData user;
    UserDataStore::ReadMissionData(user);
    UserDataStore::ReadItemData(user);
    // No preferences.json appears, because neither of these two reads touches the preference
    // store.
    EXPECT_EQ(folder.Listing(), "item.txt mission.txt");
}

}  // namespace
}  // namespace Data
