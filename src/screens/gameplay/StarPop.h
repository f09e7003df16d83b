#pragma once
#include "engine/Component.h"
#include "engine/MethodTable.h"

namespace Gameplay {

// A star landing in its slot: the "star_win" clip calls Pop at its start, and the star drops from
// large to its size with a little bounce, on real time, for as long as the clip lasts.
class StarPop : public engine::ComponentT<StarPop> {
    CK_METHODS(StarPop, Component, CK_METHOD(StarPop, Pop))
public:
    CK_CLASS_NAME(StarPop);

    float fromScale = 2.2f;

    void Pop();
};

}  // namespace Gameplay
