// The hardest field archers face: top-level archer towers on every build point of the last
// mission's map and its largest wave walking the lines all at once (kept full: every enemy that
// dies or arrives is replaced). One whole headless tick: contacts, towers, enemies, arrows,
// routines, delayed calls, motions and animations. Measured once the pools hold enough towers,
// enemies and arrows for the fire rate, when a tick should allocate nothing. The same field with
// every main point holding a main tower in its busiest mode (the phoenix and the thunder tower
// striking by themselves, the autobot laying mine chains) is measured beside it, and so is the
// field with a thunder tower on every main point, whose bolts grow a segment at a time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "battle/EnemyController.h"
#include "battle/EnemySpawner.h"
#include "content/BulletTemplates.h"
#include "content/CollisionLayers.h"
#include "content/EffectTemplates.h"
#include "content/MapLayout.h"
#include "content/TowerTemplates.h"
#include "content/UnitParameterWiring.h"
#include "content/UnitTemplates.h"
#include "content/WarmUpSizes.h"
#include "data/CSVReader.h"
#include "data/GameData.h"
#include "data/UnitParameterManager.h"
#include "effects/BaseBullet.h"
#include "effects/BulletSpawner.h"
#include "effects/ExplosionSpawner.h"
#include "effects/StatusSpawner.h"
#include "engine/Collider2D.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "foundation/ApplicationEvent.h"
#include "foundation/Constant.h"
#include "support/CountingAllocator.h"
#include "towers/BaseTower.h"
#include "towers/TowerSpawner.h"

namespace {

using Unit::Enemy::EnemyController;
using Unit::Tower::BaseTower;

constexpr int kMission = 9;  // 0-based: the tenth, the hardest playable one

// Archer figures that release 0.2 s into their shot, for the figure controllers the assets do
// not have yet.
constexpr const char* kArcherController = R"({
  "default": "idle",
  "states": [
    {"name": "idle", "frames": ["idle"], "length": 1, "loop": true},
    {"name": "fire_down", "frames": ["d0", "d1", "d2"], "length": 0.4, "next": "idle",
     "events": [{"time": 0.2, "call": "FireDown"}]},
    {"name": "fire_up", "frames": ["u0", "u1", "u2"], "length": 0.4, "next": "idle",
     "events": [{"time": 0.2, "call": "FireUp"}]}
  ],
  "triggers": {"fire down": "fire_down", "fire up": "fire_up"}
})";

class MissingArtOverlay {
public:
    MissingArtOverlay() : dir_(std::filesystem::temp_directory_path() / "ck-bench-towers") {
        std::filesystem::create_directories(dir_ / "Animations");
        for (const Data::TowerInfo& t : content::TowerLine(0)) {
            const std::string name = std::string("Animations/") + content::ArcherController(t) + ".json";
            if (!engine::Resources::Find(name)) std::ofstream(dir_ / name) << kArcherController;
        }
        engine::Resources::SetOverlay(dir_);
    }
    ~MissingArtOverlay() {
        engine::Resources::SetOverlay({});
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

private:
    std::filesystem::path dir_;
};

struct Field {
    std::vector<std::vector<engine::Vec2>> lines;
    std::vector<engine::Vec2> buildPoints;
    std::vector<engine::Vec2> mainPoints;
    bool fromMap = false;
};

// The mission's map when its file exists; else three winding lines across a 24 × 14 field with
// build points along them, about what the late maps hold.
Field LoadField() {
    Field f;
    try {
        content::MapLayout map = content::LoadMapLayout(kMission);
        f.lines = map.lines;
        f.buildPoints = map.towerPoints;
        f.mainPoints = map.mainTowerPoints;
        f.fromMap = !f.lines.empty() && !f.buildPoints.empty();
    } catch (const std::exception&) {
    }
    if (f.fromMap) return f;
    f = {};
    for (int l = 0; l < 3; ++l) {
        const float y0 = -4.5f + 4.5f * static_cast<float>(l);
        f.lines.push_back({{-12, y0}, {-6, y0 + 2}, {0, y0 - 2}, {6, y0 + 2}, {12, y0}});
    }
    for (int i = 0; i < 16; ++i) {
        const float x = -10.5f + 1.4f * static_cast<float>(i);
        f.buildPoints.push_back({x, (i % 2 == 0 ? -2.2f : 2.2f) + (i % 3 == 0 ? 0.6f : 0.0f)});
    }
    return f;
}

// The enemy kinds of the mission's largest wave, one entry per enemy.
std::vector<int> LargestWave() {
    const Data::CSVTable table = Data::CSVReader::Read(Constant::FilePath::Map(kMission));
    std::map<int, std::vector<int>> waves;
    for (size_t r = 0; r < table.size(); ++r)
        waves[Data::CSVReader::Int(table, r, "wave")].push_back(Data::CSVReader::Int(table, r, "enemy_id"));
    std::vector<int> largest;
    for (const auto& [wave, ids] : waves) {
        if (ids.size() > largest.size()) largest = ids;
    }
    return largest;
}

class Battle {
public:
    // Which towers stand on the main points.
    enum class Mains { kNone, kBusiest, kThunder };

