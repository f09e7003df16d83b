#pragma once
#include <vector>

namespace Gameplay {

// The kinds of pool the battle clears, in the order it clears them. The enemies, the battle's own,
// come between the towers and the projectiles.
enum class FieldPoolKind { Towers = 0, Projectiles = 1, Explosions = 2, Items = 3, Statuses = 4 };

// A pool of battle pieces kept above the battle (towers, projectiles, explosions, items,
// statuses). A pool
// component in the battle scene is found by the battle, never registered: the warm-up fills every
// pool as the scene loads and a restart or the next mission clears every pool, kind by kind in
// FieldPoolKind order, pools of one kind in the order they were made.
class FieldPool {
public:
    virtual FieldPoolKind PoolKind() const = 0;
    // Takes one of everything it serves from itself and hands it straight back, so nothing is
    // first made in the middle of a wave.
    virtual void WarmUp() = 0;
    // Takes back every piece of this pool still on the field.
    virtual void ClearField() = 0;

    // Every active pool of the loaded scenes of these kinds, in clearing order.
    static std::vector<FieldPool*> InScene(FieldPoolKind first, FieldPoolKind last);

protected:
    ~FieldPool() = default;
};

}  // namespace Gameplay
