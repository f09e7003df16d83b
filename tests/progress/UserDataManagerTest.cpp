/*
 * Runs the manager in a test world and checks what it reads, stores and announces. The record, the
 * switches and the listeners are shared by the whole process, so the fixture resets them around
 * each test. Switch announcements are collected by name in events, which lets a test compare their
 * order as well as their number. A test gets the manager with Instance, ticks the world so that
 * Start runs where that matters, and then compares memory with the text in the temporary folder
 * and the preference store.
 */
#include "progress/UserDataManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/PreferenceStore.h"
#include "foundation/ApplicationEvent.h"
#include "foundation/Config.h"
#include "progress/UserData.h"
#include "support/EngineFixture.h"
#include "support/TempDataFolder.h"

namespace Data {
namespace {

class UserDataManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UserData::ResetInstance();
        Config::ResetInstance();
        ApplicationEvent::ClearAllListeners();
        // The listeners keep a pointer to this fixture, so they must be removed before it is
        // destroyed. The names are string literals, so their pointers stay valid.
        auto record = [this](const char* name) { return [this, name] { events.push_back(name); }; };
        ApplicationEvent::ConfigEvent::TurnOnSound.AddListener(record("TurnOnSound"));
        ApplicationEvent::ConfigEvent::TurnOffSound.AddListener(record("TurnOffSound"));
        ApplicationEvent::ConfigEvent::TurnOnMusic.AddListener(record("TurnOnMusic"));
        ApplicationEvent::ConfigEvent::TurnOffMusic.AddListener(record("TurnOffMusic"));
    }
    void TearDown() override {
        ApplicationEvent::ClearAllListeners();
        UserData::ResetInstance();
        Config::ResetInstance();
        EngineTest::TearDown();
    }

    // What the main menu does when it is made: the record, then the switches.
    void MainMenuReads() {
        UserDataManager::Instance()->ReadUserData();
        UserDataManager::Instance()->ReadConfigData();
    }

    static std::string Entry(std::string_view key) { return engine::PreferenceStore::GetString(key); }

    // Constructed before SetUp and destroyed after TearDown, so the folder is in place for the
    // whole life of the test world.
    cktest::TempDataFolder folder;
    std::vector<std::string> events;
};

TEST_F(UserDataManagerTest, FirstRunStartsTheWholeRecordAndSwitches) {
    UserDataManager* manager = UserDataManager::Instance();
    EXPECT_EQ(manager->gameObject()->name, "UserDataManager");
    Tick();  // Start reads (and here creates) the two files
    MainMenuReads();

    const UserData& user = UserData::Instance();
    // A new UserData holds 0 gems and 0 of each item; the 100 gems and the quantity 2 come from
    // the first-run reads.
    EXPECT_EQ(user.Gem(), 100);
    EXPECT_EQ(user.GetMissionPassed(), 1);
    EXPECT_EQ(user.UserItemData.quantityOfItem, std::vector<int32_t>(5, 2));
    EXPECT_EQ(Entry("user_data"), R"({"upgradeData":[0,0,0,0,0],"gem":100})");
    EXPECT_EQ(Entry("config"), R"({"isSoundOn":true,"isMusicOn":true})");
    EXPECT_TRUE(folder.Exists("mission.txt"));
    EXPECT_EQ(folder.Read("item.txt"), "5\n2@2@2@2@2@");
    // With no stored entry, music is announced before sound, the reverse of the order for a stored
    // entry. The exact list also shows that neither switch is announced twice.
    EXPECT_EQ(events, (std::vector<std::string>{"TurnOnMusic", "TurnOnSound"}));
}

TEST_F(UserDataManagerTest, StoredSwitchesAreSetAndAnnouncedSoundFirst) {
    engine::PreferenceStore::SetString("config", R"({"isSoundOn":false,"isMusicOn":true})");
    UserDataManager::Instance()->ReadConfigData();
    EXPECT_FALSE(Config::Instance().Sound());
    EXPECT_TRUE(Config::Instance().Music());
    EXPECT_EQ(events, (std::vector<std::string>{"TurnOffSound", "TurnOnMusic"}));
    EXPECT_EQ(Entry("config"), R"({"isSoundOn":false,"isMusicOn":true})");
}

TEST_F(UserDataManagerTest, SwitchChangesAndQuitStoreTheConfig) {
    UserDataManager::Instance();
    Tick();
    Config::Instance().SetMusic(false);
    EXPECT_EQ(Entry("config"), R"({"isSoundOn":true,"isMusicOn":false})");
    // Assigning the field bypasses the setter, so the entry still says true until the quit
    // broadcast makes the manager store both switches.
    Config::Instance().isSoundOn = false;  // a change that did not store itself
    world().BroadcastQuit();
    EXPECT_EQ(Entry("config"), R"({"isSoundOn":false,"isMusicOn":false})");
}

TEST_F(UserDataManagerTest, OperationsWriteTheRecordOfTheProcess) {
    UserDataManager* manager = UserDataManager::Instance();
    Tick();
    UserData& user = UserData::Instance();
    // Mission 0 has to be won first: SetMissionState refuses to unlock mission 1 while its
    // predecessor has no star.
    user.SetMissionState(0, MissionState::ThreeStar);
    user.SetMissionState(1, MissionState::Zero);
    manager->WriteMissionData();
    user.UserItemData.quantityOfItem[3] = 0;
    manager->WriteItemData();
    user.gem = 55;
    manager->WriteUserData();

    // The record, the preference store and the world with its manager are all renewed, so the
    // values checked below can only come from the folder.
    UserData::ResetInstance();  // a new run over the same folder
    engine::PreferenceStore::Reload();
    engine::World::Reset();
    UserDataManager::Instance();
    Tick();
    MainMenuReads();
    const UserData& again = UserData::Instance();
    EXPECT_EQ(again.GetMissionState(0), MissionState::ThreeStar);
    // Mission 0 is won and mission 1 is unlocked without a star; both count, which gives 2.
    EXPECT_EQ(again.GetMissionPassed(), 2);
    EXPECT_EQ(again.UserItemData.quantityOfItem, (std::vector<int32_t>{2, 2, 2, 0, 2}));
    EXPECT_EQ(again.Gem(), 55);
}

TEST_F(UserDataManagerTest, SurvivesSceneLoadsAndALaterCopyRemovesItself) {
    // The scene builds nothing, so it cannot bring a manager of its own.
    world().RegisterScene("Next", [] {});
    UserDataManager* first = UserDataManager::Instance();
    Tick();
    auto* copy = world().CreateObject("Copy")->AddComponent<UserDataManager>();
    // The reference is taken while the copy still exists; afterwards only Alive may be asked,
    // because the copy's pointer dangles once its object is gone.
    engine::ObjectRef copyObject = copy->gameObject()->Ref();
    Tick(2);
    EXPECT_FALSE(copyObject.Alive());
    world().LoadScene("Next");
    Tick();
    // Instance can create a manager when there is none, so a non-null result would prove nothing;
    // the pointer has to be the first one.
    EXPECT_EQ(UserDataManager::Instance(), first);
    Config::Instance().SetMusic(false);  // the kept manager still stores the switches
    EXPECT_EQ(Entry("config"), R"({"isSoundOn":true,"isMusicOn":false})");
}

}  // namespace
}  // namespace Data
