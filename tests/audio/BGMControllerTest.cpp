/*
 * Checks when a scene's music starts, how it fades on the Stop event and how PlayAgain brings it
 * back. SetUp makes a new controller through MakeSceneMusic, the tests move time with TickSeconds,
 * and Playing and Volume read the controller's audio source. Event listeners are global, so they
 * are cleared before the controller is made and again after each test.
 */
#include "audio/BGMController.h"

#include <gtest/gtest.h>

#include "content/SceneSounds.h"
#include "engine/Audio.h"
#include "engine/Time.h"
#include "foundation/ApplicationEvent.h"
#include "support/EngineFixture.h"

namespace {

class BGMControllerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ApplicationEvent::ClearAllListeners();
        music = content::MakeSceneMusic("bgm_battle_1");
    }
    void TearDown() override {
        ApplicationEvent::ClearAllListeners();
        EngineTest::TearDown();
    }
    bool Playing() const { return music->Source()->isPlaying(); }
    float Volume() const { return music->Source()->volume; }

    BGMController* music = nullptr;
};

TEST_F(BGMControllerTest, TheLoopStartsHalfASecondAfterTheSceneAndKeepsLooping) {
    // The checks at 0.45 s and 0.55 s bracket the half-second delay.
    TickSeconds(0.45);
    EXPECT_FALSE(Playing());
    TickSeconds(0.1);
    EXPECT_TRUE(Playing());
    EXPECT_TRUE(music->Source()->loop);
    EXPECT_EQ(music->Source()->group, engine::MixerGroup::Music);
    TickSeconds(40);  // longer than the loop
    EXPECT_TRUE(Playing());
}

TEST_F(BGMControllerTest, StopFadesOverOneRealSecondEvenWhilePausedAndASecondStopChangesNothing) {
    TickSeconds(1);
    // With scaled time stopped, only a fade that counts real time can progress.
    engine::Time::timeScale = 0;
    ApplicationEvent::BackgroundMusic::Stop.Invoke();
    TickSeconds(0.5);
    EXPECT_NEAR(Volume(), 0.5f, 0.02f);
    ApplicationEvent::BackgroundMusic::Stop.Invoke();  // goes on from where it is
    // Now 0.75 s of the fade have passed, leaving 0.25. Had the second Stop begun again from full
    // volume, this would read 0.75.
    TickSeconds(0.25);
    EXPECT_NEAR(Volume(), 0.25f, 0.02f);
    TickSeconds(0.5);
    EXPECT_EQ(Volume(), 0.0f);
    EXPECT_EQ(music->delayTime, 0.0f);
    TickSeconds(1);
    EXPECT_EQ(Volume(), 0.0f);  // not restarted in this scene
}

TEST_F(BGMControllerTest, PlayingAgainAfterAFadeStartsAtFullVolumeHalfASecondLater) {
    TickSeconds(1);
    ApplicationEvent::BackgroundMusic::Stop.Invoke();
    TickSeconds(1.5);
    music->PlayAgain();
    EXPECT_FALSE(Playing());
    // The volume is restored at once, before the delayed start.
    EXPECT_EQ(Volume(), 1.0f);
    TickSeconds(0.55);
    EXPECT_TRUE(Playing());
    TickSeconds(1);
    EXPECT_EQ(Volume(), 1.0f);
    // Music that never stopped is left alone.
    music->PlayAgain();
    EXPECT_TRUE(Playing());
}

}  // namespace
