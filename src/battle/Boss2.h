#pragma once
#include <vector>

#include "battle/EnemyController.h"
#include "battle/EnemyStatus.h"
#include "battle/WebTarget.h"
#include "engine/Collider2D.h"
#include "engine/RefRemapper.h"

namespace Unit::Enemy {

// The web-throwing boss: walks its line node to node without straying, watches its reach for
// towers and, whenever its cooldown allows, stops to throw a web at the tower that entered the
// reach last and is not webbed yet. It walks on when its attack animation ends.
class Boss2 : public engine::ComponentT<Boss2, EnemyController> {
    CK_METHODS(Boss2, EnemyController, CK_METHOD(Boss2, ReadyToAttack), CK_METHOD(Boss2, RestoreMovement))

public:
    CK_CLASS_NAME(Boss2);

    static constexpr size_t kReachReserve = 16;

    engine::Ref<engine::Collider2D> range;  // its reach, a trigger on a child
    engine::Ref<EnemyStatus> web;           // the web status template
    float duration = 0;                     // seconds a web holds a tower
    float cooldown = 0;                     // seconds between two webs

private:
    bool canAttack = true;
    std::vector<engine::Ref<WebTarget>> target;  // towers in reach, in order of entry
    engine::Ref<WebTarget> victim;

public:
    void Init() override;
    // The tower for the next web, if any: the latest entered that is not webbed. Towers gone
    // from play leave the list on the way.
    void SelectTarget();
    // Turns to the victim and webs it.
    void Attack();
    void ReadyToAttack() { canAttack = true; }
    void RestoreMovement();

    // What its reach reports (through its BossReach).
    void OnReachEnter(engine::GameObject* other);
    void OnReachExit(engine::ObjectRef other);

    // The trigger of the attack towards a point at `degrees` from the boss.
    static const char* AttackTrigger(double degrees);
    bool CanAttack() const { return canAttack; }
    WebTarget* Victim() const { return victim.Get(); }
    size_t TowersInReach() const { return target.size(); }

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void RemapReferences(engine::RefRemapper& remap) override {
        EnemyController::RemapReferences(remap);
        remap(range);
    }

protected:
    // Exact nodes after the first: the boss keeps to its line.
    engine::Vec3 NextTargetPoint(size_t index) const override;

private:
    bool Dying() const { return currentHealthPoint <= 0 || animationState == AnimationState::Die; }
};

}  // namespace Unit::Enemy
