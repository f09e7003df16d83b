#pragma once
#include <vector>

#include "battle/Director.h"
#include "battle/LineController.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/RefRemapper.h"
#include "foundation/SceneInstance.h"

namespace Gameplay {

// The map's own component: hands its enemy lines to the running mission when it starts and
// shows or hides the path guides. Also carries the map's edges for the camera.
class MapController : public engine::ComponentT<MapController> {
public:
    CK_CLASS_NAME(MapController);

    std::vector<engine::Ref<LineController>> ListLine;  // in line index order
    std::vector<engine::Ref<Director>> listDirector;

    // The map's edges in world units; the camera never shows beyond them.
    float topBound = 5.76f;
    float bottomBound = -5.76f;
    float leftBound = -10.24f;
    float rightBound = 10.24f;

    // The map controller that started last (null once it is gone).
    static MapController* Instance() { return instance_.Get(); }

    void Start() override;

    // Activates (true) or deactivates (false) the object of every director.
    void TurnDirector(bool state);
    // Copies every line's node positions, as they stand now, into the running mission.
    void SetLineToGameData();

    void RemapReferences(engine::RefRemapper& remap) override {
        remap(ListLine);
        remap(listDirector);
    }

private:
    static constexpr SceneInstance<MapController> instance_{};
};

}  // namespace Gameplay
