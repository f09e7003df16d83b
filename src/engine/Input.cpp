/*
 * Turns input events into a state that stays fixed for one tick. The feeding methods only append
 * to a queue; BeginTick applies it in arrival order and stops at an event that must wait, such as
 * a second pointer press or release, leaving it and everything behind it for the next tick. The
 * reading methods then return what BeginTick left in the single shared State.
 */
#include "engine/Input.h"

#include <algorithm>

namespace engine {

// Built on first use. Both vectors get room for 64 events because BeginTick swaps them, so either
// may serve as the queue.
Input::State& Input::S() {
    static State s = [] {
        State st;
        st.queue.reserve(64);
        st.carry.reserve(64);
        return st;
    }();
    return s;
}

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && S().down;
}
bool Input::GetMouseButton(int button) {
    return button == 0 && S().held;
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && S().up;
}
Vec2 Input::mousePosition() {
    return S().pointer;
}
float Input::mouseScrollDelta() {
    return S().wheel;
}
int Input::touchCount() {
    return S().touchCount;
}
// The clamp keeps the access inside the array, but slots from touchCount() up hold old or default
// data, so callers should stay below that count.
const Touch& Input::GetTouch(int index) {
    State& s = S();
    return s.touches[static_cast<size_t>(std::clamp(index, 0, kMaxTouches - 1))];
}
bool Input::GetKeyDown(Key key) {
    return key == Key::Back && S().back;
}

void Input::PointerDown(Vec2 p) {
    S().queue.push_back({EvKind::Down, 0, p, 0});
}
void Input::PointerMove(Vec2 p) {
    S().queue.push_back({EvKind::Move, 0, p, 0});
}
void Input::PointerUp(Vec2 p) {
    S().queue.push_back({EvKind::Up, 0, p, 0});
}
void Input::Wheel(float steps) {
    S().queue.push_back({EvKind::Wheel, 0, {}, steps});
}
void Input::BackKey() {
    S().queue.push_back({EvKind::Back, 0, {}, 0});
}
// Canceled is folded into the end event, so the game sees Ended for both. Stationary is handled as
// a move.
void Input::TouchEvent(int finger, TouchPhase phase, Vec2 p) {
    EvKind k = phase == TouchPhase::Began                                    ? EvKind::TouchBegin
               : phase == TouchPhase::Ended || phase == TouchPhase::Canceled ? EvKind::TouchEnd
                                                                             : EvKind::TouchMove;
    S().queue.push_back({k, finger, p, 0});
}

// Also true after BeginTick when events were held over.
bool Input::HasPending() {
    return !S().queue.empty();
}

// Returns a slot, not a finger id. Slots shift when BeginTick drops ended fingers, so a result
// must not be kept across ticks.
int Input::FindTouch(int finger) {
    State& s = S();
    for (int i = 0; i < s.touchCount; ++i) {
        if (s.touches[static_cast<size_t>(i)].fingerId == finger) return i;
    }
    return -1;
}

