/*
 * Checks the offerwall manager, and in the last two tests the ads manager too, against fakes that
 * answer within the call. Make builds a manager with its keys and service in place; a test then
 * ticks the world and reads what the fake recorded. The managers are reached through static
 * members, which outlive a single object, so one test checks that resetting the world clears them.
 */
#include "ads/AdsManagerGame.h"

#include <gtest/gtest.h>

#include <memory>

#include "ads/FakeAdsServices.h"
#include "ads/ManagerAdsInGame.h"
#include "engine/Log.h"
#include "support/EngineFixture.h"
#include "support/TempOverlay.h"

namespace {

class AdsManagerGameTest : public testing_support::EngineTest {
protected:
    std::shared_ptr<ads_test::FakeOfferwallService> network =
        std::make_shared<ads_test::FakeOfferwallService>();

    AdsManagerGame* Make(std::shared_ptr<IOfferwallService> service) {
        engine::GameObject* obj = world().CreateObject("AdsManagerGame");
        // The object stays inactive until the keys and the service are set, so code that runs on
        // activation finds them in place.
        obj->SetActive(false);
        auto* m = obj->AddComponent<AdsManagerGame>();
        m->SDKKey = "key-1";
        m->PlacementOfferWall = "Wall";
        m->UseService(std::move(service));
        obj->SetActive(true);
        return m;
    }
};

TEST_F(AdsManagerGameTest, TheNullNetworkNeverConnectsAndSaysSoOnce) {
    engine::LogCapture log;
    AdsManagerGame* m = Make(nullptr);
    Tick(3);
    int lines = 0;
    // Each comparison adds 0 or 1, so this counts the matching lines; the three ticks give a
    // repeated message time to show up.
    for (const auto& l : log.Lines())
        lines += l.text == "AdsManagerGame: the offerwall connection failed";
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(AdsManagerGame::Placement(), nullptr);
    m->ShowOfferWall();  // tries to connect again, and fails again
    EXPECT_EQ(AdsManagerGame::Placement(), nullptr);
}

TEST_F(AdsManagerGameTest, AConnectionMakesThePlacementOnceAndShowsItsContentWhenReady) {
    AdsManagerGame* m = Make(network);
    Tick();
    EXPECT_EQ(network->key, "key-1");
    ASSERT_NE(network->placement, nullptr);
    EXPECT_EQ(network->placement->name, "Wall");
    EXPECT_EQ(network->placement->requests, 1);
    EXPECT_TRUE(network->placement->listener);  // listening while active

    // The fake never becomes ready by itself, so this call can only raise the requests from 1 to
    // 2. Once the flag is set by hand, the next call shows the content.
    m->ShowOfferWall();  // not ready yet: asked again
    EXPECT_EQ(network->placement->requests, 2);
    EXPECT_EQ(network->placement->shown, 0);
    network->placement->ready = true;
    m->ShowOfferWall();
    EXPECT_EQ(network->placement->shown, 1);

    // The placement lives as long as its manager: a new connection keeps it.
    network->connected = false;
    // The fake still succeeds, so this is a second full connection; a count that stays at 1 shows
    // that no other placement was made for it.
    m->Connect();
    EXPECT_EQ(network->placementsMade, 1);
    EXPECT_EQ(AdsManagerGame::Placement(), network->placement.get());

    m->go().SetActive(false);
    EXPECT_FALSE(network->placement->listener);
}

TEST_F(AdsManagerGameTest, ASecondManagerRemovesItself) {
    AdsManagerGame* first = Make(network);
    Tick();
    AdsManagerGame* second = Make(network);
    Tick();
    EXPECT_EQ(AdsManagerGame::Instance(), first);
    EXPECT_FALSE(second && second->go().activeInHierarchy() && !second->go().IsDestroyed());
    // Both managers share one network, so a single connect shows that the second never reached it.
    EXPECT_EQ(network->connects, 1);
}

TEST_F(AdsManagerGameTest, ANewWorldStartsWithoutEitherManagerOrPlacement) {
    Make(network);
    world().CreateObject("ads")->AddComponent<ManagerAdsInGame>();
    Tick();
    // Both must be set before the reset, or the checks after it would pass with nothing to clear.
    ASSERT_NE(AdsManagerGame::Placement(), nullptr);
    ASSERT_TRUE(ManagerAdsInGame::controls);
    engine::World::Reset();
    EXPECT_EQ(AdsManagerGame::Instance(), nullptr);
    EXPECT_EQ(AdsManagerGame::Placement(), nullptr);
    EXPECT_FALSE(ManagerAdsInGame::controls);
}

TEST(ManagerAdsInGameTest, TheNetworkGetsTheKeysFromTheSettings) {
    // This test does not use the fixture, so it resets the world itself, before and after.
    engine::World::Reset();
    cktest::TempOverlay overlay;
    // Written before the component is created, so the settings are there whenever it reads them.
    overlay.Write("Settings/ads.json",
                  R"({"gameID": "7654321", "zone1": "videoZone", "SDKKey": "k", "PlacementOfferWall": "p"})");
    auto network = std::make_shared<ads_test::FakeAdsService>();
    auto* m = engine::World::Get().CreateObject("ads")->AddComponent<ManagerAdsInGame>();
    m->UseService(network);
    EXPECT_EQ(network->gameId, "7654321");
    EXPECT_EQ(network->placement, "videoZone");
    m->ShowInterstitialAds();
    EXPECT_EQ(network->interstitials, 1);
    engine::World::Reset();
}

}  // namespace
