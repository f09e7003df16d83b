#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/MethodTable.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Canvas;
class Image;
class RectTransform;
}  // namespace engine::ui
namespace Unit::Tower {

class BaseTower;

// A place on the map where one regular tower can stand. A tap opens the tower menu; a confirmed
// build or upgrade runs for the menu's build time with a progress bar and an effect, the gold
// charged at its start; the old tower keeps fighting until an upgrade completes.
class TowerPointController : public engine::ComponentT<TowerPointController> {
    CK_METHODS(TowerPointController, engine::Component, CK_METHOD(TowerPointController, OnMouseClick))

public:
    CK_CLASS_NAME(TowerPointController);

    // The tower standing here: live, a preview while the menu shows a build choice, or none.
    engine::Ref<Unit::Tower::BaseTower> tower;
    engine::Ref<engine::ui::Canvas> myCanvas;  // carries the progress bar

protected:
    engine::ObjectRef range;  // the map's one shared range circle

public:
    engine::Ref<engine::ui::RectTransform> myRectTransform;
    engine::Ref<engine::ui::Image> progressBar;  // the bar's frame
    engine::Ref<engine::ui::Image> progress;     // the bar's fill
    engine::Ref<engine::Animator> myAnim;        // "idle" (empty) or "build" (occupied or chosen)
    engine::Ref<engine::Animator> effect;        // "build_tower" or "upgrade" while working

protected:
    bool isBuild = false;  // a build or upgrade is under way: taps are ignored
    engine::Vec3 baseScale{1, 1, 0};

public:
    // The tap on the point's own tap area.
    virtual void OnMouseClick();
    void StartBuild(float duration, int id, int level, int branch);
    void StartUpgrade(float duration, int id, int level, int branch);
    // The menu closed without an action.
    void Reset();
    void AfterSell();
    // The battle restart: back to empty, whatever was under way.
    void Reset2();
    void DeactiveRange();

    bool IsBuild() const { return isBuild; }
    // Shows the shared range circle around the tower standing here (none: nothing).
    void ShowRange();
    engine::GameObject* RangeCircle();

    // The battle restart's clearing of the field: every build point gives its tower back to the
    // pool and is reset, busy points included, and the menu closes.
    static void ResetAllPoints();

    void Awake() override;
    void RemapReferences(engine::RefRemapper& remap) override;

private:
    void BeginWork(float duration, const char* effectState);
    void EndWork();
    void ChargeGold(int id, int level, int branch);
    Unit::Tower::BaseTower* PlaceTower(int id, int level, int branch);
    engine::Routine FinishBuild(float duration, int id, int level, int branch);
    engine::Routine FinishUpgrade(float duration, int id, int level, int branch);

    engine::RoutineId work_{};
};

}  // namespace Unit::Tower
