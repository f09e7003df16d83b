#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace Unit::Bullet {

class ElipseBullet;

// One spark of the thunder tower's ring: it flies straight out from the ring's centre, faster the
// farther out it started, and ends on the first enemy it touches or when its time is up.
class ElipseLightingComponent : public engine::ComponentT<ElipseLightingComponent> {
    CK_METHODS(ElipseLightingComponent, engine::Component, CK_METHOD(ElipseLightingComponent, Hide))

public:
    CK_CLASS_NAME(ElipseLightingComponent);

    engine::Ref<ElipseBullet> myParent;
    engine::Vec3 dir{};     // offset from the ring's centre (not normalised)
    engine::Vec3 origin{};  // where it starts, in the world

    void Init();
    void Hide();

    void Update() override;
    void OnTriggerEnter2D(engine::GameObject* other) override;
    void RemapReferences(engine::RefRemapper& remap) override;
};

}  // namespace Unit::Bullet
