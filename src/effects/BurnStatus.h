#pragma once
#include "effects/BaseStatus.h"

namespace Unit::Status {

// Flames on an enemy: `damPerSec` every second from a second after it starts, until it expires.
class BurnStatus : public engine::ComponentT<BurnStatus, BaseStatus> {
    CK_METHODS(BurnStatus, BaseStatus, CK_METHOD(BurnStatus, DealDamage))

public:
    CK_CLASS_NAME(BurnStatus);

    float damPerSec = 0;

    void Init() override;
    void Rewind() override;
    void Expire() override;
    void DealDamage();
};

}  // namespace Unit::Status
