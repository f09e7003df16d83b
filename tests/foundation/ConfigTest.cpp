/*
 * Checks the sound and music switches of the Config singleton and the events they raise. The
 * fixture listens to the four on and off events, recording their names in order, and counts
 * Changed as a stand for one request to store. Config and the event lists outlive a test, so both
 * are reset before and after each one.
 */
#include "foundation/Config.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/ApplicationEvent.h"

namespace {

class ConfigTest : public ::testing::Test {
protected:
    std::vector<std::string> raised;
    int stores = 0;

    void SetUp() override {
        Config::ResetInstance();
        ApplicationEvent::ClearAllListeners();
        using E = ApplicationEvent::ConfigEvent;
        E::TurnOnSound.AddListener([this] { raised.push_back("TurnOnSound"); });
        E::TurnOffSound.AddListener([this] { raised.push_back("TurnOffSound"); });
        E::TurnOnMusic.AddListener([this] { raised.push_back("TurnOnMusic"); });
        E::TurnOffMusic.AddListener([this] { raised.push_back("TurnOffMusic"); });
        E::Changed.AddListener([this] { ++stores; });
    }
    void TearDown() override {
        // The listeners capture this fixture, so they must be gone before it is destroyed.
        ApplicationEvent::ClearAllListeners();
        Config::ResetInstance();
    }
};

TEST_F(ConfigTest, BothSwitchesStartOn) {
    EXPECT_TRUE(Config::Instance().Sound());
    EXPECT_TRUE(Config::Instance().Music());
}

TEST_F(ConfigTest, SettingASwitchRaisesItsEventAndStoresEveryTime) {
    Config& c = Config::Instance();
    c.SetSound(false);
    EXPECT_EQ(raised, std::vector<std::string>{"TurnOffSound"});
    EXPECT_EQ(stores, 1);
    // Setting the value it already has still raises the event and asks for another store; there is
    // no check for a change.
    c.SetSound(false);
    EXPECT_EQ(raised, (std::vector<std::string>{"TurnOffSound", "TurnOffSound"}));
    EXPECT_EQ(stores, 2);
    EXPECT_FALSE(c.Sound());

    c.SetMusic(false);
    c.SetMusic(true);
    EXPECT_EQ(raised,
              (std::vector<std::string>{"TurnOffSound", "TurnOffSound", "TurnOffMusic", "TurnOnMusic"}));
    EXPECT_EQ(stores, 4);
    EXPECT_TRUE(c.Music());
}

TEST_F(ConfigTest, AllConfigChangeFollowsBothSwitchesWithoutStoring) {
    Config& c = Config::Instance();
    // Writing the fields directly raises nothing, so what is recorded next comes from
    // AllConfigChange alone: sound first, then music.
    c.isSoundOn = false;
    c.isMusicOn = true;
    c.AllConfigChange();
    EXPECT_EQ(raised, (std::vector<std::string>{"TurnOffSound", "TurnOnMusic"}));
    EXPECT_EQ(stores, 0);
}

TEST_F(ConfigTest, WithNobodyToStoreThemChangesStayInMemory) {
    // Drops only the storing listener; the switch must still change without one.
    ApplicationEvent::ConfigEvent::Changed.Clear();
    Config::Instance().SetMusic(false);
    EXPECT_FALSE(Config::Instance().Music());
}

}  // namespace
