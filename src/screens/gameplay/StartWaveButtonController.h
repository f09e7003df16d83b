#pragma once
#include "engine/Handle.h"
#include "widgets/BaseButton.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Text;
}

namespace Gameplay {

// The start-wave button: starts the next wave and pays the early-start bonus, which floats up
// from the button as it goes.
class StartWaveButtonController : public engine::ComponentT<StartWaveButtonController, BaseButton> {
public:
    CK_CLASS_NAME(StartWaveButtonController);

    engine::Ref<engine::ui::Text> goldBonusText;  // the "+N" that floats up on the tap
    engine::Ref<engine::Animator> myAnim;         // plays "up" on it
    // The bonus on offer, shown on the button while it counts down; hidden when there is none.
    engine::Ref<engine::ui::Text> bonusOffer;
    engine::ObjectRef bonusOfferBadge;

    void OnClick() override;
    void Update() override;
    void RemapReferences(engine::RefRemapper& remap) override;

private:
    int shownOffer_ = -1;
};

}  // namespace Gameplay
