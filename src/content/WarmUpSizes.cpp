#include "content/WarmUpSizes.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "content/BulletTemplates.h"
#include "content/EffectTemplates.h"
#include "content/MapLayout.h"
#include "content/TowerTemplates.h"
#include "content/UnitTemplates.h"
#include "data/CSVReader.h"
#include "effects/Arrow.h"
#include "effects/BulletSpawner.h"
#include "effects/ExplosionSpawner.h"
#include "effects/StatusSpawner.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "foundation/Constant.h"
#include "towers/BaseTower.h"

namespace content {
namespace {

constexpr int kMostMissions = 20;
// An arrow is out for its flight, a second stuck in the ground when it misses, then a second of
// rest in the pool.
constexpr float kArrowCycle = Unit::Bullet::Arrow::kFlightTime + Unit::Bullet::Arrow::kStuckTime +
                              Unit::Bullet::BulletSpawner::kReturnDelay;
constexpr float kFastestReload = 0.3f;  // a template whose tables are not read yet

// How many of a kind one tower on a build point (regular) or on a main point keeps out at once
// at most, plus what the field needs whatever stands on it.
struct PerTower {
    int regular = 0;
    int main = 0;
    int flat = 0;
};

int Size(const PerTower& p, const FieldSize& field) {
    return p.regular * field.buildPoints + p.main * field.mainPoints + p.flat;
}

// The archers' arrows by kind: each line's fastest figures (figures / reload) through a whole
// arrow cycle.
std::map<int, int> ArrowsPerTower() {
    std::map<int, int> perTower;
    for (const Data::TowerInfo& t : TowerLine(0)) {
        const engine::GameObject* templ =
            engine::Templates::TryGet(Constant::PrefabPath::Tower(t.id, t.level, t.branch));
        const auto* tower = templ ? templ->GetComponent<Unit::Tower::BaseTower>() : nullptr;
        const float reload = std::max(tower ? tower->reloadTime : 0.0f, kFastestReload);
        const int out =
            static_cast<int>(std::ceil(static_cast<float>(ArcherFigureCount(t)) / reload * kArrowCycle));
        int& most = perTower[ArcherArrowId(t)];
        most = std::max(most, out);
    }
    return perTower;
}

}  // namespace

FieldSize FullestField() {
    FieldSize f;
    for (int id = 0; id < kMostMissions; ++id) {
        if (engine::Resources::Find(MapFileName(id))) {
            try {
                const MapLayout map = LoadMapLayout(id);
                f.buildPoints = std::max(f.buildPoints, static_cast<int>(map.towerPoints.size()));
                f.mainPoints = std::max(f.mainPoints, static_cast<int>(map.mainTowerPoints.size()));
            } catch (const std::exception&) {
                // A broken map is reported where it is loaded; it sizes nothing here.
            }
        }
        const std::string mission = Constant::FilePath::Map(id);
        if (!engine::Resources::Find(mission + ".csv")) continue;
        const Data::CSVTable table = Data::CSVReader::Read(mission);
        std::map<int, int> perWave;
        for (size_t r = 0; r < table.size(); ++r)
            f.waveEnemies = std::max(f.waveEnemies, ++perWave[Data::CSVReader::Int(table, r, "wave")]);
    }
    return f;
}

void SizeWarmUps(const FieldSize& field, Unit::Bullet::BulletSpawner& bullets,
                 Unit::Explosion::ExplosionSpawner& explosions, Unit::Status::StatusSpawner& statuses) {
    // Projectiles. Regular towers fire one shot per reload (bombs, rockets, jars, sprays, pulling
    // bots) and each is out for about two seconds with its rest; the pulling bots' arms go out
    // several at once; the main towers' volleys reach several enemies.
    const std::map<int, PerTower> kBullets = {
        {BulletId::kPhoenixBolt, {0, 4, 0}},
        {BulletId::kBomb, {4, 0, 0}},
        {BulletId::kRocket, {4, 0, 0}},
        {BulletId::kLiquidSpray, {6, 0, 0}},
        {BulletId::kAlchemySlow, {0, 12, 0}},
        {BulletId::kAlchemyFrozen, {0, 12, 0}},
        {BulletId::kOil, {4, 0, 0}},
        {BulletId::kMine, {0, 4, 0}},
        {BulletId::kOctobot, {0, 4, 0}},
        {BulletId::kTrapBot, {0, 4, 0}},
        {BulletId::kSentinel, {0, 6, 0}},
        {BulletId::kGrappleBot, {4, 0, 0}},
        {BulletId::kOctoFoundryBot, {4, 0, 0}},
        {BulletId::kMeteor, {0, 0, 16}},
        {BulletId::kSpikeTrap, {0, 4, 0}},
        {BulletId::kBotArm, {10, 10, 0}},
    };
    for (const auto& [id, per] : kBullets)
        bullets.warmUpCount[static_cast<size_t>(id)] = Size(per, field);
    for (const auto& [id, perTower] : ArrowsPerTower())
        bullets.warmUpCount[static_cast<size_t>(id)] = perTower * field.buildPoints;

    // Explosions return the moment they end (half a second or so); the lightning flashes come two
    // a strike and more along a chain, the mines blast in chains.
    const std::map<int, PerTower> kExplosions = {
        {ExplosionId::kBombBlast, {3, 0, 0}},  {ExplosionId::kRocketBlast, {3, 0, 0}},
        {ExplosionId::kSparkFlash, {6, 6, 0}}, {ExplosionId::kOilPuddle, {3, 0, 0}},
        {ExplosionId::kBotBlast, {4, 4, 0}},   {ExplosionId::kMeteorBlast, {0, 0, 16}},
    };
    for (const auto& [id, per] : kExplosions)
        explosions.warmUpCount[static_cast<size_t>(id)] = Size(per, field);

    // An enemy carries one status of each kind at most (slows replace each other), and a status
    // rests a tenth of a second before it is handed out again; a web holds one tower, and every
    // tower may be webbed while the webs of the round before rest.
    const int perEnemy = field.waveEnemies + field.waveEnemies / 10 + 2;
    for (int id : {StatusId::kSlow, StatusId::kFreeze, StatusId::kBurn, StatusId::kOilSlow})
        statuses.warmUpCount[static_cast<size_t>(id)] = perEnemy;
    statuses.warmUpCount[StatusId::kWeb] = 2 * (field.buildPoints + field.mainPoints);
}

}  // namespace content
