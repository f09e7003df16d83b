/*
 * Checks how sound requests are shared among a limited set of audio sources, and which clip each
 * battle event plays. Two tests call VoicePool directly on sources made by hand; the last invokes
 * the ApplicationEvent channels and lets the players from MakeBattleSoundPlayers answer. Results
 * are read from isPlaying and from the silent audio's history of clip names, which is shared and
 * so is cleared wherever a count has to start afresh.
 */
#include "audio/VoicePool.h"

#include <gtest/gtest.h>

#include <vector>

#include "audio/BulletSound.h"
#include "audio/EnemySoundManager.h"
#include "audio/TowerPointSounds.h"
#include "content/SceneSounds.h"
#include "engine/Audio.h"
#include "foundation/ApplicationEvent.h"
#include "support/EngineFixture.h"

namespace {

class VoicePoolTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ApplicationEvent::ClearAllListeners();
        engine::Audio::Silent()->ClearHistory();
    }
    void TearDown() override {
        ApplicationEvent::ClearAllListeners();
        EngineTest::TearDown();
    }
    // Makes n idle voices, each on its own object in the test's world and all with the same clip,
    // so Played can count them together.
    std::vector<engine::Ref<engine::AudioSource>> Sources(int n) {
        std::vector<engine::Ref<engine::AudioSource>> out;
        for (int i = 0; i < n; ++i) {
            auto* s = world().CreateObject("voice")->AddComponent<engine::AudioSource>();
            s->clip = "enemy_death_normal";
            out.emplace_back(s);
        }
        return out;
    }
    static int Played(std::string_view clip) {
        int n = 0;
        for (std::string_view h : engine::Audio::Silent()->History())
            n += h == clip;
        return n;
    }
};

TEST_F(VoicePoolTest, FirstFreeTakesVoicesInOrderAndDropsRequestsWhenAllAreBusy) {
    auto voices = Sources(3);
    // Requests 0 to 2 each take a voice. Request 3 finds none free, returns false and adds nothing
    // to the history.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(VoicePool::PlayFirstFree(voices), i < 3) << i;
    EXPECT_EQ(Played("enemy_death_normal"), 3);
    // Once the first has ended it is the one taken again.
    TickSeconds(1);
    // With voice 1 busy and voices 0 and 2 both free, the pool has to choose 0, the earlier one.
    voices[1].Get()->Play();
    EXPECT_TRUE(VoicePool::PlayFirstFree(voices));
    EXPECT_TRUE(voices[0].Get()->isPlaying());
    EXPECT_FALSE(voices[2].Get()->isPlaying());
}

TEST_F(VoicePoolTest, RandomPicksPlayOnlyWhenAPickLandsOnTheFreeVoice) {
    auto voices = Sources(4);
    for (int i = 0; i < 3; ++i)
        voices[static_cast<size_t>(i)].Get()->Play();
    // Four picks among four voices miss the free one (4th) with chance (3/4)^4: over many seeds
    // both outcomes happen, and a success always plays the free voice.
    int played = 0, silent = 0;
    // The chance of a miss is 81/256, about 0.32, so neither outcome should be rare in 200 rounds.
    // No time passes inside the loop, which keeps the first three voices busy throughout.
    for (unsigned seed = 1; seed <= 200; ++seed) {
        std::minstd_rand random(seed);
        // Frees the voice that a successful earlier round left playing; otherwise all four would
        // be busy and no later round could succeed.
        voices[3].Get()->Stop();
        if (VoicePool::PlayRandom(voices, random)) {
            ++played;
            EXPECT_TRUE(voices[3].Get()->isPlaying());
        } else {
            ++silent;
            EXPECT_FALSE(voices[3].Get()->isPlaying());
        }
    }
    EXPECT_GT(played, 0);
    EXPECT_GT(silent, 0);
    for (auto& v : voices)
        v.Get()->Stop();
    std::minstd_rand random(7);
    // An empty pool has no index to draw, so the call must report failure instead of picking.
    EXPECT_FALSE(VoicePool::PlayRandom({}, random));
}

TEST_F(VoicePoolTest, TheBattlePlayersHearEveryChannelWithTheirOwnSound) {
    content::MakeBattleSoundPlayers();
    Tick();  // they listen from their first frame
    struct Case {
        engine::Event* channel;
        const char* clip;
    };
    using E = ApplicationEvent;
    const Case cases[] = {
        {&E::EnemySound::SmallDead.Get(), "enemy_death_small"},
        {&E::EnemySound::NormalDead.Get(), "enemy_death_normal"},
        {&E::EnemySound::LargeDead.Get(), "enemy_death_large"},
        {&E::EnemySound::BossDead.Get(), "enemy_death_boss"},
        {&E::TowerPointSound::StartBuild.Get(), "build_start"},
        {&E::TowerPointSound::FinishBuild.Get(), "build_finish"},
        {&E::BulletSound::Arrow.Get(), "shot_arrow"},
        {&E::BulletSound::Bomb.Get(), "shot_bomb"},
        {&E::BulletSound::Stun.Get(), "shot_stun"},
        {&E::BulletSound::Mage.Get(), "shot_mage"},
        {&E::BattleSound::Arrive.Get(), "enemy_arrive"},
        {&E::BattleSound::WaveStart.Get(), "wave_start"},
        {&E::BattleSound::Gold.Get(), "gold_pickup"},
        {&E::BattleSound::Gems.Get(), "gem_drop"},
        {&E::BattleSound::Sell.Get(), "tower_sell"},
        {&E::BattleSound::Upgrade.Get(), "tower_upgrade"},
    };
    // No tick separates the channels, so each must find a free voice while the earlier sounds are
    // still playing. Exactly one history entry also rules out a second listener answering the same
    // channel.
    for (const Case& c : cases) {
        engine::Audio::Silent()->ClearHistory();
        c.channel->Invoke();
        ASSERT_EQ(engine::Audio::Silent()->History().size(), 1u) << c.clip;
        EXPECT_EQ(engine::Audio::Silent()->History()[0], c.clip);
    }
    // Three voices for normal deaths: four in one frame make three sounds.
    TickSeconds(1);
    // The second just ticked lets the normal death from the table end. Were its voice still busy,
    // only two of the four requests would sound.
    engine::Audio::Silent()->ClearHistory();
    for (int i = 0; i < 4; ++i)
        E::EnemySound::NormalDead.Invoke();
    EXPECT_EQ(Played("enemy_death_normal"), 3);
}

}  // namespace
