#pragma once
#include "battle/DamageLedger.h"

namespace Unit::Bullet {

// What a projectile asks of whoever launched it: the damage of a hit, read at the moment of the
// hit (an upgrade may land while the shot flies). Towers implement it; effects sit below them.
class DamageSource {
public:
    virtual float HitDamage() const = 0;
    // Whom the balance ledger counts the hit for.
    virtual Gameplay::DamageLedger::Source LedgerSource() const = 0;

protected:
    ~DamageSource() = default;
};

}  // namespace Unit::Bullet
