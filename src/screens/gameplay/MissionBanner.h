#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"

namespace Gameplay {

// The mission's ribbon announces the mission until its first wave starts, then steps aside so it
// never stands over the keep or a line through the fight; a restart or the next mission brings
// it back.
class MissionBanner : public engine::ComponentT<MissionBanner> {
public:
    CK_CLASS_NAME(MissionBanner);

    engine::ObjectRef ribbon;

    void Update() override;
    void RemapReferences(engine::RefRemapper& remap) override;
};

}  // namespace Gameplay
