/*
 * Turns pointer input on one item slot into a select, place and release sequence, tracked by
 * isSelect and targeting. OnClick toggles the choice and the cover; Update waits for a press whose
 * front hit is the cover, takes an item from the spawner into temp and moves it with the pointer.
 * Release activates that item, spends one from the stock and saves. Camera state and the
 * itemAiming flag are shared with the battle's camera, so Release and OnDisable both hand them
 * back. Init decides locked, which OnClick checks first.
 */
#include "screens/gameplay/ItemButton.h"

#include "audio/UISoundManager.h"
#include "battle/CameraController.h"
#include "data/GameData.h"
#include "effects/ItemSpawner.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/RefRemapper.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/UserData.h"
#include "progress/UserDataManager.h"
#include "screens/gameplay/shop/ShopPopupController.h"

namespace Gameplay {
namespace {

void SetCamera(CameraController::CAMERA_STATE s) {
    if (CameraController* cam = CameraController::Instance()) cam->SetState(s);
}

}  // namespace

int* ItemButton::Stock() const {
    const Unit::Item::BaseItem* item = myItem.Get();
    auto& stock = Data::UserData::Instance().UserItemData.quantityOfItem;
    // The item's id is the index into the saved stock, so an empty slot or an id outside the list
    // gives null and callers must check. The pointer goes straight into the user data: writing
    // through it changes the real count.
    if (!item || item->id < 0 || static_cast<size_t>(item->id) >= stock.size()) return nullptr;
    return &stock[static_cast<size_t>(item->id)];
}

void ItemButton::SetPicture(const std::string& sprite) {
    if (engine::ui::Image* image = myImage.Get()) image->sprite = sprite;
}

void ItemButton::SetCover(bool shown) {
    if (engine::GameObject* c = cover.Get()) c->SetActive(shown);
    // Aiming outlasts the cover while an item is held: Update sets targeting before it hides the
    // cover, so the flag stays on until the item is released or let go.
    SetAiming(shown || targeting);
}

void ItemButton::SetAiming(bool aiming) {
    if (CameraController* cam = CameraController::Instance()) cam->itemAiming = aiming;
}

void ItemButton::Start() {
    Init();
}

void ItemButton::Init() {
    const Unit::Item::BaseItem* item = myItem.Get();
    const auto& locks = Data::GameData::Instance().itemLock;
    // An id outside the lock list counts as unlocked; only a missing item or a set entry locks the
    // slot.
    locked = !item || (item->id >= 0 && static_cast<size_t>(item->id) < locks.size() &&
                       locks[static_cast<size_t>(item->id)]);
    if (!locked) {
        SetPicture(isSelect ? item->selectedSprite : item->normalSprite);
        if (engine::GameObject* box = textBox.Get()) box->SetActive(true);
        return;
    }
    isSelect = false;
    SetPicture(lockImage);
    if (engine::GameObject* box = textBox.Get()) box->SetActive(false);
}

void ItemButton::OnClick() {
    if (locked || targeting) return;
    const int* stock = Stock();
    // No stock entry counts as 0 and opens the shop; a negative count does nothing.
    const int q = stock ? *stock : 0;
    if (q <= 0) {
        if (q == 0) {
            if (ShopPopupController* shop = shopPopup.Get()) shop->Show();
        }
        return;
    }
    engine::Log::Infof("item selected: {}", isSelect);
    isSelect = !isSelect;
    engine::Log::Infof("item selected: {}", isSelect);
    // A count above zero means Stock found the item through this same reference, so it needs no
    // null check here.
    const Unit::Item::BaseItem* item = myItem.Get();
    SetPicture(isSelect ? item->selectedSprite : item->normalSprite);
    if (isSelect) {
        SetCamera(CameraController::CAMERA_STATE::TARGET);
        SetCover(true);
        engine::Log::Info("target");
    } else {
        SetCamera(CameraController::CAMERA_STATE::FREE);
        SetCover(false);
        engine::Log::Info("free");
    }
    UISoundManager::Play(&UISoundManager::PlaySFXUIItemSelect);
}

void ItemButton::FollowPointer() {
    Unit::Item::BaseItem* item = temp.Get();
    engine::Camera* cam = engine::Camera::main();
    if (!item || !cam) return;
    engine::Vec3 p = cam->ScreenToWorldPoint(engine::Input::mousePosition());
    // The field lies at z 0, so the depth that comes from the camera is dropped.
    p.z = 0;
    item->go().SetPosition(p);
}

void ItemButton::Update() {
    if (isSelect && !targeting && engine::Input::GetMouseButtonDown(0)) {
        engine::ui::RaycastAll(engine::Input::mousePosition(), hits_);
        // Only the front hit decides. A press that hits nothing leaves both the choice and the
        // cover as they are.
        if (!hits_.empty()) {
            const engine::GameObject* first = hits_.front().gameObject;
            if (!first || first->tag != kCoverTag) {
                // Another part of the interface: the camera is free again, the item stays chosen.
                SetCamera(CameraController::CAMERA_STATE::FREE);
            } else if (Unit::Item::BaseItem* item = myItem.Get()) {
                if (Unit::Item::BaseItem* placed = Unit::Item::ItemSpawner::Instance()->GetItem(item->id)) {
                    targeting = true;
                    temp = placed;
                    FollowPointer();
                    placed->Init();
                }
            }
            SetCover(false);
        }
    }
    if (!targeting) return;
    // The frame of the lift is included, so the item reaches the final point before Release sets
    // it off there.
    if (engine::Input::GetMouseButton(0) || engine::Input::GetMouseButtonUp(0)) FollowPointer();
    if (engine::Input::GetMouseButtonUp(0)) Release();
}

void ItemButton::Release() {
    SetCamera(CameraController::CAMERA_STATE::FREE);
    if (Unit::Item::BaseItem* item = temp.Get()) item->ActiveItem();
    temp.Reset();
    isSelect = false;
    targeting = false;
    SetAiming(false);
    engine::Log::Info("item dropped");
    if (const Unit::Item::BaseItem* item = myItem.Get()) SetPicture(item->normalSprite);
    // With 3 in stock the entry becomes 2, the label reads 2 and the new count is written out at
    // once.
    if (int* stock = Stock()) {
        *stock -= 1;
        if (engine::ui::Text* t = quantity.Get()) t->text = std::to_string(*stock);
        Data::UserDataManager::Instance()->WriteItemData();
    }
}

void ItemButton::OnDisable() {
    if (!isSelect && !targeting) return;
    // Read temp before it is cleared below, or the held item could not be reset.
    if (Unit::Item::BaseItem* held = targeting ? temp.Get() : nullptr) held->Reset();  // back, unused
    temp.Reset();
    // Must come before SetCover(false), which would otherwise keep itemAiming on.
    targeting = false;
    isSelect = false;
    SetCover(false);
    if (const Unit::Item::BaseItem* item = myItem.Get(); item && !locked) SetPicture(item->normalSprite);
    // Only the TARGET state is undone, so a camera state set for another reason survives the bar
    // being hidden.
    if (CameraController* cam = CameraController::Instance();
        cam && cam->cameraState == CameraController::CAMERA_STATE::TARGET)
        cam->SetState(CameraController::CAMERA_STATE::FREE);
}

void ItemButton::RemapReferences(engine::RefRemapper& remap) {
    remap(cover);
    remap(textBox);
    remap(quantity);
    remap(myImage);
    remap(myItem);
    remap(shopPopup);
    remap(temp);
}

}  // namespace Gameplay
