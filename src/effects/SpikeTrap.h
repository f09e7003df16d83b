#pragma once
#include <vector>

#include "effects/BaseBullet.h"
#include "engine/Animator.h"
#include "engine/Handle.h"

namespace Unit::Bullet {

// The spike trap the driller plants: armed half a second after planting, sprung by the first
// enemy on it; while sprung its spikes hurt every ground enemy standing on it, four times a
// second a quarter of its damage. It fades `duration` s after it was sprung, or 5 s after
// planting when nobody came.
class SpikeTrap : public engine::ComponentT<SpikeTrap, BaseBullet> {
    CK_METHODS(SpikeTrap, BaseBullet, CK_METHOD(SpikeTrap, Active), CK_METHOD(SpikeTrap, DealDamage),
               CK_METHOD(SpikeTrap, Fade), CK_METHOD(SpikeTrap, Hide))

public:
    CK_CLASS_NAME(SpikeTrap);
    static constexpr float kArmSeconds = 0.5f;
    static constexpr float kUnsprungSeconds = 5;
    static constexpr float kFadeSeconds = 1;

    float damage = 0;
    float duration = 0;
    engine::Ref<engine::Animator> myAnim;

    void Init() override;
    void Active();
    // A strike of the spikes (the "spike" animation calls this).
    void DealDamage();
    void Fade();
    void Hide();
    bool IsSprung() const { return click; }
    size_t OnTrap() const { return enemy.size(); }

    void Awake() override;
    void OnDisable() override;
    void OnTriggerEnter2D(engine::GameObject* other) override;
    void OnTriggerExit2D(engine::ObjectRef other) override;
    void RemapReferences(engine::RefRemapper& remap) override;

private:
    std::vector<engine::Ref<Unit::Enemy::EnemyController>> enemy;
    bool click = false;
};

}  // namespace Unit::Bullet
