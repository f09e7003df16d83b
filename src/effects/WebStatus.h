#pragma once
#include "battle/WebTarget.h"
#include "effects/BaseStatus.h"

namespace Unit::Status {

// A web over a tower: the tower does not attack until the web expires. It rides on the tower and
// joins no list; a tower pooled under it takes it back to the pool.
class WebStatus : public engine::ComponentT<WebStatus, BaseStatus> {
public:
    CK_CLASS_NAME(WebStatus);

    engine::Ref<Unit::Enemy::WebTarget> target;  // the tower held

    void Init() override;
    void Expire() override;
    void ReturnToPool() override;
    void ThrowAt(Unit::Enemy::WebTarget& tower, float duration) const override;

    void RemapReferences(engine::RefRemapper& remap) override;
};

}  // namespace Unit::Status