void Input::BeginTick() {
    State& s = S();
    // These last one tick, while held and pointer carry over.
    s.down = s.up = false;
    s.back = false;
    s.wheel = 0;
    // Fingers that ended last tick leave; the others become stationary until they move.
    int kept = 0;
    for (int i = 0; i < s.touchCount; ++i) {
        Touch t = s.touches[static_cast<size_t>(i)];
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
        // kept never passes i, so packing in place cannot overwrite an unread slot. With fingers
        // 7, 8 and 9 where 8 has ended, 7 stays in slot 0 and 9 moves to slot 1.
        s.touches[static_cast<size_t>(kept++)] = t;
    }
    s.touchCount = kept;

    bool pointerChanged = false;  // a press or release already applied this tick
    uint32_t fingersChanged = 0;  // bit per touch slot that began or ended this tick
    s.carry.clear();
    size_t i = 0;
    // Down, Up, Down queued together take three ticks, one event each, since each stops at the
    // next press or release.
    for (; i < s.queue.size(); ++i) {
        const Ev& e = s.queue[i];
        bool stop = false;
        switch (e.kind) {
            case EvKind::Down:
                if (pointerChanged) {
                    stop = true;
                    break;
                }
                s.down = s.held = true;
                s.pointer = e.pos;
                pointerChanged = true;
                break;
            case EvKind::Up:
                if (pointerChanged) {
                    stop = true;
                    break;
                }
                // A release with no press held moves the pointer but is not reported as up.
                if (s.held) s.up = true;
                s.held = false;
                s.pointer = e.pos;
                pointerChanged = true;
                break;
            case EvKind::Move:
                s.pointer = e.pos;
                break;
            case EvKind::Wheel:
                // Steps add up within a tick: 1, 1 and -3 read as -1.
                s.wheel += e.value;
                break;
            case EvKind::Back:
                s.back = true;
                break;
            case EvKind::TouchBegin: {
                // A finger that finds all ten slots taken is dropped here, and its later moves and
                // end find no slot and are ignored too.
                if (FindTouch(e.finger) >= 0 || s.touchCount >= kMaxTouches) break;
                // A finger takes the pointer only when no other finger has it and no press is
                // held, so a touch cannot take over a mouse drag.
                if (s.primaryFinger < 0 && !s.held) {
                    // Tested before a slot is taken, so the waiting event leaves no trace and can
                    // be applied whole next tick.
                    if (pointerChanged) {
                        stop = true;
                        break;
                    }
                    s.primaryFinger = e.finger;
                    s.down = s.held = true;
                    s.pointer = e.pos;
                    pointerChanged = true;
                }
                int slot = s.touchCount++;
                s.touches[static_cast<size_t>(slot)] = {e.finger, e.pos, {}, TouchPhase::Began};
                // Slots are only appended during this loop, so a bit keeps meaning the same finger
                // until the tick's events are done.
                fingersChanged |= 1u << slot;
                break;
            }
            case EvKind::TouchMove: {
                int slot = FindTouch(e.finger);
                if (slot < 0) break;
                Touch& t = s.touches[static_cast<size_t>(slot)];
                // Moves accumulate: from x 10 to 14 to 20 gives a delta of 10.
                t.deltaPosition += e.pos - t.position;
                t.position = e.pos;
                // Began is kept, or a finger that lands and moves in one tick would never show its
                // start.
                if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
                if (e.finger == s.primaryFinger) s.pointer = e.pos;
                break;
            }
            case EvKind::TouchEnd: {
                int slot = FindTouch(e.finger);
                if (slot < 0) break;
                bool primary = e.finger == s.primaryFinger;
                if ((fingersChanged & (1u << slot)) || (primary && pointerChanged)) {
                    stop = true;  // began this tick: its end is seen next tick
                    break;
                }
                if (primary) {
                    s.up = true;
                    s.held = false;
                    s.pointer = e.pos;
                    // Fingers still down are not promoted; the next one to begin can take the
                    // pointer.
                    s.primaryFinger = -1;
                    pointerChanged = true;
                }
                Touch& t = s.touches[static_cast<size_t>(slot)];
                t.deltaPosition += e.pos - t.position;
                t.position = e.pos;
                // The slot stays listed for this tick so the game can read the final position; the
                // next BeginTick removes it.
                t.phase = TouchPhase::Ended;
                fingersChanged |= 1u << slot;
                break;
            }
        }
        if (stop) break;
    }
    // When nothing stopped the loop, i equals the queue size and carry ends up empty. Swapping
    // keeps both buffers' capacity for reuse.
    s.carry.assign(s.queue.begin() + static_cast<std::ptrdiff_t>(i), s.queue.end());
    std::swap(s.queue, s.carry);
}

// Drops a held press without reporting up, and discards queued events. The pointer keeps its last
// position.
void Input::Reset() {
    State& s = S();
    s.down = s.held = s.up = s.back = false;
    s.wheel = 0;
    s.touchCount = 0;
    s.primaryFinger = -1;
    s.queue.clear();
    s.carry.clear();
}

}  // namespace engine
