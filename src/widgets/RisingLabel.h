#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/MethodTable.h"

namespace engine::ui {
class Graphic;
}

// A label that floats up from where it stands and fades out (gold paid, a bonus granted). A clip
// on the same object calls Rise at its start; the rise lasts as long as the clip. Invisible
// at rest.
class RisingLabel : public engine::ComponentT<RisingLabel> {
    CK_METHODS(RisingLabel, Component, CK_METHOD(RisingLabel, Rise))
public:
    CK_CLASS_NAME(RisingLabel);

    std::vector<engine::Ref<engine::ui::Graphic>> faded;  // the text, its icon and backing
    float rise = 120;                                     // canvas units

    void Rise();

    void Awake() override;
    void OnEnable() override;
    void RemapReferences(engine::RefRemapper& remap) override;

private:
    void SetAlpha(float a);
    void Place(float t);
    engine::Vec2 origin_{};
};
