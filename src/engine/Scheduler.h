#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Time.h"

namespace engine {

class GameObject;

// Two segments: Update runs every tick on game time; SlowUpdate runs about seven times a second on
// real time, so it keeps going while the game is frozen (scene changes, the end board).
class Scheduler {
public:
    static constexpr double kSlowInterval = 1.0 / 7.0;

    // Starts a routine and runs it to its first wait. An owner's destruction kills it.
    RoutineId Run(Routine routine, Segment segment = Segment::Update, std::string_view tag = {},
                  GameObject* owner = nullptr);
    bool Kill(RoutineId id);
    int Kill(std::string_view tag);
    void KillAll();
    void KillOwnedBy(ObjectRef owner);
    bool IsRunning(RoutineId id) const;
    size_t Count() const;
    int CountWithTag(std::string_view tag) const;

    // Runs one pass of a segment at clock `now` (that segment's time).
    void Step(Segment segment, double now);
    // A segment's clock: game time for Update, real time for SlowUpdate.
    double Now(Segment segment) const { return segment == Segment::Update ? Time::time : Time::unscaledTime; }

    // Room for n routines at once (a busy battlefield's from the start: see the constructor).
    void Reserve(size_t n) {
        entries_.reserve(n + 1);
        free_.reserve(n);
        runList_.reserve(n);
    }
    Scheduler() { Reserve(1024); }

private:
    struct Entry {
        Routine::Handle handle{};
        uint32_t generation = 1;
        Segment segment = Segment::Update;
        std::string tag;
        ObjectRef owner;
        bool hasOwner = false;
        bool killed = false;
        bool running = false;
        bool live = false;
        uint64_t order = 0;
    };
    Entry* Find(RoutineId id);
    const Entry* Find(RoutineId id) const;
    void Finish(Entry& e);
    bool Ready(const Entry& e, double now) const;
    void Resume(uint32_t index);

    std::vector<Entry> entries_{1};  // index 0 is the null id
    std::vector<uint32_t> free_;
    // Started entries in start order. A slot reused after its routine ended is listed again with
    // its new generation; the stale listing is skipped and dropped, so no routine steps twice.
    struct Listed {
        uint32_t index;
        uint32_t generation;
    };
    bool Current(const Listed& l) const {
        return entries_[l.index].live && entries_[l.index].generation == l.generation;
    }
    std::vector<Listed> runList_;
    std::vector<Listed> pass_;
    uint64_t nextOrder_ = 1;
};

// The world's scheduler.
Scheduler& Routines();

}  // namespace engine
