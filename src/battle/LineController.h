#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/RefRemapper.h"

namespace Gameplay {

// One enemy line of a map: its node objects in walking order. Node 0 is where enemies come in,
// the last node is the keep's gate.
class LineController : public engine::ComponentT<LineController> {
public:
    CK_CLASS_NAME(LineController);

    std::vector<engine::ObjectRef> listNode;

    // The nodes' world positions as they stand now, in walking order; destroyed nodes are left out.
    std::vector<engine::Vec3> NodePositions() const;

    void RemapReferences(engine::RefRemapper& remap) override { remap(listNode); }
};

}  // namespace Gameplay
