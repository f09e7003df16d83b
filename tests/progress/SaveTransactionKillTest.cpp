#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "progress/UserData.h"
#include "progress/UserDataStore.h"
#include "support/TempDataFolder.h"

namespace Data {
namespace {

// The kill test of changes that touch two stores. A child process plays a fixed run of shop
// purchases, upgrade purchases, upgrade resets and victories, each saved as the game saves it,
// and is killed at a random moment. The record read back afterwards must be the record after one
// of the steps exactly: a purchase whose gems were spent without its item stored, or a victory
// whose gems were kept without its stars, matches no step. CK_KILL_TRIALS sets the trial count
// (the suite runs a few dozen; a thousand is a longer run by hand).

struct Step {
    enum Kind { Purchase, Upgrade, Reset, Victory } kind;
    int id;
    int32_t amount;
};

struct Snapshot {
    int32_t gem;
    std::array<int32_t, 5> upgrades;
    std::vector<MissionState> missions;
    std::vector<int32_t> items;
    bool operator==(const Snapshot&) const = default;
};

constexpr int32_t kUpgradeCost = 7;

std::vector<Step> Steps() {
    std::mt19937 random(1611);
    std::vector<Step> steps;
    int mission = 0;
    for (int i = 0; i < 40; ++i) {
        switch (random() % 4) {
            case 0:
                steps.push_back(
                    {Step::Purchase, static_cast<int>(random() % 5), 3 + static_cast<int32_t>(random() % 9)});
                break;
            case 1:
                steps.push_back({Step::Upgrade, static_cast<int>(random() % 4), kUpgradeCost});
                break;
            case 2:
                steps.push_back({Step::Reset, 0, 0});
                break;
            default:
                steps.push_back({Step::Victory, mission, 5 + static_cast<int32_t>(random() % 20)});
                mission = (mission + 1) % UserData::kMissionCount;
        }
    }
    return steps;
}

// As the shop, the upgrade screen and the battle do it.
void Play(UserData& user, const Step& step) {
    switch (step.kind) {
        case Step::Purchase:
            user.BuyItem(step.id, step.amount);
            break;
        case Step::Upgrade: {
            if (user.Gem() < step.amount) break;
            user.gem -= step.amount;
            user.SetUpgrade(step.id, user.GetLevelOfUpgrade(step.id) + 1);
            break;
        }
        case Step::Reset: {
            int64_t refund = 0;
            for (int32_t& level : user.upgradeData) {
                refund += int64_t{level} * kUpgradeCost;
                level = 0;
            }
            user.AddGems(refund);
            break;
        }
        case Step::Victory:
            user.RecordVictory(step.id, static_cast<MissionState>(1 + step.amount % 3), step.amount);
            break;
    }
}

void WriteStart(UserData& user) {
    user.gem = 60;
    user.UserItemData.quantityOfItem.assign(5, 2);
    UserDataStore::WriteUserData(user);
    UserDataStore::WriteMissionData(user);
    UserDataStore::WriteItemData(user);
}

Snapshot Take(const UserData& user) {
    return {user.gem, user.upgradeData, user.UserDataMission.Data, user.UserItemData.quantityOfItem};
}

Snapshot ReadBack() {
    engine::PreferenceStore::Reload();
    UserData user;
    UserDataStore::ReadMissionData(user);
    UserDataStore::ReadItemData(user);
    UserDataStore::ReadUserData(user);
    return Take(user);
}

// A kill, unlike a power cut, keeps what reached the page cache, so a memory-backed folder tests
// the same orderings without the disk's sync time.
class MemoryTempFolder {
public:
    MemoryTempFolder() {
        const char* old = std::getenv("TMPDIR");
        if (old) old_ = old;
        if (::access("/dev/shm", W_OK) == 0) ::setenv("TMPDIR", "/dev/shm", 1);
    }
    ~MemoryTempFolder() {
        if (old_.empty()) {
            ::unsetenv("TMPDIR");
        } else {
            ::setenv("TMPDIR", old_.c_str(), 1);
        }
    }

private:
    std::string old_;
};

TEST(SaveTransactionKill, KilledChangesLandWholeOrNotAtAll) {
    MemoryTempFolder memory;
    const std::vector<Step> steps = Steps();
    std::vector<Snapshot> after;
    double runSeconds = 0;
    {
        cktest::TempDataFolder folder;
        UserData user;
        WriteStart(user);
        after.push_back(Take(user));
        const auto start = std::chrono::steady_clock::now();
        for (const Step& step : steps) {
            Play(user, step);
            after.push_back(Take(user));
        }
        runSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const char* env = std::getenv("CK_KILL_TRIALS");
    const int trials = env ? std::atoi(env) : 200;
    std::mt19937 random(20261226);
    std::uniform_int_distribution<int> delayMicros(0, static_cast<int>(runSeconds * 1.1e6) + 1);
    int inconsistent = 0, interrupted = 0;
    std::vector<int> landedAt(after.size(), 0);
    for (int trial = 0; trial < trials; ++trial) {
        cktest::TempDataFolder folder;
        {
            UserData user;
            WriteStart(user);
        }
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            UserData user;
            user.gem = 60;
            user.UserItemData.quantityOfItem.assign(5, 2);
            for (const Step& step : steps)
                Play(user, step);
            ::_exit(0);
        }
        ::usleep(static_cast<useconds_t>(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        interrupted += WIFSIGNALED(status);
        engine::LogCapture log;
        const Snapshot read = ReadBack();
        size_t k = 0;
        while (k < after.size() && !(after[k] == read))
            ++k;
        if (k == after.size()) {
            ++inconsistent;
            ADD_FAILURE() << "trial " << trial << ": a record no step leaves, " << read.gem << " gems";
        } else {
            ++landedAt[k];
        }
        ASSERT_EQ(folder.Listing(), "item.txt mission.txt preferences.json");  // the journal is gone
    }
    int distinct = 0;
    for (int n : landedAt)
        distinct += n > 0;
    std::printf("kill test: %d trials, %d killed mid-run, %d inconsistent, %d distinct steps landed on\n",
                trials, interrupted, inconsistent, distinct);
    EXPECT_EQ(inconsistent, 0);
    EXPECT_GT(interrupted, 0);
}

}  // namespace
}  // namespace Data
