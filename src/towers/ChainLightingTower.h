#pragma once
#include <cstdint>
#include <vector>

#include "engine/Routine.h"
#include "towers/LightingTower.h"

namespace Unit::Tower {

// Kind 2, a bolt that jumps through the enemies in range in the order they entered it, 0.1 s a
// jump, weaker by `damageReduce` of the damage at each jump.
class ChainLightingTower : public engine::ComponentT<ChainLightingTower, LightingTower> {
public:
    CK_CLASS_NAME(ChainLightingTower);

    static constexpr float kJumpTime = 0.1f;

    int32_t numOfEnemy = 0;  // most enemies one chain reaches
    float damageReduce = 0;  // share of the damage lost per jump

    void OnAttack() override;
    // The damage of jump i (0 the first): never below 0 with the content's values.
    float JumpDamage(int i) const { return damage - damage * damageReduce * static_cast<float>(i); }

    void Awake() override;
    void OnDisable() override;

private:
    static engine::Routine Chain(engine::Ref<ChainLightingTower> tower);
    std::vector<EnemyRef> tempEnemy;  // the range as it stood when the chain started
    engine::RoutineId chain_{};
};

}  // namespace Unit::Tower
