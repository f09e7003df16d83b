#include "audio/AudioController.h"

#include <gtest/gtest.h>

#include "content/SceneSounds.h"
#include "engine/Audio.h"
#include "foundation/ApplicationEvent.h"
#include "foundation/Config.h"
#include "support/EngineFixture.h"

namespace {

class AudioControllerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ApplicationEvent::ClearAllListeners();
        Config::ResetInstance();
        engine::AudioMixer::Reset();
    }
    void TearDown() override {
        ApplicationEvent::ClearAllListeners();
        Config::ResetInstance();
        engine::AudioMixer::Reset();
        EngineTest::TearDown();
    }
    static float Db(const char* name) {
        float db = 1;
        engine::AudioMixer::GetFloat(name, db);
        return db;
    }
};

TEST_F(AudioControllerTest, EachSwitchSetsItsOwnGroupAtOnce) {
    content::MakeAudioController();
    struct Case {
        const char* what;
        void (Config::*set)(bool);
        bool on;
        float se, bgm;
    };
    const Case cases[] = {
        {"sound off", &Config::SetSound, false, -80, 0},
        {"music off", &Config::SetMusic, false, -80, -80},
        {"sound on", &Config::SetSound, true, 0, -80},
        {"music on", &Config::SetMusic, true, 0, 0},
    };
    for (const Case& c : cases) {
        (Config::Instance().*c.set)(c.on);  // no tick: the level follows inside the call
        EXPECT_EQ(Db("audioSE"), c.se) << c.what;
        EXPECT_EQ(Db("audioBGM"), c.bgm) << c.what;
    }
}

TEST_F(AudioControllerTest, AnnouncedSwitchesReachTheMixerAsSoonAsTheControllerIsMade) {
    // The controller wakes as it is made, before the first tick, so an announcement right after
    // (the stored switches read at start-up) is heard.
    content::MakeAudioController();
    Config::Instance().isSoundOn = false;
    Config::Instance().isMusicOn = false;
    Config::Instance().AllConfigChange();
    EXPECT_EQ(Db("audioSE"), -80);
    EXPECT_EQ(Db("audioBGM"), -80);
    // Its object survives scene loads, and the levels with it.
    world().RegisterScene("Other", [] {});
    world().LoadScene("Other");
    Tick();
    Config::Instance().SetMusic(true);
    EXPECT_EQ(Db("audioBGM"), 0);
    EXPECT_EQ(Db("audioSE"), -80);
}

}  // namespace
