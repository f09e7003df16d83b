#pragma once
#include <cstdint>

#include "towers/LightingTower.h"

namespace Unit::Tower {

// Kind 2, a continuous beam: no reload; once wound up it burns its target for `damage` per second
// of game time, follows the head of the range from enemy to enemy, and stops when the range is
// empty.
class ZapTower : public engine::ComponentT<ZapTower, LightingTower> {
    CK_METHODS(ZapTower, LightingTower, CK_METHOD(ZapTower, OnAttack), CK_METHOD(ZapTower, StopAttack),
               CK_METHOD(ZapTower, SetTempPoint))

public:
    CK_CLASS_NAME(ZapTower);

    static constexpr int kFirstBound = 26;  // degrees the first inner point may turn, each way
    static constexpr int kNarrowing = 4;    // fewer degrees at each point towards the target

    engine::ObjectRef explode1;  // glow at the tower end
    engine::ObjectRef explode2;  // glow at the target end
    int32_t numOfVertex = 0;     // points of the beam line, both ends included
    float lightingSpeed = 0;     // seconds between redraws of the jags

    void Attack() override;
    void OnAttack() override;
    // End of the "stop" state: the beam is gone.
    void StopAttack();
    // Redraws the jags between the two ends.
    void SetTempPoint();

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void RemapReferences(engine::RefRemapper& remap) override;

private:
    static void Show(engine::ObjectRef glow, bool shown);
    // Plays "stop" once (its end calls StopAttack), the jag redraw cancelled.
    void PutOut();
    bool stopping_ = false;  // "stop" is playing: played once, not restarted every frame
};

}  // namespace Unit::Tower
