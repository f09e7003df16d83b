#pragma once
#include <string>
#include <vector>

#include "effects/BaseItem.h"
#include "engine/Handle.h"
#include "engine/ui/Raycaster.h"
#include "widgets/BaseButton.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
class ShopPopupController;

namespace Gameplay {

// One slot of the item bar. Using an item takes three steps: a tap selects it and spreads the
// cover over the screen; a touch on the cover places the item under the finger, which it
// follows; lifting the finger sets it off there, and one is used up and saved at once. With
// none left, a tap opens the shop instead.
class ItemButton : public engine::ComponentT<ItemButton, BaseButton> {
public:
    CK_CLASS_NAME(ItemButton);
    static constexpr const char* kCoverTag = "cover";

    engine::ObjectRef cover;  // tagged "cover": a touch on it is a touch on the field
    engine::ObjectRef textBox;
    engine::Ref<engine::ui::Text> quantity;
    engine::Ref<engine::ui::Image> myImage;
    engine::Ref<Unit::Item::BaseItem> myItem;  // the template, or none for an empty slot
    std::string lockImage;
    engine::Ref<ShopPopupController> shopPopup;

    // Locked by the mission, or empty: the padlock picture and no count.
    void Init();
    void OnClick() override;

    bool IsSelect() const { return isSelect; }
    bool IsTargeting() const { return targeting; }
    bool IsLocked() const { return locked; }
    // The item under the finger while placing.
    Unit::Item::BaseItem* Placing() const { return targeting ? temp.Get() : nullptr; }

    void Start() override;
    void Update() override;
    // Hidden with the bar (or cleared by a restart): whatever was chosen or held is let go.
    void OnDisable() override;
    void RemapReferences(engine::RefRemapper& remap) override;

private:
    void SetPicture(const std::string& sprite);
    void SetCover(bool shown);
    static void SetAiming(bool aiming);
    void FollowPointer();
    void Release();
    int* Stock() const;

    bool isSelect = false;
    bool targeting = false;
    bool locked = false;
    engine::Ref<Unit::Item::BaseItem> temp;
    std::vector<engine::ui::RaycastResult> hits_;
};

}  // namespace Gameplay
