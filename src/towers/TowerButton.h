#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "towers/TowerOption.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace Unit::Tower {

// One button of the tower menu: a build, an upgrade or the sale. The first press selects it (a
// check mark), the second carries it out. Locked buttons show a padlock and no price; buttons the
// gold cannot pay for show the greyed picture and a greyed price tag.
class TowerButton : public engine::ComponentT<TowerButton> {
public:
    CK_CLASS_NAME(TowerButton);
    using ButtonAction = TowerOption::ButtonAction;

    bool isLock = false;
    bool isConfirm = false;  // the first press is done
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> cost;
    std::string lockImage;
    std::string confirmImage;
    std::string mainConfirmImage;
    std::string OriginImage;
    std::string notEnoughImage;
    engine::Ref<engine::ui::Button> myButton;
    ButtonAction myAction = ButtonAction::BUILD1;
    engine::ObjectRef costBoard;  // the price tag

private:
    bool notEnough = false;
    int32_t iCost = 0;  // the price shown

public:
    // The price's colour in funds and short of gold; short of gold the tag and its coin grey too
    // (the coin stays, so the state reads without colour).
    engine::Color costColor = engine::Color::White();
    engine::Color poorCostColor{0.6f, 0.6f, 0.6f, 1};
    engine::Color poorTagTint{0.5f, 0.5f, 0.5f, 1};

    void OnPressed();
    void SetCost(int price);

    bool NotEnough() const { return notEnough; }
    int Cost() const { return iCost; }
    // Shows a sprite on the icon.
    void SetIcon(const std::string& sprite);
    // The picture the button shows at rest: the confirmation mark once selected, else its own.
    void ShowRestingImage();

    void Awake() override;
    // Shown again: not selected, locked look or the normal look with the price.
    void OnEnable() override;
    // Follows the gold: switches to and from the not-enough look.
    void Update() override;
    void RemapReferences(engine::RefRemapper& remap) override;

private:
    void CheckGold();
    void LookPoor(bool poor);
};

}  // namespace Unit::Tower
