#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine::ui {
class Text;
}
namespace Unit::Tower {
class TowerPointController;
class UnitInfomationController;
}  // namespace Unit::Tower

namespace Gameplay {

// Press and hold a built tower to read its stats: after a short hold the unit information popup
// shows the tower's name, damage, range, reload and slow time; lifting the finger closes it, and
// that press opens no menu. A press that slides is a pan and shows nothing.
class TowerInfoPress : public engine::ComponentT<TowerInfoPress> {
public:
    CK_CLASS_NAME(TowerInfoPress);
    static constexpr float kHoldSeconds = 0.45f;  // real time
    static constexpr float kSlopPixels = 24.0f;   // movement still counted as holding still

    engine::Ref<Unit::Tower::UnitInfomationController> popup;
    engine::Ref<engine::ui::Text> title;

    void Update() override;
    void RemapReferences(engine::RefRemapper& remap) override;

private:
    void Open(Unit::Tower::TowerPointController& point);
    void Close();

    engine::Ref<Unit::Tower::TowerPointController> point_;
    engine::Vec2 pressedAt_{};
    float held_ = 0;
    bool shown_ = false;
};

}  // namespace Gameplay
