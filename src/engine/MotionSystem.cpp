/*
 * Plays timed changes of position, scale, fill or a plain number, held in reusable slots that
 * handles name by index and generation. A factory call takes a slot through Make and leaves it
 * Waiting. Step then calls Advance on each motion, which counts down the delay, lets Begin read
 * the start values, and has Apply write the pose for the current progress. Ending only marks a
 * slot, since its callback may still be running; ReleaseEnded, at both ends of Step, clears it and
 * returns it to the free list.
 */
#include "engine/MotionSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {
namespace {

// Loop ends taken in one step at most; a loop far shorter than a tick would otherwise spin.
constexpr int kMaxWrapsPerStep = 64;
// A loop counts as done this close to its end, so whole ticks add up to a duration exactly.
constexpr double kEndSlack = 1e-6;

MotionSystem* current = nullptr;

// Calls a motion's callback from a copy moved out of the slot, so the callback may set a new one
// on its own motion (or end it) without destroying itself while it runs.
template <typename Fn, typename... Args>
void Fire(Fn& held, Args... args) {
    if (!held) return;
    // Fn is on the stack while it runs, so assigning to the slot's callback from inside it does
    // not touch the running one.
    Fn fn = std::move(held);
    held = nullptr;  // a moved-from callback is only "valid"; make it empty for sure
    fn(args...);
    // Put back for the next loop or waypoint, unless the callback installed a replacement.
    if (!held) held = std::move(fn);
}
// Slots of every system start from fresh generations, so a handle kept across World::Reset never
// names a motion of the next world.
uint32_t nextGeneration = 1;

}  // namespace

MotionSystem& Motions() {
    if (!current) {
        // The world owns the system through its phase hook, so the system ends with the world.
        auto system = std::make_shared<MotionSystem>();
        current = system.get();
        // The lambda's shared_ptr is the lasting owner; current is only a plain pointer to the
        // same system.
        World::Get().AddPhaseHook(TickPhase::Motions,
                                  [system] { system->Step(Time::deltaTime, Time::unscaledDeltaTime); });
    }
    return *current;
}

MotionSystem::MotionSystem() {
    // Fills index 0, which MotionId treats as null, so real motions start at index 1.
    slots_.push_back(std::make_unique<Slot>());
    Reserve(256);
}

MotionSystem::~MotionSystem() {
    // Only the system that Motions() hands out clears the pointer; one constructed directly leaves
    // it alone.
    if (current == this) current = nullptr;
}

namespace {
constexpr size_t kPathReserve = 8;
}  // namespace

void MotionSystem::Reserve(size_t motions) {
    active_.reserve(motions);
    free_.reserve(motions);
    slots_.reserve(motions + 1);
    // The slots themselves too, so a new high of motions in play makes none. Listed so that the
    // lowest is handed out first, as if made one by one.
    const size_t first = slots_.size();
    while (slots_.size() < motions + 1)
        slots_.push_back(NewSlot());
    // Pushed from high to low because Make takes from the back: Reserve(256) on a new system
    // pushes 256 down to 1, and the first motion gets slot 1.
    for (size_t i = slots_.size(); i-- > first;)
        free_.push_back(static_cast<uint32_t>(i));
}

std::unique_ptr<MotionSystem::Slot> MotionSystem::NewSlot() {
    auto slot = std::make_unique<Slot>();
    slot->generation = nextGeneration++;
    // Slots are reused by any kind of motion: each has room for a long path (the phoenix's
    // swoop through five enemies) from the start, so a reuse never grows it in play.
    slot->points.reserve(kPathReserve);
    slot->path.Reserve(kPathReserve);
    return slot;
}

// Resets a free slot, or a new one when none is free, and queues it as active. Callbacks and
// generation are not touched here, because ReleaseEnded cleared the former and advanced the
// latter. The start values are not read yet either; that is left to Begin.
Motion MotionSystem::Make(Kind kind, GameObject* obj, float duration) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back(NewSlot());
    }
    Slot& s = *slots_[index];
    s.state = State::Waiting;
    s.kind = kind;
    s.realTime = false;
    s.speedBased = false;
    // Linear makes a path motion cover equal distances in equal times unless the caller picks
    // another ease.
    s.ease = kind == Kind::Path ? EaseType::Linear : kDefaultEase;
    s.orientation = PathOrientation::None;
    s.loops = 1;
    s.loopsDone = 0;
    s.jumps = 1;
    s.nextWaypoint = 0;
    s.delayLeft = 0;
    s.duration = std::max(0.0f, duration);
    s.speed = 0;
    s.height = 0;
    s.pathDistance = 0;
    s.elapsed = 0;
    s.object = obj ? obj->Ref() : ObjectRef{};
    // Kept apart from the reference, so that a motion made without an object can be told from one
    // whose object has gone.
    s.hasObject = obj != nullptr;
    s.fill = nullptr;
    s.points.clear();
    active_.push_back(index);
    return Motion(IdOf(index));
}

