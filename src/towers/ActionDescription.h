#pragma once
#include <string>

#include "engine/Handle.h"
#include "foundation/SceneInstance.h"
#include "widgets/BasePopup.h"

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui
namespace Unit::Tower {

class BaseTower;

// The board beside the tower menu: a title line alone (prompts and notices), or a tower's card
// with its description and stats. The menu places it on the side of the screen away from itself.
// Starts hidden.
class ActionDescription : public engine::ComponentT<ActionDescription, BasePopup> {
public:
    CK_CLASS_NAME(ActionDescription);

    // The three sections of the board.
    engine::ObjectRef title;
    engine::ObjectRef body;
    engine::ObjectRef towerStat;
    engine::Ref<engine::ui::Text> action;  // the title line
    engine::Ref<engine::ui::Text> description;
    engine::Ref<engine::ui::Text> damage;
    engine::Ref<engine::ui::Text> range;
    engine::Ref<engine::ui::Text> speed;
    engine::Ref<engine::ui::Text> duration;
    // On an upgrade card, the standing tower's value under each stat the upgrade changes.
    engine::Ref<engine::ui::Text> currentDamage;
    engine::Ref<engine::ui::Text> currentRange;
    engine::Ref<engine::ui::Text> currentSpeed;
    engine::Ref<engine::ui::Text> currentDuration;
    engine::Ref<engine::ui::RectTransform> myRectTransform;  // where the board stands
    static constexpr SceneInstance<ActionDescription> Instance{};
    // Range thresholds in world units.
    float shortRange = 2.5f;
    float mediumRange = 3.5f;
    // The board's height with the title alone and with the whole card (canvas units).
    float titleHeight = 130;
    float cardHeight = 350;

    // The title line alone, on the board.
    void ShowTitle(const std::string& text);
    // The tower's card: its name, description and stats.
    void ShowTower(const Unit::Tower::BaseTower* tower);
    // After ShowTower(target) for an upgrade: "now X" under each stat whose value the upgrade
    // changes, X being the standing tower's. Any other card or title clears them.
    void ShowCurrent(const Unit::Tower::BaseTower* standing);
    void ChangeTitle(const std::string& text);
    void ChangeBody(const std::string& text);
    // Stats other than the tower's own (a main tower's modes); duration without a unit.
    void ChangeStat(float damage, float range, float speed, float duration);
    std::string GetRange(float r) const;
    float GetSlowTime(const Unit::Tower::BaseTower* tower) const;

    // What the board says now (the state dump, tests).
    std::string TitleText() const;
    std::string BodyText() const;  // empty while the body is hidden

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(engine::RefRemapper& remap) override;

private:
    void ShowSections(bool withCard);
    void ClearCurrent();
};

}  // namespace Unit::Tower
