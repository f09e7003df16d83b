#pragma once
#include <string>

#include "engine/Handle.h"
#include "widgets/BasePopup.h"

namespace engine::ui {
class Text;
}
namespace Unit::Tower {

class BaseTower;

// The unit information popup: the same four stats as the description board, with its own range
// thresholds. The battle HUD shows and hides it.
class UnitInfomationController : public engine::ComponentT<UnitInfomationController, BasePopup> {
public:
    CK_CLASS_NAME(UnitInfomationController);

    engine::Ref<engine::ui::Text> damage;
    engine::Ref<engine::ui::Text> range;
    engine::Ref<engine::ui::Text> speed;
    engine::Ref<engine::ui::Text> duration;
    float shortRange = 2.5f;
    float mediumRange = 3.5f;

    std::string GetRange(float r) const;
    float GetSlowTime(const Unit::Tower::BaseTower* tower) const;
    // Writes a tower's stats into the four texts, as the board's card does.
    void ShowStats(const Unit::Tower::BaseTower* tower);

    void RemapReferences(engine::RefRemapper& remap) override;
};

}  // namespace Unit::Tower