Motion MotionSystem::Move(GameObject* obj, Vec3 to, float duration) {
    if (!obj) return {};
    Motion m = Make(Kind::Move, obj, duration);
    // Find cannot return null here, as Make has just put this slot in the Waiting state.
    Find(m.Id())->to = to;
    return m;
}

Motion MotionSystem::MoveLocal(GameObject* obj, Vec3 to, float duration) {
    if (!obj) return {};
    Motion m = Make(Kind::MoveLocal, obj, duration);
    Find(m.Id())->to = to;
    return m;
}

Motion MotionSystem::Scale(GameObject* obj, Vec3 to, float duration) {
    if (!obj) return {};
    Motion m = Make(Kind::Scale, obj, duration);
    Find(m.Id())->to = to;
    return m;
}

Motion MotionSystem::Jump(GameObject* obj, Vec3 to, float height, int jumps, float duration) {
    if (!obj) return {};
    Motion m = Make(Kind::Jump, obj, duration);
    Slot& s = *Find(m.Id());
    s.to = to;
    s.height = height;
    // At least one arc, so the phase in Apply always runs through the jump's height.
    s.jumps = std::max(1, jumps);
    return m;
}

Motion MotionSystem::Path(GameObject* obj, std::span<const Vec3> points, float duration) {
    if (!obj) return {};
    Motion m = Make(Kind::Path, obj, duration);
    Slot& s = *Find(m.Id());
    s.points.push_back({});  // the start, taken when the motion begins
    s.points.insert(s.points.end(), points.begin(), points.end());
    return m;
}

Motion MotionSystem::PathAtSpeed(GameObject* obj, std::span<const Vec3> points, float speed) {
    Motion m = Path(obj, points, 0);
    // Path returns a null handle when there is no object, and Find then gives null.
    if (Slot* s = Find(m.Id())) {
        s->speedBased = true;
        s->speed = speed;
    }
    return m;
}

Motion MotionSystem::FillOf(ObjectRef owner, IFillTarget* target, float to, float duration) {
    Motion m = Make(Kind::Fill, owner.Get(), duration);
    Slot& s = *Find(m.Id());
    s.fill = target;
    // Fill and Value motions carry their single number in x.
    s.to = {to, 0, 0};
    return m;
}

Motion MotionSystem::Value(GameObject* owner, float from, float to, float duration,
                           SmallFn<void(float)> setter) {
    // The start value comes from the caller, so Begin has nothing to read. With no owner, the
    // motion does not end with an object and Kill(obj) cannot reach it.
    Motion m = Make(Kind::Value, owner, duration);
    Slot& s = *Find(m.Id());
    s.from = {from, 0, 0};
    s.to = {to, 0, 0};
    s.onValue = std::move(setter);
    return m;
}

MotionSystem::Slot* MotionSystem::Find(MotionId id) {
    if (id.index == 0 || id.index >= slots_.size()) return nullptr;
    Slot* s = slots_[id.index].get();
    // The generation rejects a handle whose slot has been released since, even if another motion
    // now uses it. Ended slots are still found until they are released.
    return s->generation == id.generation && s->state != State::Free ? s : nullptr;
}

MotionSystem::Slot* MotionSystem::FindPlaying(MotionId id) {
    Slot* s = Find(id);
    return s && (s->state == State::Waiting || s->state == State::Running) ? s : nullptr;
}

const MotionSystem::Slot* MotionSystem::Find(MotionId id) const {
    return const_cast<MotionSystem*>(this)->Find(id);
}

bool MotionSystem::TargetAlive(const Slot& s) const {
    if (!s.hasObject) return true;
    GameObject* o = s.object.Get();
    return o && !o->IsDestroyed();
}

// Asked after a callback has run, which may have killed the motion or destroyed its object; a
// false answer means Advance must stop touching it.
bool MotionSystem::Live(const Slot& s, uint32_t generation) const {
    return s.generation == generation && s.state == State::Running && TargetAlive(s);
}

// Runs once per motion, after the delay, so the motion starts from where its object is by then and
// not from where it was when the motion was made. Later loops reuse the same start values.
void MotionSystem::Begin(Slot& s) {
    s.state = State::Running;
    GameObject* o = s.object.Get();
    switch (s.kind) {
        case Kind::Move:
        case Kind::Jump:
            s.from = o->Position();
            break;
        case Kind::MoveLocal:
            s.from = o->localPosition;
            break;
        case Kind::Scale:
            s.from = o->localScale;
            break;
        case Kind::Fill:
            s.from = {s.fill->GetFill(), 0, 0};
            break;
        case Kind::Value:
            break;
        case Kind::Path:
            // Fills the placeholder that Path left in front of the caller's points; it must be set
            // before the path is built.
            s.points[0] = o->Position();
            s.path.Build(s.points);
            // Only now is the length known: 6 units at speed 2 take 3 seconds. A speed of 0 or
            // less gives duration 0, which puts the object at the end in its first step.
            if (s.speedBased) s.duration = s.speed > 0 ? s.path.Length() / s.speed : 0;
            break;
    }
}

