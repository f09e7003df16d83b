#include "screens/ChangeSceneEffect.h"

#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "content/CurtainBuilder.h"
#include "screens/CurtainClouds.h"

namespace screens_test {
namespace {

class ChangeSceneEffectTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        world().RegisterScene("From", [] {});
        // Each scene brings its own copy, as a scene made in an editor would.
        world().RegisterScene("To", [] { content::MakeCurtain(); });
        world().LoadScene("From");
        curtain = content::MakeCurtain();
        Tick();
    }
    ChangeSceneEffect* curtain = nullptr;
};

TEST_F(ChangeSceneEffectTest, ClosesAtOnceThenLoadsAfterTheRealTimeWaitWhileTheGameIsFrozen) {
    engine::Time::timeScale = 0;
    auto* clouds = curtain->go().GetComponent<CurtainClouds>();
    EXPECT_FALSE(curtain->isCLosing);

    ChangeSceneEffect::ChangeScene("To", 1.0f, false);
    EXPECT_TRUE(curtain->isCLosing);
    TickSeconds(0.8);
    EXPECT_EQ(world().CurrentScene(), "From");
    EXPECT_FLOAT_EQ(clouds->Closed(), 1) << "shut before the scene goes";
    TickSeconds(0.5);
    EXPECT_EQ(world().CurrentScene(), "To");

    // The same curtain, still shut, until the new scene opens it.
    Tick();
    EXPECT_EQ(ChangeSceneEffect::Instance(), curtain);
    EXPECT_TRUE(curtain->isCLosing);
    curtain->OpenCloud();
    EXPECT_FALSE(curtain->isCLosing);
    TickSeconds(1.5);
    EXPECT_FLOAT_EQ(clouds->Closed(), 0);
}

}  // namespace
}  // namespace screens_test
