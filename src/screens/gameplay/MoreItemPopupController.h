#pragma once
#include <array>

#include "engine/Handle.h"
#include "screens/gameplay/ItemButton.h"
#include "widgets/BasePopup.h"

namespace Gameplay {

// The battle's item bar: five slots, each showing the player's stock of its item.
class MoreItemPopupController : public engine::ComponentT<MoreItemPopupController, BasePopup> {
public:
    CK_CLASS_NAME(MoreItemPopupController);
    static constexpr int kSlots = 5;

    std::array<engine::Ref<ItemButton>, kSlots> itemBtn;

    // Every slot re-initialised and showing the current stock (battle start, restart, shop closed).
    void Reload();
    // The slot whose item is chosen or being placed, or null.
    ItemButton* Selected() const;

    void RemapReferences(engine::RefRemapper& remap) override;
};

}  // namespace Gameplay
