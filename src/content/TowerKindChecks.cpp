/*
 * Tests the lightning, liquid and artillery tower templates for values and parts they cannot fight
 * without. The check walks the tower lines from kind 1 up, finds each template by its prefab path
 * and casts it to the tower classes. The casts are independent, so a tower that fits several
 * classes gets the tests of each. Problems go to the report under the prefab path, and no template
 * is changed.
 */
#include "content/TowerKindChecks.h"

#include <fmt/format.h>

#include "content/ContentChecks.h"
#include "content/UnitTemplates.h"
#include "engine/Templates.h"
#include "foundation/Constant.h"
#include "towers/ChainLightingTower.h"
#include "towers/LiquidTower.h"
#include "towers/SlowTower.h"
#include "towers/ZapTower.h"

namespace content {

void CheckTowerKinds(ContentReport& report) {
    namespace T = Unit::Tower;
    for (int kind = 1; kind < kRegularTowerKinds; ++kind) {
        for (const Data::TowerInfo& t : TowerLine(kind)) {
            const std::string path = Constant::PrefabPath::Tower(t.id, t.level, t.branch);
            engine::GameObject* templ = engine::Templates::TryGet(path);
            const auto* tower = templ ? templ->GetComponent<T::BaseTower>() : nullptr;
            if (!tower) continue;  // the tower menu check names missing templates
            auto problem = [&](const std::string& what) { report.Add(path, -1, what); };
            if (const auto* chain = dynamic_cast<const T::ChainLightingTower*>(tower)) {
                // Damage factor of the last jump, the lowest when each jump takes off
                // damageReduce. With 0.25 less a jump, 5 enemies end at 1 - 0.25 * 4 = 0, which
                // passes, while 6 end at -0.25 and are reported.
                const float last = 1 - chain->damageReduce * static_cast<float>(chain->numOfEnemy - 1);
                if (chain->numOfEnemy < 1) problem("a chain that reaches no enemy");
                if (last < 0)
                    problem(fmt::format("the chain's last jump ({} enemies, {} less a jump) would heal",
                                        chain->numOfEnemy, chain->damageReduce));
            }
            if (const auto* bolt = dynamic_cast<const T::LightingTower*>(tower)) {
                if (!bolt->myLighting || !bolt->myExplode || !bolt->firePoint)
                    problem("no bolt, flash or fire point");
            }
            if (const auto* zap = dynamic_cast<const T::ZapTower*>(tower)) {
                // A line needs two points to be drawn, and the redraw setting must be above zero.
                if (zap->numOfVertex < 2 || zap->lightingSpeed <= 0)
                    problem("a beam without points or redraws");
            }
            const auto* liquid = dynamic_cast<const T::LiquidTower*>(tower);
            if (liquid && (!liquid->myBullet || !liquid->firePoint)) problem("no projectile or fire point");
            if (liquid && liquid->numOfTarget < 1) problem("a spray that reaches no enemy");
            const auto* artillery = dynamic_cast<const T::SlowTower*>(tower);
            if (artillery && (!artillery->myBullet || !artillery->firePoint))
                problem("no projectile or fire point");
        }
    }
}

void RegisterTowerKindChecks() {
    ContentChecks::Register("tower kinds", CheckTowerKinds);
}

}  // namespace content