    explicit Battle(Mains mains = Mains::kNone) {
        engine::World::Reset();
        engine::Templates::ForgetBuilt();
        engine::Time::Reset();
        engine::Random::Seed(7);
        Data::GameData::ResetInstance();
        content::RegisterUnitTemplates();
        content::RegisterBulletTemplates();
        content::RegisterEffectTemplates();
        content::SetCollisionLayers();
        // Every application event made now, as the game's sound players make them by listening.
        ApplicationEvent::ClearAllListeners();

        auto* params = engine::World::Get()
                           .CreateObject("UnitParameterManager")
                           ->AddComponent<Data::UnitParameterManager>();
        content::ConfigureUnitParameterManager(*params);
        params->ReadRegularTables();
        for (int id = 0; id < content::kEnemyKinds; ++id) {
            engine::GameObject* t = engine::Templates::Get(Constant::PrefabPath::Enemy(id));
            // The enemy body collider, should the templates not carry one yet.
            if (t && !t->GetComponent<engine::Collider2D>()) engine::AddCircleCollider(t, 0.3f);
        }

        field_ = LoadField();
        Data::GameData& g = Data::GameData::Instance();
        g.NumberOfLine = static_cast<int>(field_.lines.size());
        for (size_t i = 0; i < field_.lines.size(); ++i) {
            std::vector<engine::Vec3> nodes;
            for (engine::Vec2 p : field_.lines[i])
                nodes.push_back({p.x, p.y, p.y / 10});
            g.InsertLinePoint(static_cast<int>(i), std::move(nodes));
        }

        // Glacier bowmen and hundred-bow keeps, the two tops of the line, in turn.
        Unit::Tower::TowerSpawner* towers = Unit::Tower::TowerSpawner::Instance();
        for (size_t i = 0; i < field_.buildPoints.size(); ++i) {
            const engine::Vec2 p = field_.buildPoints[i];
            BaseTower* tower = towers->GetTower(0, 4, static_cast<int>(i % 2));
            tower->go().SetPosition({p.x, p.y, p.y / 10});
            tower->canAttack = true;
            tower->Init();
        }
        if (mains != Mains::kNone) PlaceMainTowers(*params, mains == Mains::kThunder);
        wave_ = LargestWave();
        WarmPools();
    }
    ~Battle() {
        engine::World::Reset();
        engine::Templates::ForgetBuilt();
        Data::GameData::ResetInstance();
    }

    // Keeps the whole wave on the field: one enemy a tick until it is full again, of a kind the
    // pool has idle when there is one (as the wave's own schedule would, once every kind has died
    // once), else the wave's next kind.
    void Refill() {
        if (Data::GameData::Instance().NumberOfEnemyActive >= static_cast<int>(wave_.size())) return;
        Unit::Enemy::EnemySpawner* pool = Unit::Enemy::EnemySpawner::Instance();
        int id = wave_[next_++ % wave_.size()];
        for (size_t k = 0; k < wave_.size(); ++k) {
            const int kind = wave_[(next_ + k) % wave_.size()];
            if (pool->IdleCount(kind) > 0) {
                id = kind;
                break;
            }
        }
        if (EnemyController* e = pool->GetEnemy(id)) e->Init();
    }
    void Tick() {
        Refill();
        engine::World::Get().Tick();
    }

