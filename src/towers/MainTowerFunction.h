#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace Unit::Tower {

// A mode button of a main tower's menu. The first press shows what the mode does (a check
// mark), the second switches the tower to it; the mode in force only shows its description.
class MainTowerFunction : public engine::ComponentT<MainTowerFunction> {
public:
    CK_CLASS_NAME(MainTowerFunction);

    bool isConfirm = false;
    bool isSelected = false;  // this is the mode in force
    engine::Ref<engine::ui::Image> icon;
    std::string confirmImage;
    std::string OriginImage;
    std::string SelectedImage;
    engine::Ref<engine::ui::Button> myButton;
    int id = 0;  // the mode number handed to the tower

    void OnPressed();
    // Shows the button: its normal image, not confirmed. A kind gives OriginImage first.
    void Activate();
    void SetIcon(const std::string& sprite);

    void Awake() override;
    void OnEnable() override;
    void RemapReferences(engine::RefRemapper& remap) override;
};

}  // namespace Unit::Tower
