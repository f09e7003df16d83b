#pragma once

namespace engine::ui {

// Turns the primary pointer into widget and tap-area clicks, as a step of the tick's input phase
// (after Input::BeginTick). At a press the topmost widget takes the pointer; when there is none, the
// front-most tap area under it does. At the release the pressed button clicks if the topmost
// widget under the pointer still belongs to it, and the pressed tap area clicks if it is still the
// front-most area there.
class EventSystem {
public:
    // Adds the step to the current world once; canvases and tap areas call it when enabled.
    static void Install();
    static bool Installed();
    // The press seen this tick (pressed, held or released) began over a widget. Touch handlers
    // of the world (camera, build points) ignore such presses.
    static bool IsPointerOverWidget();

    struct State;  // what one press carries from its start to its release

private:
    static void Step(State& s);
};

}  // namespace engine::ui
