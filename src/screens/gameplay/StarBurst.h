#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine::ui {
class Image;
}

namespace Gameplay {

// The flash of light behind a star as it lands on the end board: rays that grow and fade, on real
// time so they play while the battle is frozen. Hidden at rest.
class StarBurst : public engine::ComponentT<StarBurst> {
public:
    CK_CLASS_NAME(StarBurst);

    engine::Ref<engine::ui::Image> image;  // on this object
    float seconds = 0.5f;
    float fromScale = 0.3f;
    float toScale = 1.6f;

    void Play();

    void RemapReferences(engine::RefRemapper& remap) override;
};

}  // namespace Gameplay