// Progress is the share of the loop's time and e the eased share of the way. Lerp does not clamp,
// so an ease that leaves 0 to 1 carries the value past its ends, except on paths.
void MotionSystem::Apply(Slot& s, float progress) {
    const float e = Ease(s.ease, progress);
    GameObject* o = s.object.Get();
    switch (s.kind) {
        case Kind::Move:
            o->SetPosition(Vec3::Lerp(s.from, s.to, e));
            break;
        case Kind::MoveLocal:
            o->localPosition = Vec3::Lerp(s.from, s.to, e);
            break;
        case Kind::Scale:
            o->localScale = Vec3::Lerp(s.from, s.to, e);
            break;
        case Kind::Fill:
            s.fill->SetFill(s.from.x + (s.to.x - s.from.x) * e);
            break;
        case Kind::Value:
            if (s.onValue) s.onValue(s.from.x + (s.to.x - s.from.x) * e);
            break;
        case Kind::Jump: {
            Vec3 p = Vec3::Lerp(s.from, s.to, e);
            float phase = e * static_cast<float>(s.jumps);
            float f = progress >= 1 ? 0 : phase - std::floor(phase);
            // A parabola that is 0 at both ends of a jump and reaches height in its middle. With 2
            // jumps and height 1, e 0.25 gives phase 0.5, f 0.5 and a lift of 1. At the end f is
            // forced to 0, so no lift is left over.
            p.y += 4 * s.height * f * (1 - f);
            o->SetPosition(p);
            break;
        }
        case Kind::Path: {
            const float length = s.path.Length();
            s.pathDistance = std::clamp(e, 0.0f, 1.0f) * length;
            // The exact length, whatever the ease returned, so that the last waypoint counts as
            // reached.
            if (progress >= 1) s.pathDistance = length;
            o->SetPosition(s.path.PositionAt(s.pathDistance));
            if (s.orientation == PathOrientation::None) break;
            Vec3 t = s.path.TangentAt(s.pathDistance);
            // No usable direction here, so the object keeps the rotation it had.
            if (t.xy().SqrLength() < 1e-12f) break;
            if (s.orientation == PathOrientation::TopDown2D) {
                o->SetRotation(std::atan2(t.y, t.x) * kRad2Deg);
            } else {
                // Mirror while heading left; straight up or down keeps the current side.
                float sx = std::abs(o->localScale.x);
                if (t.x < -1e-4f) o->localScale.x = -sx;
                if (t.x > 1e-4f) o->localScale.x = sx;
                bool mirrored = o->localScale.x < 0;
                // The mirror turns +x to the left, so the angle is taken from the reversed
                // tangent: heading (-1, 0.5) gives about -26.6 degrees, and (1, 0.5) gives +26.6.
                o->SetRotation(mirrored ? std::atan2(-t.y, -t.x) * kRad2Deg
                                        : std::atan2(t.y, t.x) * kRad2Deg);
            }
            break;
        }
    }
}

// Reports in order each point passed since the last call, even several in one step. Returns false
// when a callback ended the motion, and the caller must then leave it.
bool MotionSystem::ReportWaypoints(Slot& s) {
    if (s.kind != Kind::Path) return true;
    const uint32_t generation = s.generation;
    const int count = static_cast<int>(s.path.PointCount());
    while (s.nextWaypoint < count &&
           s.path.DistanceOfPoint(static_cast<size_t>(s.nextWaypoint)) <= s.pathDistance + 1e-5f) {
        // Advanced before the callback runs, so a point is reported once per loop.
        int index = s.nextWaypoint++;
        if (s.onWaypoint) {
            Fire(s.onWaypoint, index);
            if (!Live(s, generation)) return false;
        }
    }
    return true;
}

void MotionSystem::End(Slot& s) {
    // Keeps ended_ equal to the number of ended slots still in active_, which Count and
    // ReleaseEnded rely on.
    if (s.state == State::Ended || s.state == State::Free) return;
    s.state = State::Ended;
    ++ended_;
}

void MotionSystem::Complete(Slot& s) {
    if (!TargetAlive(s)) {
        End(s);
        return;
    }
    // A motion killed during its delay has no start values or built path yet, and Apply needs
    // them.
    if (s.state == State::Waiting) Begin(s);
    Apply(s, 1);
    // Ended before the callback, so OnComplete sees its motion as no longer playing and cannot
    // complete it a second time. OnLoop and OnWaypoint are not called on this route.
    End(s);
    Fire(s.onComplete);
}

