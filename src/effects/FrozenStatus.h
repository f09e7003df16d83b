#pragma once
#include <cstdint>

#include "effects/SlowStatus.h"

namespace Unit::Status {

// An ice block around its enemy. When it ends the enemy either thaws (a slow ending) or, by
// `chanceToBeBroken`, shatters with the ice and dies; the broken block stays on the spot until
// its break animation calls "Expire2".
class FrozenStatus : public engine::ComponentT<FrozenStatus, SlowStatus> {
    CK_METHODS(FrozenStatus, BaseStatus, CK_METHOD(FrozenStatus, Expire2))

public:
    CK_CLASS_NAME(FrozenStatus);

    static constexpr float kShatterDamage = 999999;

    int32_t chanceToBeBroken = 0;  // percent

    void Init() override;
    void Expire() override;
    // End of the break animation: back to the pool.
    void Expire2();

    bool IsBreaking() const { return breaking_; }

private:
    bool breaking_ = false;
};

}  // namespace Unit::Status
