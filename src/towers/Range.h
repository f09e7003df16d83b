#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/RefRemapper.h"

namespace Unit::Tower {

class BaseTower;

// Sits on a tower's range trigger and tells the tower who comes and goes.
class Range : public engine::ComponentT<Range> {
public:
    CK_CLASS_NAME(Range);

    engine::Ref<BaseTower> myTower;

    void OnTriggerEnter2D(engine::GameObject* other) override;
    void OnTriggerExit2D(engine::ObjectRef other) override;
    void RemapReferences(engine::RefRemapper& remap) override { remap(myTower); }
};

}  // namespace Unit::Tower
