#pragma once
#include <functional>
#include <vector>

#include "battle/EnemyController.h"
#include "battle/EnemyStatus.h"
#include "effects/BaseItem.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/RefRemapper.h"
#include "foundation/SceneSingleton.h"
#include "towers/BaseTower.h"

namespace Unit::Bullet {
class BaseBullet;
}
namespace Unit::Explosion {
class BaseExplosion;
}
namespace engine {
class GameObject;
}

namespace Gameplay {

// The battle scene's warm-up: as the scene loads, one instance of every listed template is made
// and handed straight back to its pool, so nothing is first created in the middle of a wave. Then
// the curtain opens on the battle.
class PrepareObject : public engine::ComponentT<PrepareObject>, public SceneSingleton<PrepareObject> {
public:
    CK_CLASS_NAME(PrepareObject);

    // Templates to warm up, each listed once.
    std::vector<engine::Ref<Unit::Tower::BaseTower>> AllTower;
    std::vector<engine::Ref<Unit::Enemy::EnemyController>> AllEnemy;
    std::vector<engine::Ref<Unit::Bullet::BaseBullet>> AllBullet;
    std::vector<engine::Ref<Unit::Explosion::BaseExplosion>> AllExplosion;
    std::vector<engine::Ref<Unit::Item::BaseItem>> AllItem;
    // Status templates (slows, freeze, burn, web): play never makes the first of a kind.
    std::vector<engine::Ref<Unit::Enemy::EnemyStatus>> AllStatus;
    // The one range circle the build points show around a selected tower; made at warm-up when
    // the scene does not supply one.
    engine::ObjectRef range;

    // The pools that are wired elsewhere: each hook takes one instance of the template's identity
    // from its pool and returns it at once. A hook left empty does nothing. The curtain opens
    // through BattleHooks::openCloud.
    struct Hooks {
        std::function<void(Unit::Tower::BaseTower& templ)> tower;
        std::function<void(Unit::Bullet::BaseBullet& templ)> bullet;
        std::function<void(Unit::Explosion::BaseExplosion& templ)> explosion;
        std::function<void(Unit::Item::BaseItem& templ)> item;
        std::function<void(Unit::Enemy::EnemyStatus& templ)> status;
    };
    static inline Hooks hooks;

    // An inactive range circle of radius 1 at scale 1 (build points scale it by the tower's range).
    static engine::GameObject* MakeRangeCircle(engine::GameObject* parent);

    void Awake() override;

    void RemapReferences(engine::RefRemapper& remap) override { remap(range); }

private:
    template <typename T, typename Hook>
    static void WarmUp(const std::vector<engine::Ref<T>>& templates, const Hook& hook);
};

}  // namespace Gameplay
