/*
 * Implements the motion handle, which holds only an id and looks its slot up in the motion system
 * on each call. Setters go through FindPlaying, so on a null, stale or ended handle they change
 * nothing and still return the handle for chaining. The readers use Find, which also sees a motion
 * that has ended but whose slot is not yet released.
 */
#include "engine/Motion.h"

#include "engine/MotionSystem.h"

namespace engine {

// Settings apply to motions still to play; an ended motion keeps what it had.
Motion& Motion::SetEase(EaseType ease) {
    if (auto* s = Motions().FindPlaying(id_)) s->ease = ease;
    return *this;
}

Motion& Motion::SetDelay(float seconds) {
    // Replaces what is left of the delay; once the motion has begun there is no delay to change.
    if (auto* s = Motions().FindPlaying(id_); s && s->state == MotionSystem::State::Waiting)
        s->delayLeft = seconds;
    return *this;
}

Motion& Motion::SetLoops(int count) {
    // A count of 0 plays once, like 1, because the limit is tested after a loop has finished.
    if (auto* s = Motions().FindPlaying(id_)) s->loops = count < 0 ? -1 : count;
    return *this;
}

Motion& Motion::SetRealTime(bool realTime) {
    if (auto* s = Motions().FindPlaying(id_)) s->realTime = realTime;
    return *this;
}

Motion& Motion::SetOrientation(PathOrientation orientation) {
    if (auto* s = Motions().FindPlaying(id_)) s->orientation = orientation;
    return *this;
}

Motion& Motion::OnComplete(SmallFn<void()> fn) {
    if (auto* s = Motions().FindPlaying(id_)) s->onComplete = std::move(fn);
    return *this;
}

Motion& Motion::OnLoop(SmallFn<void()> fn) {
    if (auto* s = Motions().FindPlaying(id_)) s->onLoop = std::move(fn);
    return *this;
}

Motion& Motion::OnWaypoint(SmallFn<void(int)> fn) {
    if (auto* s = Motions().FindPlaying(id_)) s->onWaypoint = std::move(fn);
    return *this;
}

void Motion::Kill(bool complete) {
    MotionSystem& system = Motions();
    auto* s = system.Find(id_);
    // A motion that has already ended is left alone, so a second Kill cannot run OnComplete again.
    if (!s || (s->state != MotionSystem::State::Waiting && s->state != MotionSystem::State::Running)) return;
    if (complete) {
        system.Complete(*s);
    } else {
        system.End(*s);
    }
}

bool Motion::IsPlaying() const {
    // Tested before Motions(), so asking a null handle does not create the system.
    if (id_.IsNull()) return false;
    const MotionSystem& system = Motions();
    const auto* s = system.Find(id_);
    // A destroyed object's motion reads as ended at once, before the next step drops it.
    return s && (s->state == MotionSystem::State::Waiting || s->state == MotionSystem::State::Running) &&
           system.TargetAlive(*s);
}

float Motion::Elapsed() const {
    const auto* s = Motions().Find(id_);
    return s ? static_cast<float>(s->elapsed) : 0;
}

float Motion::Duration() const {
    const auto* s = Motions().Find(id_);
    // A motion made by PathAtSpeed reads 0 here until it begins, when its path length becomes
    // known.
    return s ? s->duration : 0;
}

}  // namespace engine
