/*
 * Kills a process in the middle of its saves and checks that every store can still be read whole.
 * A forked child saves one numbered generation after another until SIGKILL ends it, and the parent
 * then reloads the stores and recomputes what that generation must contain. Each round starts
 * above the largest number seen, so gems and items may never go backwards. The stores are saved
 * one by one here, so they may come from different generations; only a mixture inside one store is
 * an error.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <random>

#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "progress/UserDataStore.h"
#include "support/TempDataFolder.h"

namespace Data {
namespace {

// Every value a save writes is derived from one number, so a read-back can tell a whole save (of
// any generation) from a mixture or a torn file.
MissionState StateFor(int32_t generation, int mission) {
    // The result runs from -1 to 3, the whole range of states. Generation 7 gives mission 0 the
    // state 7 % 5 - 1 = 1. The pattern repeats every five generations.
    return static_cast<MissionState>((generation + mission) % 5 - 1);
}

void Fill(UserData& user, int32_t generation) {
    user.gem = generation;
    // Each slot has its own divisor, so slots from different saves rarely fit together: generation
    // 7 gives 1, 1, 3, 2, 1.
    for (int i = 0; i < UserData::kUpgradeCount; ++i)
        user.upgradeData[static_cast<size_t>(i)] = generation % (i + 2);
    for (int i = 0; i < UserData::kMissionCount; ++i)
        user.UserDataMission.Data[static_cast<size_t>(i)] = StateFor(generation, i);
    user.UserItemData.quantityOfItem.assign(UserData::kItemCount, generation);
}

[[noreturn]] void SaveForever(int32_t firstGeneration) {
    for (int32_t generation = firstGeneration;; ++generation) {
        UserData user;
        Fill(user, generation);
        UserDataStore::WriteUserData(user);
        UserDataStore::WriteMissionData(user);
        UserDataStore::WriteItemData(user);
        UserDataStore::WriteConfigData({generation % 2 == 0, generation % 2 != 0});
    }
}

TEST(UserDataStoreCrash, KilledSavesLeaveWholeStores) {
    cktest::TempDataFolder folder;
    {
        UserData user;
        // Generation 0 is stored before the first fork, because a child may be killed before it
        // has saved anything and the reads below need all four stores.
        Fill(user, 0);
        UserDataStore::WriteUserData(user);
        UserDataStore::WriteMissionData(user);
        UserDataStore::WriteItemData(user);
        UserDataStore::WriteConfigData({true, false});
    }
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delayMicros(0, 2500);
    int32_t lastGem = 0;
    int32_t lastItems = 0;
    for (int kill = 0; kill < 200; ++kill) {
        SCOPED_TRACE(testing::Message() << "kill " << kill);
        const int32_t next = std::max(lastGem, lastItems) + 1;  // new saves are always larger
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // SaveForever does not return, so the child never runs on into the parent's checks.
        if (child == 0) SaveForever(next);
        ::usleep(static_cast<useconds_t>(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // The child has no exit of its own, so any other ending means that a save crashed or
        // stopped the process.
        ASSERT_TRUE(WIFSIGNALED(status));

        engine::PreferenceStore::Reload();
        engine::LogCapture log;
        UserData user;
        UserDataStore::ReadUserData(user);
        UserDataStore::ReadMissionData(user);
        UserDataStore::ReadItemData(user);
        ConfigRecord config;
        ASSERT_TRUE(UserDataStore::ReadConfigData(config));
        ASSERT_EQ(log.ErrorCount(), 0u) << log.Lines().front().text;  // nothing needed repair

        // Each store holds one whole generation, never older than the last one seen.
        ASSERT_GE(user.gem, lastGem);
        UserData expected;
        Fill(expected, user.gem);
        ASSERT_EQ(user.upgradeData, expected.upgradeData);
        // Undoes StateFor for mission 0, which yields the generation modulo 5. Generation 12
        // stores state 1, which gives 2 here, and generation 2 fills all missions with the same
        // states as 12.
        const int32_t missionGeneration = static_cast<int32_t>(user.GetMissionState(0)) + 1;
        Fill(expected, missionGeneration);
        ASSERT_EQ(user.UserDataMission.Data, expected.UserDataMission.Data);
        const std::vector<int32_t>& items = user.UserItemData.quantityOfItem;
        ASSERT_GE(items[0], lastItems);
        ASSERT_EQ(items, std::vector<int32_t>(5, items[0]));
        // Every save writes opposite switches, so two equal values would match no save.
        ASSERT_NE(config.isSoundOn, config.isMusicOn);
        // The reads cleared whatever temporary files the killed saves left.
        ASSERT_EQ(folder.Listing(), "item.txt mission.txt preferences.json");
        lastGem = user.gem;
        lastItems = items[0];
    }
    EXPECT_GT(lastGem, 0);  // the children did save
}

}  // namespace
}  // namespace Data