    // The pools as the battle scene's warm-up leaves them: sized for the fullest field the maps
    // and missions have, then a couple of seconds for the returned pieces to rest.
    static void WarmPools() {
        auto* bullets = Unit::Bullet::BulletSpawner::Instance();
        auto* explosions = Unit::Explosion::ExplosionSpawner::Instance();
        auto* statuses = Unit::Status::StatusSpawner::Instance();
        content::AddBulletWarmUp(*bullets);
        content::AddEffectWarmUp(*explosions, *statuses);
        content::SizeWarmUps(content::FullestField(), *bullets, *explosions, *statuses);
        bullets->WarmUp();
        explosions->WarmUp();
        statuses->WarmUp();
        for (int i = 0; i < 2 * 60; ++i)
            engine::World::Get().Tick();
        // Room for a whole wave of any kind in the enemy pool's idle lists.
        for (auto& idle : Unit::Enemy::EnemySpawner::Instance()->poolEnemy)
            idle.reserve(128);
    }

    // The mission's main-tower rows; the phoenix, the thunder tower and the autobot (mine mode) in
    // turn on the main points (or the thunder tower on all of them), as built: the switches on and
    // the autobot in its mine mode.
    void PlaceMainTowers(Data::UnitParameterManager& params, bool thunderOnly) {
        Data::GameData::Instance().MapId = kMission;
        params.ReadMainTowerData();
        Unit::Tower::TowerSpawner* towers = Unit::Tower::TowerSpawner::Instance();
        constexpr int kBusiest[] = {0, 2, 3, 1};
        constexpr int kThunder = 2;
        for (size_t i = 0; i < field_.mainPoints.size(); ++i) {
            const engine::Vec2 p = field_.mainPoints[i];
            BaseTower* tower = towers->GetTower(thunderOnly ? kThunder : kBusiest[i % 4], 5, 1);
            tower->go().SetPosition({p.x, p.y, p.y / 10});
            tower->canAttack = true;
            tower->Init();
            ++mainTowers_;
        }
    }

    size_t MainTowers() const { return mainTowers_; }
    size_t Towers() const { return field_.buildPoints.size(); }
    size_t WaveSize() const { return wave_.size(); }
    bool FromMap() const { return field_.fromMap; }

private:
    Field field_;
    std::vector<int> wave_;
    size_t next_ = 0;
    size_t mainTowers_ = 0;
};

size_t ActiveProjectiles() {
    std::vector<Unit::Bullet::BaseBullet*> active;
    engine::World::Get().FindObjectsOfType(active);
    return active.size();
}

void BM_TowersFullTick(benchmark::State& state) {
    MissingArtOverlay art;
    Battle battle(static_cast<Battle::Mains>(state.range(0)));
    // A minute of play: the wave fills the field and every pool grows to what the fight needs.
    for (int i = 0; i < 60 * 60; ++i)
        battle.Tick();
    int shots = 0;
    engine::Event& launched = ApplicationEvent::BulletSound::Arrow.Get();
    launched.AddListener([&shots] { ++shots; });
    ck::bench::ResetAllocCount();
    const uint64_t framesBefore = engine::Time::frameCount;
    for (auto _ : state)
        battle.Tick();
    const double ticks = static_cast<double>(engine::Time::frameCount - framesBefore);
    state.counters["allocs_per_tick"] = static_cast<double>(ck::bench::AllocCount()) / ticks;
    state.counters["arrows_per_s"] = shots / (ticks * engine::Time::kTickSeconds);
    state.counters["towers"] = static_cast<double>(battle.Towers());
    state.counters["main_towers"] = static_cast<double>(battle.MainTowers());
    state.counters["wave_size"] = static_cast<double>(battle.WaveSize());
    state.counters["enemies"] = static_cast<double>(Data::GameData::Instance().NumberOfEnemyActive);
    state.counters["projectiles"] = static_cast<double>(ActiveProjectiles());
    state.counters["map_file"] = battle.FromMap() ? 1 : 0;
    launched.Clear();
}

double Fastest(const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
}

BENCHMARK(BM_TowersFullTick)
    ->ArgName("main_towers")  // 0 none, 1 the busiest mix, 2 thunder towers on every main point
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", Fastest)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
