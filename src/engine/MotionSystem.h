#pragma once
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

#include "engine/CatmullRom.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/IFillTarget.h"
#include "engine/Math.h"
#include "engine/Motion.h"

namespace engine {

class GameObject;

// Tweened motions of objects: move, local move, scale, jump, Catmull-Rom path, fill and plain
// values. Stepped in the world's Motions phase, after Update, routines and delayed calls. A motion
// made before that phase of a tick advances in it by that tick's delta; one made by a motion
// callback starts on the next tick. Motions run in the order they were made, keep running on
// inactive objects, and end silently when their object is destroyed. Start values are taken when
// the motion begins (after its delay). The default ease is OutQuad, as in common tween libraries.
//
// One system per world, reached through Motions(); World::Reset ends it with the world.
class MotionSystem {
public:
    static constexpr EaseType kDefaultEase = EaseType::OutQuad;

    MotionSystem();
    ~MotionSystem();
    MotionSystem(const MotionSystem&) = delete;
    MotionSystem& operator=(const MotionSystem&) = delete;

    // World position, local position and local scale to a target over `duration` seconds.
    Motion Move(GameObject* obj, Vec3 to, float duration);
    Motion MoveLocal(GameObject* obj, Vec3 to, float duration);
    Motion Scale(GameObject* obj, Vec3 to, float duration);
    Motion Scale(GameObject* obj, float to, float duration) { return Scale(obj, Vec3{to, to, to}, duration); }
    // To a world point along `jumps` arcs, each topping out `height` above the straight line.
    Motion Jump(GameObject* obj, Vec3 to, float height, int jumps, float duration);
    // From the object's world position through `points` along a Catmull-Rom path (10 samples per
    // segment), in `duration` seconds or at `speed` units per second. Linear ease unless set.
    Motion Path(GameObject* obj, std::span<const Vec3> points, float duration);
    Motion Path(GameObject* obj, std::initializer_list<Vec3> points, float duration) {
        return Path(obj, std::span<const Vec3>(points.begin(), points.size()), duration);
    }
    Motion PathAtSpeed(GameObject* obj, std::span<const Vec3> points, float speed);
    // A fill amount (an image, a progress bar) from its current value to `to`.
    template <typename T>
    Motion Fill(T* target, float to, float duration) {
        static_assert(std::is_base_of_v<Component, T> && std::is_base_of_v<IFillTarget, T>);
        return target ? FillOf(target->ObjectHandle(), target, to, duration) : Motion{};
    }
    // Any float, handed to `setter` every step; ends with `owner` when one is given.
    Motion Value(GameObject* owner, float from, float to, float duration, SmallFn<void(float)> setter);

    // Stops every motion of an object; `complete` first puts each at its end and runs OnComplete.
    int Kill(const GameObject* obj, bool complete = false);
    void KillAll();
    int CountOn(const GameObject* obj) const;  // motions of obj that are playing or waiting
    size_t Count() const;

    void Step(float gameDelta, float realDelta);
    void Reserve(size_t motions);

private:
    friend class Motion;
    enum class Kind : uint8_t { Move, MoveLocal, Scale, Jump, Path, Fill, Value };
    enum class State : uint8_t { Free, Waiting, Running, Ended };

    struct Slot {
        uint32_t generation = 1;
        State state = State::Free;
        Kind kind = Kind::Move;
        bool realTime = false;
        bool speedBased = false;
        EaseType ease = kDefaultEase;
        PathOrientation orientation = PathOrientation::None;
        int loops = 1;
        int loopsDone = 0;
        int jumps = 1;
        int nextWaypoint = 0;
        double delayLeft = 0;
        float duration = 0;
        float speed = 0;
        float height = 0;
        float pathDistance = 0;
        double elapsed = 0;
        ObjectRef object;
        bool hasObject = false;
        IFillTarget* fill = nullptr;
        Vec3 from{}, to{};
        std::vector<Vec3> points;  // path: the start (taken when it begins), then the given points
        CatmullRom path;
        SmallFn<void()> onComplete, onLoop;
        SmallFn<void(int)> onWaypoint;
        SmallFn<void(float)> onValue;
    };

    Motion Make(Kind kind, GameObject* obj, float duration);
    std::unique_ptr<Slot> NewSlot();
    Motion FillOf(ObjectRef owner, IFillTarget* target, float to, float duration);
    Slot* Find(MotionId id);
    const Slot* Find(MotionId id) const;
    Slot* FindPlaying(MotionId id);  // waiting or running
    MotionId IdOf(uint32_t index) const { return {index, slots_[index]->generation}; }
    bool TargetAlive(const Slot& s) const;
    bool Live(const Slot& s, uint32_t generation) const;
    void Begin(Slot& s);
    void Advance(Slot& s, double dt);
    void Apply(Slot& s, float progress);
    bool ReportWaypoints(Slot& s);
    void Complete(Slot& s);
    void End(Slot& s);
    void ReleaseEnded();

    std::vector<std::unique_ptr<Slot>> slots_;  // index 0 is the null id; slots never move
    std::vector<uint32_t> free_;
    std::vector<uint32_t> active_;  // in the order made
    size_t ended_ = 0;              // ended slots still in active_
};

// The current world's motion system.
MotionSystem& Motions();

}  // namespace engine
