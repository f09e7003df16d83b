/*
 * Plays whole missions against the manager: waves that spawn on their times, the button and
 * automatic start for the next wave, defeat, victory, restart and the move to the next mission.
 * Start writes the mission and then makes the manager; a test calls StartWave and counts frames to
 * find the exact tick of each event. An entry gives the wave, the time in milliseconds and the
 * enemy kind. Much of the checking is about what is left scheduled when a wave, a mission or the
 * whole battle changes, since old timers share the game state with new ones.
 */
#include "battle/GameplayManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "battle/BattleEvents.h"
#include "battle/BattleFixture.h"
#include "battle/Director.h"
#include "battle/FieldPool.h"
#include "battle/MapController.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "support/RecordingFieldPool.h"

namespace battle_test {
namespace {

using Data::MissionState;
using Gameplay::BattleEvents;
using Gameplay::Director;
using Gameplay::FieldPoolKind;
using Gameplay::GameplayManager;
using Gameplay::MapController;
using Outcome = GameplayManager::Outcome;

// Turns mission times into frames: 1500 ms are 90 ticks.
constexpr int kTicksPerSecond = 60;

class GameplayManagerTest : public BattleTest {
protected:
    GameplayManager* manager = nullptr;

    void SetUp() override {
        BattleTest::SetUp();
        kind.speed = 0;  // the field stands still unless a test walks it
        StraightLine(10);
    }
    // No wave is running when this returns; the test starts the first one. Both times are in
    // milliseconds and run from the spawn of the wave's last-listed entry: show to the button,
    // autoStart to the wave that starts by itself.
    void Start(const std::vector<Entry>& entries, int show = 5000, int autoStart = 30000) {
        Mission(entries, show, autoStart);
        manager = MakeManager();
    }
    // Ticks until `done` holds; the number of ticks it took (-1 if it never did).
    int TicksUntil(const std::function<bool()>& done, int limit = 120 * kTicksPerSecond) {
        // The condition is tested before each Tick, so 0 means that it already held and no time
        // has passed. The limit keeps a condition that never comes true from hanging the test.
        for (int n = 0; n <= limit; ++n) {
            if (done()) return n;
            Tick();
        }
        return -1;
    }
    bool ButtonShown() const { return startButton->activeSelf(); }
    // Kills every enemy on the field; they leave it 2 s later.
    static void KillAll() {
        for (EnemyController* e : ActiveEnemies())
            e->TakeDamage(1e6f);
    }
};

TEST_F(GameplayManagerTest, WaveEntriesSpawnOnTheirTimesFromTheWaveStart) {
    Start({{0, 0, 0}, {0, 1500, 1}, {0, 3000, 2}, {1, 0, 0}});
    manager->StartWave();
    EXPECT_FALSE(ButtonShown());
    // Samples sit on both sides of each spawn: the entry at 1500 ms is missing at tick 89 and
    // there at tick 90. An entry at 0 appears with the first frame.
    const struct {
        int tick;
        size_t enemies;
    } samples[] = {{1, 1}, {89, 1}, {90, 2}, {179, 2}, {180, 3}};
    int ticked = 0;
    for (const auto& s : samples) {
        Tick(s.tick - ticked);
        ticked = s.tick;
        EXPECT_EQ(ActiveEnemies().size(), s.enemies) << "tick " << s.tick;
    }
    EXPECT_EQ(ActiveEnemies().back()->id, 2);
}

TEST_F(GameplayManagerTest, TheLastListedEntryCarriesTheLastEnemyFlagWhateverItsTime) {
    struct Case {
        std::vector<int> times;
        bool finalWave;
        int flagTick;  // when the last-listed entry spawns
    };
    // The flag goes by the place in the list and not by time. In the second row the entry at 1000
    // ms is listed last, so it counts at tick 60 although another enemy follows at tick 180.
    const Case cases[] = {
        {{0, 1500, 3000}, false, 180},
        {{0, 3000, 1000}, false, 60},
        {{0, 1500, 3000}, true, 180},
        {{2000, 500}, true, 30},
    };
    for (const Case& c : cases) {
        SetUp();
        std::vector<Entry> entries;
        for (int t : c.times)
            entries.push_back({0, t, 0});
        // An entry for wave 1 is enough to make wave 0 no longer the final one.
        if (!c.finalWave) entries.push_back({1, 0, 0});
        Start(entries);
        manager->StartWave();
        if (c.finalWave) {
            // Stops one tick early, so that the flag is shown to come with this spawn and not
            // before.
            Tick(c.flagTick - 1);
            EXPECT_FALSE(manager->IsLastEnemyActived());
            Tick();
            EXPECT_TRUE(manager->IsLastEnemyActived());
        } else {
            // The button follows the flagged spawn by TimeShowButtonNextWave, other spawns or not.
            const int shownAt = c.flagTick + 5 * kTicksPerSecond;
            Tick(shownAt - 1);
            EXPECT_FALSE(ButtonShown());
            EXPECT_FALSE(manager->IsReadyToStartWave());
            Tick();
            EXPECT_TRUE(ButtonShown());
            EXPECT_TRUE(manager->IsReadyToStartWave());
            EXPECT_FALSE(manager->IsLastEnemyActived());
        }
        TearDown();
    }
}

TEST_F(GameplayManagerTest, TheEarlyBonusFallsEachSecondUntilTheWaveStartsByItself) {
    struct Case {
        int show, autoStart;
        int bonus, bonusASecondLater;
        int autoStartTicks;  // from the button's appearance
    };
    // The bonus is the whole seconds between the button and the automatic start: (30000 - 5000) /
    // 1000 = 25. The extra 500 ms in the second row do not add to it, but they do delay the start
    // by 30 ticks. In the third row the start is due before the button, which gives -1.
    const Case cases[] = {
        {5000, 30000, 25, 24, 25 * kTicksPerSecond},
        {5000, 30500, 25, 24, 25 * kTicksPerSecond + 30},
        {6000, 5000, -1, -1, 1},  // a negative bonus stays; the next wave starts on the next frame
    };
    for (const Case& c : cases) {
        SetUp();
        Start({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, c.show, c.autoStart);
        EXPECT_EQ(manager->earlyGoldBonus, 0);  // the first wave has none
        manager->StartWave();
        ASSERT_GE(TicksUntil([&] { return ButtonShown(); }), 0);
        EXPECT_EQ(manager->earlyGoldBonus, c.bonus) << c.autoStart;
        int ticked = 0;
        // The third row's next wave starts one tick after the button, so there is no second to
        // watch before it; its later bonus is read after the start instead.
        if (c.autoStartTicks > kTicksPerSecond) {
            Tick(kTicksPerSecond - 1);
            EXPECT_EQ(manager->earlyGoldBonus, c.bonus);
            Tick();
            EXPECT_EQ(manager->earlyGoldBonus, c.bonusASecondLater);
            ticked = kTicksPerSecond;
        }
        EXPECT_EQ(Game().CurrentWave, 0);
        // Adds the ticks already spent above, so the total counts from the button in every row.
        EXPECT_EQ(ticked + TicksUntil([&] { return Game().CurrentWave == 1; }), c.autoStartTicks)
            << c.autoStart;
        if (ticked == 0) {
            Tick(kTicksPerSecond);
            EXPECT_EQ(manager->earlyGoldBonus, c.bonusASecondLater);
        }
        TearDown();
    }
}

TEST_F(GameplayManagerTest, AnEarlyStartLeavesTheAutomaticStartPending) {
    struct Case {
        int autoStart;
        int tapAfterTicks;  // from the button's appearance
        int checkAfterTicks;
        int wave;  // what the old automatic start left behind
    };
    // In the first row the tap at 2 s starts wave 1, whose own button shows about 5 s later. The
    // old start, due 25 s after the first button, therefore finds the manager ready and starts
    // wave 2. In the second row the old start is due at 3 s, only 2 s after the tap, while wave 1
    // is still waiting for its button.
    const Case cases[] = {
        // The button for the following wave shows before the old start fires: it starts that wave.
        {30000, 2 * kTicksPerSecond, 25 * kTicksPerSecond, 2},
        // Not ready when it fires: nothing happens.
        {8000, 1 * kTicksPerSecond, 3 * kTicksPerSecond, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        Start({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, 5000, c.autoStart);
        manager->StartWave();
        TicksUntil([&] { return ButtonShown(); });
        Tick(c.tapAfterTicks);
        manager->StartWave();
        EXPECT_EQ(Game().CurrentWave, 1);
        EXPECT_FALSE(ButtonShown());
        // Runs to one tick before the old start is due, less the ticks already spent before the
        // tap. Wave 1's own automatic start is later than that, so a change on the next Tick can
        // only come from the old one.
        Tick(c.checkAfterTicks - c.tapAfterTicks - 1);
        EXPECT_EQ(Game().CurrentWave, 1);
        Tick();
        EXPECT_EQ(Game().CurrentWave, c.wave) << c.autoStart;
        TearDown();
    }
}

TEST_F(GameplayManagerTest, ADoubleTapStartsOneWave) {
    Start({{0, 0, 0}, {1, 0, 0}});
    manager->StartWave();
    // The first call clears the ready state, so the second is ignored. Otherwise the wave would be
    // 1 here and wave 0 would be skipped.
    manager->StartWave();
    EXPECT_EQ(Game().CurrentWave, 0);
    Tick();
    EXPECT_EQ(ActiveEnemies().size(), 1u);
}

TEST_F(GameplayManagerTest, TheTwentiethArrivalLosesTheMissionAndFreezesTheField) {
    int musicStops = 0;
    engine::Device::ResetForTests();
    ApplicationEvent::BackgroundMusic::Stop.AddListener([&] { ++musicStops; });
    Start({{0, 0, 0}});
    Data::UserData::Instance().SetGem(100);
    manager->gemEarned = 3;
    // Calls the arrival handler directly in place of walking twenty enemies to the end. Health
    // starts at 20, so defeat must come with the twentieth call and no sooner.
    for (int arrival = 1; arrival <= 20; ++arrival) {
        manager->OnEnemyCompletedMission();
        EXPECT_EQ(Game().CurrentHealth(), 20 - arrival);
        EXPECT_EQ(manager->GetOutcome() == Outcome::Defeat, arrival == 20) << arrival;
    }
    EXPECT_TRUE(Game().IsGameOver);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_EQ(Data::UserData::Instance().Gem(), 103);  // gems collected before the defeat count
    manager->OnEnemyCompletedMission();                // lingering arrivals change nothing more
    // The handler has run 21 times by now, once after the defeat. The music count of 1 and the
    // unchanged gems show that the defeat itself was not handled again.
    EXPECT_EQ(engine::Device::VibrationCount(), 21);
    EXPECT_EQ(musicStops, 1);
    // A defeat gives no stars: the mission stays open and ungraded.
    EXPECT_EQ(Data::UserData::Instance().GetMissionState(0), MissionState::Zero);
}

TEST_F(GameplayManagerTest, AVictoryGradesTheStarsAndUnlocksTheNextMission) {
    struct Case {
        int mapId;
        int health;
        MissionState next;  // the next mission's state before
        int stars;
        MissionState nextAfter;
    };
    // Health left decides the stars: 18 and more give three, 17 and 10 give two, 9 gives one. The
    // next mission changes only from Lock to Zero, so an earlier result there is not overwritten.
    const Case cases[] = {
        {0, 20, MissionState::Lock, 3, MissionState::Zero},
        {0, 18, MissionState::Lock, 3, MissionState::Zero},  // exactly the 3-star threshold
        {0, 17, MissionState::Lock, 2, MissionState::Zero},
        {3, 10, MissionState::Lock, 2, MissionState::Zero},
        {3, 9, MissionState::TwoStar, 1, MissionState::TwoStar},  // already open: kept
        {19, 20, MissionState::Lock, 3, MissionState::Lock},      // the last mission unlocks nothing
    };
    for (const Case& c : cases) {
        SetUp();
        auto& states = Data::UserData::Instance().UserDataMission.Data;
        // Earlier missions are marked as won, so the progress looks like that of a player who has
        // reached this map.
        for (int m = 0; m < c.mapId; ++m)
            states[static_cast<size_t>(m)] = MissionState::OneStar;
        states[static_cast<size_t>(c.mapId)] = MissionState::Zero;
        if (c.mapId < 19) states[static_cast<size_t>(c.mapId) + 1] = c.next;
        Game().MapId = c.mapId;
        // Removed first, so that finding the file at the end proves the victory saved it.
        std::filesystem::remove(dataFolder.File("mission.txt"));
        Start({{0, 0, 0}});
        manager->gemEarned = 4;
        manager->StartWave();
        Tick();
        // Victory needs the last enemy to have been spawned as well as an empty field; without
        // this a kill would not end the mission.
        ASSERT_TRUE(manager->IsLastEnemyActived());
        // Set directly, because the stars depend only on the health left at the end, not on how it
        // was lost.
        Game().SetCurrentHealth(c.health);
        KillAll();
        // One tick short of the two seconds that dying takes. The outcome is still open, because a
        // dying enemy counts as active.
        Tick(2 * kTicksPerSecond - 1);
        EXPECT_EQ(manager->GetOutcome(), Outcome::None);  // the dying enemy is still on the field
        Tick(2);
        EXPECT_EQ(manager->GetOutcome(), Outcome::Victory);
        EXPECT_EQ(manager->StarRate(), c.stars) << c.mapId << " " << c.health;
        // The cast relies on the mission states having the same numbers as their stars, one to
        // three.
        EXPECT_EQ(states[static_cast<size_t>(c.mapId)], static_cast<MissionState>(c.stars));
        if (c.mapId < 19) {
            EXPECT_EQ(states[static_cast<size_t>(c.mapId) + 1], c.nextAfter);
        }
        EXPECT_EQ(Data::UserData::Instance().Gem(), 4);
        EXPECT_TRUE(dataFolder.Exists("mission.txt"));
        EXPECT_TRUE(Game().IsGameOver);
        TearDown();
    }
}

TEST_F(GameplayManagerTest, RestartPutsTheMissionBackToItsStart) {
    std::vector<std::string> calls;
    // The pools are created in a different order from the one in which they must be cleared, so
    // the expected list shows that the order comes from the kind and not from creation.
    for (auto [name, kind] :
         {std::pair{"items", FieldPoolKind::Items}, std::pair{"towers", FieldPoolKind::Towers},
          std::pair{"explosions", FieldPoolKind::Explosions},
          std::pair{"bullets", FieldPoolKind::Projectiles}}) {
        auto* pool = world().CreateObject(name)->AddComponent<cktest::RecordingFieldPool>();
        pool->name = name;
        pool->kind = kind;
        pool->calls = &calls;
    }
    BattleEvents::Get().fieldReady.AddListener([&] { calls.push_back("cloud"); });
    // The entry at 20000 ms keeps a spawn of wave 1 waiting when the restart comes, which must not
    // reach the new game.
    Start({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {1, 20000, 0}});
    manager->StartWave();
    TicksUntil([&] { return ButtonShown(); });
    manager->StartWave();  // wave 1 with a spawn still pending
    Tick();
    KillAll();
    // From here the test spoils each value that the restart has to put back; any left at its
    // starting value would prove nothing.
    Game().SetGold(7);
    manager->gemEarned = 5;
    manager->earlyGoldBonus = 12;
    for (int i = 0; i < 20; ++i)
        manager->OnEnemyCompletedMission();  // a defeat freezes the field
    ASSERT_EQ(engine::Time::timeScale, 0.0f);
    auto* map = world().CreateObject("guided map")->AddComponent<MapController>();
    auto* guide = world().CreateObject("Director", map->gameObject())->AddComponent<Director>();
    guide->waypoints = {{0, 0}, {4, 0}};
    map->listDirector.emplace_back(guide);
    Tick();  // the map starts: its guides are the ones the battle turns
    // Switched off by hand, so that finding it active later proves that the battle turned it on
    // again.
    guide->go().SetActive(false);
    // Forgets what was recorded while setting up, so that only the restart's own calls are
    // compared.
    calls.clear();

    manager->RestartMission();
    EXPECT_EQ(Game().Gold(), 100);
    EXPECT_EQ(Game().CurrentHealth(), 20);
    EXPECT_EQ(Game().CurrentWave, -1);
    EXPECT_FALSE(Game().IsGameOver);
    EXPECT_EQ(manager->gemEarned, 0);
    EXPECT_EQ(manager->earlyGoldBonus, 0);
    EXPECT_EQ(manager->GetOutcome(), Outcome::None);
    EXPECT_TRUE(ActiveEnemies().empty());
    EXPECT_EQ(Game().NumberOfEnemyActive, 0);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_TRUE(manager->IsReadyToStartWave());
    EXPECT_TRUE(ButtonShown());
    // No wave routine may survive, or a pending spawn or automatic start would act on the
    // restarted mission.
    EXPECT_EQ(engine::Routines().CountWithTag(GameplayManager::kWaveTag), 0);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"towers clear", "bullets clear", "explosions clear", "items clear"}));
    // The field-ready event is not part of the RestartMission call: it follows within three
    // seconds, after all four pools have been cleared. It needs the time scale back at 1 if it
    // waits in game time.
    TicksUntil([&] { return calls.size() == 5; }, 3 * kTicksPerSecond);
    EXPECT_EQ(calls, (std::vector<std::string>{"towers clear", "bullets clear", "explosions clear",
                                               "items clear", "cloud"}));
    TickSeconds(1.1);
    EXPECT_TRUE(guide->go().activeSelf()) << "the path guides come back a second after the curtain";
    // Longer than the 20 s of the pending spawn, and together with the waits above longer than the
    // 25 s between the old button and its automatic start.
    Tick(25 * kTicksPerSecond);  // nothing of the old mission comes back
    EXPECT_EQ(Game().CurrentWave, -1);
    EXPECT_TRUE(ActiveEnemies().empty());
}

TEST_F(GameplayManagerTest, NextMissionReadsTheNextFileAndReplacesTheMap) {
    // Only the first row carries the values for the whole mission, such as 250 gold and 15 health;
    // the second leaves them empty. Two different numbers in the wave column make the total of two
    // waves.
    overlay.Write("Parameters/map_1.csv",
                  "wave,no,time,enemy_id,gate,crystal,health,time_show_button_next,time_auto_next_wave,"
                  "rate_3_star,rate_2_star,tower_lock,item_lock\n"
                  "0,0,0,3,0,250,15,4000,20000,14,8,1_2_0,2@\n"
                  "1,0,0,4,0,,,,,,,,\n");
    // The second enemy is due at tick 60, and the switch comes after one tick, so its spawn is
    // still waiting at that moment.
    Start({{0, 0, 0}, {0, 1000, 0}});
    ASSERT_NE(world().FindWithTag("map"), nullptr);
    // Held as a reference and not as a pointer, so that it can still be asked whether the map is
    // alive once it has been destroyed.
    const engine::ObjectRef oldMap = world().FindWithTag("map")->Ref();
    manager->StartWave();
    Tick();
    manager->gemEarned = 2;

    manager->NextMission();
    EXPECT_EQ(Game().MapId, 1);
    EXPECT_EQ(Game().Gold(), 250);
    EXPECT_EQ(Game().CurrentHealth(), 15);
    EXPECT_EQ(Game().TotalWave, 2);
    EXPECT_EQ(Game().CurrentWave, -1);
    EXPECT_EQ(manager->gemEarned, 0);
    EXPECT_TRUE(ActiveEnemies().empty());
    EXPECT_TRUE(manager->IsReadyToStartWave());
    // The maps are compared only after a frame has passed, by which time the old one must be gone
    // and the tag must find the new one.
    Tick();
    engine::GameObject* newMap = world().FindWithTag("map");
    ASSERT_NE(newMap, nullptr);
    EXPECT_FALSE(oldMap.Alive());
    EXPECT_EQ(newMap->Parent(), &manager->go());
    EXPECT_EQ(engine::Routines().CountWithTag(GameplayManager::kWaveTag), 0);
    // Two seconds take the clock well past tick 60, when the old wave's second enemy would have
    // appeared.
    Tick(2 * kTicksPerSecond);
    EXPECT_TRUE(ActiveEnemies().empty()) << "the old wave's pending spawn died with it";

    // The next mission's first wave is the new file's.
    manager->StartWave();
    Tick();
    // An ASSERT, because the next line reads the first element and must not run on an empty list.
    ASSERT_EQ(ActiveEnemies().size(), 1u);
    EXPECT_EQ(ActiveEnemies()[0]->id, 3);
}

TEST_F(GameplayManagerTest, ANextMissionWithoutAFileStopsAfterTheRead) {
    Game().MapId = 15;  // the game has no mission 17
    Start({{0, 0, 0}});
    manager->StartWave();
    Tick();
    // Starts recording just before the call, so that the message found below belongs to
    // NextMission.
    engine::LogCapture log;
    manager->NextMission();
    // The message says that the file does not exist or that its data is not in the right format.
    // It names map_16, the file that follows map 15.
    EXPECT_TRUE(log.Contains("File Parameters/map_16.csv không tồn tại hoặc dữ liệu không đúng định dạng!"));
    // The wave that was running goes on as it was, so the manager is no more ready for a new one
    // than before the call.
    EXPECT_FALSE(manager->IsReadyToStartWave());
    EXPECT_EQ(ActiveEnemies().size(), 1u);  // nothing was cleared
}

}  // namespace
}  // namespace battle_test