void MotionSystem::Advance(Slot& s, double dt) {
    if (!TargetAlive(s)) {
        End(s);
        return;
    }
    if (s.state == State::Waiting) {
        s.delayLeft -= dt;
        if (s.delayLeft > kEndSlack) return;
        // Time beyond the delay is played at once: a delay of 0.05 and a step of 0.08 start the
        // motion 0.03 seconds in.
        dt = std::max(0.0, -s.delayLeft);
        s.delayLeft = 0;
        Begin(s);
    }
    const uint32_t generation = s.generation;
    s.elapsed += dt;
    for (int wraps = 0;; ++wraps) {
        const double d = s.duration;
        // A duration of 0 fails this test, so the division below never sees it.
        if (s.elapsed + kEndSlack < d) {
            Apply(s, static_cast<float>(s.elapsed / d));
            ReportWaypoints(s);
            return;
        }
        // The end of a loop.
        Apply(s, 1);
        if (!ReportWaypoints(s)) return;
        ++s.loopsDone;
        if (s.onLoop) {
            Fire(s.onLoop);
            if (!Live(s, generation)) return;
        }
        // Endless motions hold -1 and never pass this test.
        if (s.loops >= 0 && s.loopsDone >= s.loops) {
            End(s);
            Fire(s.onComplete);
            return;
        }
        s.nextWaypoint = 0;
        // An endless motion of no length plays one loop per step; without this return it would
        // keep looping here.
        if (d <= 0) {
            s.elapsed = 0;
            return;
        }
        // The excess carries into the next loop: 0.55 seconds played of a 0.5 second loop leaves
        // 0.05, which the next pass applies as progress 0.1.
        s.elapsed = std::max(0.0, s.elapsed - d);
        // Drops the whole loops still due, without callbacks and without counting them in
        // loopsDone.
        if (wraps >= kMaxWrapsPerStep) s.elapsed = std::fmod(s.elapsed, d);
    }
}

void MotionSystem::Step(float gameDelta, float realDelta) {
    ReleaseEnded();
    const size_t n = active_.size();  // motions made by callbacks start next step
    for (size_t i = 0; i < n; ++i) {
        // Fetched by index because a callback may grow active_. The reference survives growth of
        // slots_, which holds pointers to the slots.
        Slot& s = *slots_[active_[i]];
        if (s.state == State::Waiting || s.state == State::Running)
            Advance(s, s.realTime ? realDelta : gameDelta);
    }
    ReleaseEnded();
}

void MotionSystem::ReleaseEnded() {
    if (ended_ == 0) return;
    size_t out = 0;
    for (uint32_t index : active_) {
        Slot& s = *slots_[index];
        if (s.state != State::Ended) {
            // Packs the kept motions forward in their order; out never passes the read position.
            active_[out++] = index;
            continue;
        }
        // Captures go now, not while a callback of this motion may still be running.
        s.onComplete = nullptr;
        s.onLoop = nullptr;
        s.onWaypoint = nullptr;
        s.onValue = nullptr;
        s.fill = nullptr;
        s.state = State::Free;
        // From here on, old handles to this slot no longer match in Find.
        ++s.generation;
        free_.push_back(index);
    }
    active_.resize(out);
    ended_ = 0;
}

// Returns how many motions were stopped. Ended slots stay in active_ until the next step, so the
// indices hold while callbacks run.
int MotionSystem::Kill(const GameObject* obj, bool complete) {
    if (!obj) return 0;
    const ObjectRef ref = obj->Ref();
    int killed = 0;
    const size_t n = active_.size();  // not the motions that completion callbacks start
    for (size_t i = 0; i < n; ++i) {
        Slot& s = *slots_[active_[i]];
        if (!s.hasObject || s.object != ref || (s.state != State::Waiting && s.state != State::Running))
            continue;
        ++killed;
        if (complete) {
            Complete(s);
        } else {
            End(s);
        }
    }
    return killed;
}

// Runs no callbacks and leaves the poses as they are; the next step releases the slots.
void MotionSystem::KillAll() {
    for (uint32_t index : active_)
        End(*slots_[index]);
}

int MotionSystem::CountOn(const GameObject* obj) const {
    if (!obj) return 0;
    const ObjectRef ref = obj->Ref();
    int n = 0;
    for (uint32_t index : active_) {
        const Slot& s = *slots_[index];
        if (s.hasObject && s.object == ref && (s.state == State::Waiting || s.state == State::Running)) ++n;
    }
    return n;
}

size_t MotionSystem::Count() const {
    // Ended motions wait in active_ for their release, so they are subtracted.
    return active_.size() - ended_;
}

}  // namespace engine
