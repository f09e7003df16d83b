/*
 * Follows a rewarded video from the button through the popup to the stored gems, using a fake ad
 * network that counts the videos shown. The service has to be chosen before BuildScreen(), whose
 * single tick settles whether the button is visible. Taps go through the input layer at the
 * widget's centre, so they take the path a player's would.
 */
#include "screens/VideoAdsPopup.h"

#include <gtest/gtest.h>

#include <memory>

#include "ads/FakeAdsServices.h"
#include "ads/ManagerAdsInGame.h"
#include "content/AdsBuilder.h"
#include "engine/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetFinder.h"
#include "progress/UserData.h"
#include "screens/ScreensFixture.h"
#include "screens/VideoButton.h"
#include "support/TempDataFolder.h"

namespace {

class VideoAdsPopupTest : public screens_test::ScreensTest {
protected:
    cktest::TempDataFolder folder;
    // Shared with the manager through UseService(), so the test can still change videoReady and
    // read videosShown afterwards.
    std::shared_ptr<ads_test::FakeAdsService> network = std::make_shared<ads_test::FakeAdsService>();
    ManagerAdsInGame* ads = nullptr;
    VideoAdsPopup* popup = nullptr;
    VideoButton* button = nullptr;

    void SetUp() override {
        ScreensTest::SetUp();
        Data::UserData::ResetInstance();
        // Made without a service, which is what the test without a video relies on.
        ads = world().CreateObject("ManagerAdsInGame")->AddComponent<ManagerAdsInGame>();
    }
    void TearDown() override {
        Data::UserData::ResetInstance();
        ScreensTest::TearDown();
    }
    void BuildScreen() {
        engine::GameObject* canvas = Canvas();
        canvas->AddComponent<engine::ui::RectTransform>();
        button = content::BuildVideoButton(canvas, {1, 0}, {-120, 120});
        popup = content::BuildVideoAdsPopup(canvas, button);
        Tick();
    }
    void TapName(const char* name) {
        auto found = engine::ui::FindWidgetByName(name);
        // On failure this returns from the helper before the empty result is dereferenced.
        ASSERT_TRUE(found) << name;
        engine::Input::PointerDown(found->screenCenter);
        Tick();
        engine::Input::PointerUp(found->screenCenter);
        Tick();
    }
};

TEST_F(VideoAdsPopupTest, WithoutAVideoTheButtonIsHiddenFromTheStart) {
    BuildScreen();  // the null network: never a video
    EXPECT_FALSE(button->go().activeSelf());
    EXPECT_FALSE(popup->IsInView());
}

TEST_F(VideoAdsPopupTest, AWatchedVideoIsAnnouncedAndItsThirtyGemsAreWrittenOnConfirmation) {
    ads->UseService(network);
    Data::UserData::Instance().gem = 12;
    BuildScreen();
    ASSERT_TRUE(button->go().activeSelf());

    TapName("VideoButton");
    EXPECT_EQ(network->videosShown, 1);
    EXPECT_TRUE(popup->IsInView());
    EXPECT_EQ(popup->content->text, "You have rewarded 30 gems");
    EXPECT_EQ(Data::UserData::Instance().Gem(), 12);  // credited on confirmation only

    // Set before the confirmation, so that the button is found hidden once the popup has closed.
    network->videoReady = false;
    TickSeconds(0.3);  // popped in
    TapName("videoAds/ButtonAccept");
    EXPECT_EQ(Data::UserData::Instance().Gem(), 42);
    // 12 gems plus the reward of 30 make 42, checked in the record in memory and then in the
    // stored string.
    engine::PreferenceStore::Reload();
    EXPECT_EQ(engine::PreferenceStore::GetString("user_data"), R"({"upgradeData":[0,0,0,0,0],"gem":42})");
    EXPECT_FALSE(popup->IsInView());
    // The popup is put away by moving it, so its position is checked here and not an active flag.
    EXPECT_EQ(popup->go().GetComponent<engine::ui::RectTransform>()->anchoredPosition,
              (engine::Vec2{0, 2000}));
    EXPECT_FALSE(button->go().activeSelf());  // no further video

    // The manager outlives the scene: a video watched after the popup is gone reaches nobody.
    engine::Destroy(popup->gameObject());
    Tick();
    // The fake counts this second video although videoReady is still false. With no popup left to
    // confirm it, the gems stay at 42 and do not become 72.
    ads->ShowVideoAds();
    EXPECT_EQ(network->videosShown, 2);
    EXPECT_EQ(Data::UserData::Instance().Gem(), 42);
}

}  // namespace
