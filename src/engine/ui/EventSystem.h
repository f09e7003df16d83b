#pragma once
#include <vector>

#include "engine/Handle.h"
#include "engine/World.h"
#include "engine/ui/Raycaster.h"

namespace engine::ui {

class Button;
class TapArea;

// Turns the primary pointer into widget and tap-area clicks, as a step of the tick's input phase
// (after Input::BeginTick). At a press the topmost widget takes the pointer; when there is none, the
// front-most tap area under it does. At the release the pressed button clicks if the topmost
// widget under the pointer still belongs to it, and the pressed tap area clicks if it is still the
// front-most area there. One per world, made on first use.
class EventSystem : public WorldSystem {
public:
    explicit EventSystem(World& world);

    // Makes sure the current world has its step; canvases and tap areas call it when enabled.
    static void Install();
    // The press seen this tick (pressed, held or released) began over a widget. Touch handlers
    // of the world (camera, build points) ignore such presses.
    static bool IsPointerOverWidget();
    // The press now down clicks nothing at its release (a long press that has done its own job).
    static void CancelPress();

private:
    void Step();

    Ref<Button> pressedButton_;
    Ref<TapArea> pressedArea_;
    bool pressOverWidget_ = false;
    bool pressing_ = false;  // a press is down, or was released this tick
    std::vector<RaycastResult> hits_;
};

}  // namespace engine::ui
