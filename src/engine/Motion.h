#pragma once
#include <cstdint>

#include "engine/Easing.h"
#include "engine/SmallFn.h"

namespace engine {

// How a path motion turns its object (look-ahead 0: the direction of the path where it is now).
enum class PathOrientation {
    None,
    // Rotates about z so that the object's +x points along the path (arrows, rockets).
    TopDown2D,
    // Keeps the object upright: mirrors it (negative localScale.x) while the path heads left and
    // tilts it about z by the climb, so +x faces along the path without turning upside down
    // (the phoenix). The mirror stays as it was at the end; whoever resets the pose restores it.
    SideScroller2D,
};

struct MotionId {
    uint32_t index = 0;  // 0 is null
    uint32_t generation = 0;
    constexpr bool operator==(const MotionId&) const = default;
    constexpr bool IsNull() const { return index == 0; }
};

// A handle to a motion made by Motions(). Setters return the handle, so a motion reads as one
// line; they apply to the running motion and do nothing once it has ended:
//
//   Motions().Move(obj, target, 0.5f).SetEase(EaseType::OutQuad).OnComplete([this] { Land(); });
//
// Callbacks hold up to 48 bytes of captures without allocating. A motion whose object is
// destroyed ends silently, without its callbacks.
class Motion {
public:
    Motion() = default;
    explicit Motion(MotionId id) : id_(id) {}

    Motion& SetEase(EaseType ease);
    Motion& SetDelay(float seconds);
    // Plays `count` times in all, each time from the start values (-1: endlessly).
    Motion& SetLoops(int count);
    // Real time keeps running while Time::timeScale is 0 (menus, popups, the end board).
    Motion& SetRealTime(bool realTime = true);
    Motion& SetOrientation(PathOrientation orientation);
    Motion& OnComplete(SmallFn<void()> fn);
    // At the end of every loop, the last one included (before OnComplete).
    Motion& OnLoop(SmallFn<void()> fn);
    // Path motions: each point reached, by index; the start is 0 and is reported as the motion
    // begins (again at each loop).
    Motion& OnWaypoint(SmallFn<void(int)> fn);

    // Stops the motion; `complete` first puts it at its end pose and runs OnComplete.
    void Kill(bool complete = false);
    bool IsPlaying() const;
    // Seconds played of the current loop (after the delay), and the length of one loop.
    float Elapsed() const;
    float Duration() const;

    MotionId Id() const { return id_; }
    explicit operator bool() const { return IsPlaying(); }

private:
    MotionId id_;
};

}  // namespace engine
