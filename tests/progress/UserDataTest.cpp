/*
 * Checks the rules that the player record enforces itself: the range of the gem balance, the order
 * in which missions and upgrades open, and which changes are stored at once. Most tests run a
 * table of cases and compare the whole list after each call, so a change to a neighbouring slot is
 * noticed too. Gem and upgrade changes store the record themselves, and purchases and victories
 * save two stores in one commit. SetMissionState changes only memory and leaves the writing to its
 * caller.
 */
#include "progress/UserData.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/PreferenceStore.h"
#include "engine/SaveJournal.h"
#include "support/TempDataFolder.h"

namespace Data {
namespace {

using S = MissionState;

TEST(UserData, StartsAsANewPlayer) {
    UserData user;
    ASSERT_EQ(user.UserDataMission.Data.size(), 20u);
    EXPECT_EQ(user.UserDataMission.Data[0], S::Zero);
    for (int id = 1; id < 20; ++id)
        EXPECT_EQ(user.GetMissionState(id), S::Lock);
    // Items and gems start at 0 here; the first-run gifts are added by UserDataStore when it finds
    // nothing stored.
    EXPECT_EQ(user.UserItemData.quantityOfItem, std::vector<int32_t>(5, 0));
    EXPECT_EQ(user.upgradeData, (std::array<int32_t, 5>{}));
    EXPECT_EQ(user.Gem(), 0);
    EXPECT_EQ(user.GetMissionPassed(), 1);
}

TEST(UserData, GemIsNeverNegativeAndIsStoredAtOnce) {
    cktest::TempDataFolder folder;
    UserData user;
    const struct {
        int32_t value;
        int32_t stored;
        const char* entry;
    } cases[] = {
        {130, 130, R"({"upgradeData":[0,0,0,0,0],"gem":130})"},
        {-5, 0, R"({"upgradeData":[0,0,0,0,0],"gem":0})"},
        {0, 0, R"({"upgradeData":[0,0,0,0,0],"gem":0})"},
        {2147483647, 999999999, R"({"upgradeData":[0,0,0,0,0],"gem":999999999})"},
    };
    for (const auto& c : cases) {
        user.SetGem(c.value);
        EXPECT_EQ(user.Gem(), c.stored);
        // Reloading first makes the comparison see what reached the disk, not just the copy in
        // memory.
        engine::PreferenceStore::Reload();
        EXPECT_EQ(engine::PreferenceStore::GetString("user_data"), c.entry);
    }
}

TEST(UserData, AddedGemsStayWithinTheCapInsteadOfWrapping) {
    cktest::TempDataFolder folder;
    UserData user;
    const struct {
        int32_t start;
        // The delta is 64 bits wide so that large sums can be formed before they are limited:
        // 2147483647 + 2147483647 = 4294967294 does not fit in 32 bits.
        int64_t delta;
        int32_t stored;
    } cases[] = {
        {999999990, 30, 999999999},           // a video reward at the cap
        {2147483647, 2147483647, 999999999},  // a victory on a balance read at the int32 maximum
        {5, -2147483648LL, 0},
        {100, -15, 85},
    };
    for (const auto& c : cases) {
        // Assigned directly because SetGem would already limit the start value, and one case needs
        // a balance above the cap.
        user.gem = c.start;
        user.AddGems(c.delta);
        EXPECT_EQ(user.Gem(), c.stored) << c.start << " + " << c.delta;
    }
}

TEST(UserData, APurchaseAndAVictoryEachSaveTheirTwoStoresAsOneChange) {
    cktest::TempDataFolder folder;
    UserData user;
    user.gem = 20;
    // The price is one more than the 20 gems held; the next call can pay but names item 5, and
    // valid ids end at 4. The balance checked at the end shows that neither refusal cost anything.
    EXPECT_FALSE(user.BuyItem(0, 21));
    EXPECT_FALSE(user.BuyItem(5, 1));
    EXPECT_TRUE(user.BuyItem(1, 15));
    // Both names in a single commit mean that the item and the spent gems are saved together, so a
    // crash cannot keep one without the other.
    EXPECT_EQ(engine::SaveJournal::LastCommit(), (std::vector<std::string>{"item.txt", "preferences.json"}));
    EXPECT_EQ(folder.Read("item.txt"), "5\n0@1@0@0@0@");
    user.RecordVictory(0, MissionState::TwoStar, 30);
    EXPECT_EQ(engine::SaveJournal::LastCommit(),
              (std::vector<std::string>{"mission.txt", "preferences.json"}));
    // RecordVictory also unlocks the following mission: mission 0 gets 2 stars and mission 1 goes
    // from -1 to 0.
    EXPECT_EQ(folder.Read("mission.txt"),
              "20\n2@0@" + std::string("-1@-1@-1@-1@-1@-1@-1@-1@-1@-1@-1@-1@-1@-1@-1@-1@-1@-1@"));
    engine::PreferenceStore::Reload();
    // The refused purchases took nothing, so the balance is 20 - 15 + 30 = 35.
    EXPECT_EQ(engine::PreferenceStore::GetString("user_data"), R"({"upgradeData":[0,0,0,0,0],"gem":35})");
}

TEST(UserData, MissionStateKeepsTheBetterResultOfAReachableMission) {
    struct Case {
        const char* what;
        std::vector<S> before;  // missions 0.. (the rest locked)
        int id;
        S state;
        bool changes;
    };
    // A state is taken only if it is better than the present one and the mission before is won.
    // Mission 0 has no predecessor, and ids outside 0 to 19 are ignored.
    const Case cases[] = {
        {"first mission won", {S::Zero}, 0, S::TwoStar, true},
        {"a worse result", {S::ThreeStar, S::Zero}, 0, S::TwoStar, false},
        {"the same result", {S::TwoStar, S::Zero}, 0, S::TwoStar, false},
        {"a better result", {S::OneStar, S::Zero}, 0, S::ThreeStar, true},
        {"predecessor not won",
         {S::ThreeStar, S::ThreeStar, S::ThreeStar, S::ThreeStar, S::Zero},
         5,
         S::OneStar,
         false},
        {"predecessor won unlocks", {S::OneStar}, 1, S::Zero, true},
        {"predecessor locked", {S::Zero}, 2, S::Zero, false},
        {"lowering to Lock", {S::OneStar}, 0, S::Lock, false},
        {"id past the last", std::vector<S>(20, S::ThreeStar), 20, S::ThreeStar, false},
        {"negative id", {S::Zero}, -1, S::OneStar, false},
        {"last mission", std::vector<S>(20, S::OneStar), 19, S::TwoStar, true},
    };
    cktest::TempDataFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UserData user;
        for (size_t i = 0; i < c.before.size(); ++i)
            user.UserDataMission.Data[i] = c.before[i];
        const std::vector<S> before = user.UserDataMission.Data;
        user.SetMissionState(c.id, c.state);
        std::vector<S> expected = before;
        // At most the named mission may differ. Unlike RecordVictory, winning mission 0 here
        // leaves mission 1 locked.
        if (c.changes) expected[static_cast<size_t>(c.id)] = c.state;
        EXPECT_EQ(user.UserDataMission.Data, expected);
        EXPECT_EQ(user.UserDataMission.Data.size(), 20u);
    }
    EXPECT_EQ(folder.Listing(), "");  // the caller writes the mission file, not this
}

TEST(UserData, OutOfRangeReadsAreLockedOrZero) {
    UserData user;
    user.upgradeData = {1, 2, 3, 4, 5};
    // Just below the range, just past its end and far outside; a bad id must give a harmless value
    // instead of reading beyond the list.
    for (int id : {-1, 20, 1000})
        EXPECT_EQ(user.GetMissionState(id), S::Lock);
    for (int id : {-1, 5, 99})
        EXPECT_EQ(user.GetLevelOfUpgrade(id), 0);
    EXPECT_EQ(user.GetLevelOfUpgrade(4), 5);
}

TEST(UserData, MissionPassedCountsTheUnlockedRunFromTheFirst) {
    struct Case {
        std::vector<S> states;  // missions 0.. (the rest locked)
        int passed;
    };
    // An unlocked mission without a star counts too. Counting stops at the first locked one, so
    // three stars, locked, two stars gives 1, and a locked first mission gives 0.
    const Case cases[] = {
        {{S::Zero}, 1}, {{S::ThreeStar, S::OneStar, S::Zero}, 3}, {{S::ThreeStar, S::Lock, S::TwoStar}, 1},
        {{S::Lock}, 0}, {std::vector<S>(20, S::Zero), 20},
    };
    for (const Case& c : cases) {
        UserData user;
        for (size_t i = 0; i < c.states.size(); ++i)
            user.UserDataMission.Data[i] = c.states[i];
        EXPECT_EQ(user.GetMissionPassed(), c.passed);
    }
}

TEST(UserData, UpgradesRiseOneLevelAtATimeAndAreStored) {
    struct Case {
        int id;
        int level;
        bool accepted;
    };
    // Applied in order to one record.
    const Case steps[] = {
        {2, 2, false},                 // skipping a level
        {2, 1, true},  {2, 1, false},  // the same level again
        {2, 0, false},                 // lowering
        {2, 2, true},  {5, 1, false}, {-1, 1, false}, {0, 1, true},
    };
    cktest::TempDataFolder folder;
    UserData user;
    user.gem = 12;
    std::array<int32_t, 5> expected{};
    for (const Case& c : steps) {
        SCOPED_TRACE(testing::Message() << c.id << " -> " << c.level);
        // The entry is removed before each step, so finding it afterwards proves that this very
        // call stored the record.
        engine::PreferenceStore::DeleteKey("user_data");
        user.SetUpgrade(c.id, c.level);
        if (c.accepted) expected[static_cast<size_t>(c.id)] = c.level;
        EXPECT_EQ(user.upgradeData, expected);
        EXPECT_EQ(engine::PreferenceStore::HasKey("user_data"), c.accepted);  // written only when accepted
    }
    engine::PreferenceStore::Reload();
    // The last step is an accepted one, so the entry exists again and holds the whole record,
    // including the level 2 reached earlier. The gems are still 12, since SetUpgrade does not
    // charge for a level.
    EXPECT_EQ(engine::PreferenceStore::GetString("user_data"), R"({"upgradeData":[1,0,2,0,0],"gem":12})");
}

}  // namespace
}  // namespace Data
