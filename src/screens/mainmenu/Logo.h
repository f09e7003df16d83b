#pragma once
#include "engine/Component.h"

namespace MainMenu {

// The title logo flashes: every `delayTime` seconds it fires its animator's "light" trigger.
class Logo : public engine::ComponentT<Logo> {
public:
    CK_CLASS_NAME(Logo);

    float delayTime = 4;  // seconds between flashes

    void Update() override;

private:
    // Double, so that summing 1/60 s ticks reaches the delay on time (float falls a tick short).
    double countTime = 0;
};

}  // namespace MainMenu
