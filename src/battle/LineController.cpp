/*
 * Reads the nodes' world positions afresh on each call; a dead handle shortens the result, so
 * later points move up an index.
 */
#include "battle/LineController.h"

#include "engine/GameObject.h"

namespace Gameplay {

std::vector<engine::Vec3> LineController::NodePositions() const {
    std::vector<engine::Vec3> points;
    points.reserve(listNode.size());
    for (engine::ObjectRef node : listNode) {
        if (engine::GameObject* obj = node.Get()) points.push_back(obj->Position());
    }
    return points;
}

}  // namespace Gameplay
