/*
 * Boots a real game into the global world and keeps one crowded battle running in it for
 * benchmarks to tick. The constructor does the whole setup: it resets the shared singletons, boots
 * a mission, builds on the tower points and queues the largest wave as timed routines, and sets
 * ready_ only if it got that far. WarmUp then plays out those routines, after which Tick tops up
 * the field before each world step. World, GameData, UserData and Config are process-wide, so the
 * destructor clears them for the next battle.
 */
#include "support/BusiestBattle.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "app/core/ContentWiring.h"
#include "app/core/Game.h"
#include "app/core/Platform.h"
#include "battle/EnemyController.h"
#include "battle/EnemySpawner.h"
#include "content/UnitTemplates.h"
#include "data/GameData.h"
#include "engine/DataFolder.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "foundation/Config.h"
#include "progress/UserData.h"
#include "towers/MainTowerPoint.h"
#include "towers/TowerPointController.h"

namespace ck::bench {
namespace {

constexpr int kHardestMission = 10;    // as players count
constexpr int kPlentyOfHealth = 9999;  // as many digits as the HUD shows
constexpr int kPlentyOfGold = 99999;

// The enemy is taken from the pool only after the wait, so a null from GetEnemy at that moment
// just skips the spawn.
engine::Routine SpawnAfter(int id, float seconds) {
    co_await engine::WaitSeconds(seconds);
    if (auto* e = Unit::Enemy::EnemySpawner::Instance()->GetEnemy(id)) e->Init();
}

// The tops of each regular line (the identities nothing upgrades to further).
std::vector<Data::TowerInfo> RegularTops() {
    std::vector<Data::TowerInfo> tops;
    for (int level = 5; level >= 0 && tops.empty(); --level) {
        for (int k = 0; k < content::kRegularTowerKinds; ++k) {
            for (const Data::TowerInfo& t : content::TowerLine(k)) {
                if (content::NextLevels(t).empty()) tops.push_back(t);
            }
        }
    }
    return tops;
}

}  // namespace

BusiestBattle::BusiestBattle() {
    char pattern[] = "/tmp/ck-bench-busiest-XXXXXX";
    // mkdtemp fills in the pattern in place. If it fails, dataDir_ stays empty and the destructor
    // has nothing to remove.
    if (const char* made = mkdtemp(pattern)) dataDir_ = made;
    engine::Log::SetQuiet(true);
    engine::DataFolder::SetOverride(dataDir_);
    Data::UserData::ResetInstance();
    Data::GameData::ResetInstance();
    Config::ResetInstance();
    engine::World::Reset();
    engine::Templates::ForgetBuilt();
    engine::Input::Reset();
    app::InstallContent();
    app::Options o;
    o.seed = 1;
    o.noSound = o.noMusic = true;
    o.mission = kHardestMission;
    // Static, so it outlives the local Game, which is gone when the constructor returns; later
    // ticks go straight to the World.
    static app::HeadlessPlatform platform;
    app::Game game(platform, o);
    if (!game.Boot()) return;
    engine::World::Get().Tick();  // the scene's start: the map, its lines and build points

    Data::GameData& g = Data::GameData::Instance();
    g.SetTotalHealth(kPlentyOfHealth);
    g.SetGold(kPlentyOfGold);

    std::vector<Unit::Tower::TowerPointController*> points;
    engine::World::Get().FindObjectsOfType(points);
    const std::vector<Data::TowerInfo> tops = RegularTops();
    int regular = 0, main = 0;
    for (Unit::Tower::TowerPointController* p : points) {
        Data::TowerInfo t = dynamic_cast<Unit::Tower::MainTowerPoint*>(p)
                                ? content::MainTowerIdentity(main++ % content::kMainTowers)
                                : tops[static_cast<size_t>(regular++) % tops.size()];
        p->StartBuild(0, t.id, t.level, t.branch);
        ++towers_;
    }
    // Set again so the fight starts with the same gold whatever the builds did to it.
    g.SetGold(kPlentyOfGold);

    int largest = 0;
    for (int w = 0; w < g.TotalWave; ++w) {
        const auto* list = g.GetListEnemyStartInfoByWave(w);
        const auto* best = g.GetListEnemyStartInfoByWave(largest);
        // Strictly greater, so a tie keeps the earlier wave: sizes 12, 30, 30 pick index 1.
        if (list && (!best || list->size() > best->size())) largest = w;
    }
    if (const auto* list = g.GetListEnemyStartInfoByWave(largest)) {
        for (const Data::EnemyStartInfo& e : *list) {
            // Repeated ids are kept, so wave_.size() is the head count Refill aims for. Start
            // times are in milliseconds: 1500 waits 1.5 seconds.
            wave_.push_back(e.id);
            engine::Routines().Run(SpawnAfter(e.id, static_cast<float>(e.time) / 1000.0f));
        }
    }
    ready_ = towers_ > 0 && !wave_.empty();
}

BusiestBattle::~BusiestBattle() {
    engine::World::Reset();
    engine::Templates::ForgetBuilt();
    Data::UserData::ResetInstance();
    Data::GameData::ResetInstance();
    Config::ResetInstance();
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_, ec);
}

int BusiestBattle::EnemiesOnField() const {
    return Data::GameData::Instance().NumberOfEnemyActive;
}

void BusiestBattle::WarmUp() {
    // The schedule first, then the field filled and fought over for a while, so the pools hold
    // what the fight needs at its peak.
    for (int t = 0; t < 60 * 300 && engine::Routines().Count() > 0; ++t)
        engine::World::Get().Tick();
    for (int t = 0; t < 60 * 20; ++t)
        Tick();
}

// Adds at most one enemy a call, so a gap of five takes at least five ticks to close.
void BusiestBattle::Refill() {
    if (wave_.empty() || EnemiesOnField() >= static_cast<int>(wave_.size())) return;
    Unit::Enemy::EnemySpawner* pool = Unit::Enemy::EnemySpawner::Instance();
    // A kind the pool has idle when there is one, as the wave's own schedule would reuse it.
    int id = wave_[next_++ % wave_.size()];
    // next_ has already moved on, so the scan starts after the default pick and reaches it last:
    // from next_ 0 in a wave of three it visits 1, 2, 0.
    for (size_t k = 0; k < wave_.size(); ++k) {
        const int kind = wave_[(next_ + k) % wave_.size()];
        if (pool->IdleCount(kind) > 0) {
            id = kind;
            break;
        }
    }
    if (Unit::Enemy::EnemyController* e = pool->GetEnemy(id)) e->Init();
}

void BusiestBattle::Tick() {
    Refill();
    Data::GameData& g = Data::GameData::Instance();
    // Tops up below 4999, before the world step, so a single tick would have to take at least that
    // much to end the battle.
    if (g.CurrentHealth() < kPlentyOfHealth / 2) g.SetCurrentHealth(kPlentyOfHealth);
    engine::World::Get().Tick();
}

}  // namespace ck::bench
