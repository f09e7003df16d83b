#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;       // screen pixels, origin top-left
    Vec2 deltaPosition;  // movement since the last tick
    TouchPhase phase = TouchPhase::Began;
};

enum class Key { Back };

// The player's input as the game reads it each tick. The platform and the automation script feed
// the same queue; a press and a release that arrive within one tick are seen in two successive
// ticks, so none is lost. The first finger also drives the primary pointer, as a mouse would.
class Input {
public:
    static constexpr int kMaxTouches = 10;

    // --- what the game reads (state of the running tick) ---
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButton(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    static Vec2 mousePosition();
    static float mouseScrollDelta();  // wheel steps this tick (positive: away from the player)
    static int touchCount();
    static const Touch& GetTouch(int index);
    static bool GetKeyDown(Key key);

    // --- what the platform and scripts feed ---
    static void PointerDown(Vec2 screen);
    static void PointerMove(Vec2 screen);
    static void PointerUp(Vec2 screen);
    static void TouchEvent(int fingerId, TouchPhase phase, Vec2 screen);
    static void Wheel(float steps);
    static void BackKey();

    // Applies queued events to this tick's state; called at the start of each tick.
    static void BeginTick();
    static void Reset();
    static bool HasPending();

private:
    enum class EvKind : uint8_t { Down, Move, Up, TouchBegin, TouchMove, TouchEnd, Wheel, Back };
    struct Ev {
        EvKind kind;
        int finger;
        Vec2 pos;
        float value;
    };
    struct State {
        bool down = false, held = false, up = false;
        Vec2 pointer;
        float wheel = 0;
        bool back = false;
        std::array<Touch, kMaxTouches> touches{};
        int touchCount = 0;
        int primaryFinger = -1;  // the finger that drives the primary pointer
        std::vector<Ev> queue;
        std::vector<Ev> carry;
    };
    static State& S();
    static int FindTouch(int finger);
};

// The drawable area in pixels; the headless default is the 2048 × 1152 reference. The values live
// in the run's RunState (a new world starts on the reference); these are their names.
struct Screen {
    static int& width;
    static int& height;
    static constexpr int kReferenceWidth = 2048;
    static constexpr int kReferenceHeight = 1152;
};

}  // namespace engine
