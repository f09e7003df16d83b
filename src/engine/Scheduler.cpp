/*
 * Keeps running routines in reusable slots and resumes those whose wait is over. Run fills a slot
 * and takes the first step at once; Step then goes through the started routines in start order,
 * once per call, for one segment. An id pairs a slot with its generation, which Finish raises, so
 * old ids and old run list entries stop matching. Resuming a routine can start or kill others, so
 * entries_ may grow and move during any resume.
 */
#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {
namespace {
constexpr size_t kTagRoom = 31;
}  // namespace

Scheduler& Routines() {
    return World::Get().scheduler();
}

Scheduler::Entry* Scheduler::Find(RoutineId id) {
    if (id.index == 0 || id.index >= entries_.size()) return nullptr;
    Entry& e = entries_[id.index];
    return (e.live && e.generation == id.generation) ? &e : nullptr;
}

const Scheduler::Entry* Scheduler::Find(RoutineId id) const {
    return const_cast<Scheduler*>(this)->Find(id);
}

RoutineId Scheduler::Run(Routine routine, Segment segment, std::string_view tag, GameObject* owner) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(entries_.size());
        entries_.emplace_back();
        entries_.back().tag.reserve(kTagRoom);  // a reuse with a longer tag stays in place
    }
    Entry& e = entries_[index];
    e.handle = h;
    e.segment = segment;
    e.tag.assign(tag);
    e.owner = owner ? owner->Ref() : ObjectRef{};
    // Tells a routine without an owner from one whose owner has died; Step ends only the latter.
    e.hasOwner = owner != nullptr;
    e.killed = false;
    e.running = false;
    e.live = true;
    e.order = nextOrder_++;
    // Set before the first step, because WaitSeconds reads it to pick the clock.
    h.promise().segment = segment;
    runList_.push_back({index, e.generation});
    // Taken before Resume, as the first step may move entries_ or end the routine. In the latter
    // case the caller gets an id that is already stale, and IsRunning gives false for it.
    RoutineId id{index, e.generation};
    Resume(index);
    return id;
}

void Scheduler::Resume(uint32_t index) {
    Entry& e = entries_[index];
    e.handle.promise().waiting = false;
    e.running = true;
    Routine::Handle h = e.handle;
    h.resume();
    // The routine may have started others: entries_ can have moved.
    Entry& after = entries_[index];
    after.running = false;
    // Covers both a body that ran to its end and a kill that arrived while it was running; running
    // is already false, so Finish goes through.
    if (after.killed || h.done()) Finish(after);
}

void Scheduler::Finish(Entry& e) {
    if (!e.live) return;
    // A coroutine's frame may be destroyed only while it is suspended, so here the kill is just
    // marked.
    if (e.running) {  // killed from inside itself: finished once it suspends
        e.killed = true;
        return;
    }
    Routine::Handle h = e.handle;
    e.handle = {};
    e.live = false;
    e.tag.clear();
    // Slot 5 at generation 1 becomes generation 2: id {5, 1} no longer passes Find, even once the
    // slot is reused.
    ++e.generation;
    free_.push_back(static_cast<uint32_t>(&e - entries_.data()));
    // Destroyed last, since destructors of the routine's locals may call back into the scheduler;
    // the slot is already free and e is not touched again.
    if (h) h.destroy();
}

bool Scheduler::Kill(RoutineId id) {
    Entry* e = Find(id);
    if (!e || e->killed) return false;
    Finish(*e);
    return true;
}

int Scheduler::Kill(std::string_view tag) {
    int n = 0;
    for (uint32_t i = 1; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.live && !e.killed && e.tag == tag) {
            Finish(e);
            ++n;
        }
    }
    return n;
}

void Scheduler::KillAll() {
    for (uint32_t i = 1; i < entries_.size(); ++i) {
        if (entries_[i].live) Finish(entries_[i]);
    }
}

void Scheduler::KillOwnedBy(ObjectRef owner) {
    for (uint32_t i = 1; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.live && e.hasOwner && e.owner == owner) Finish(e);
    }
}

bool Scheduler::IsRunning(RoutineId id) const {
    const Entry* e = Find(id);
    return e && !e->killed;
}

size_t Scheduler::Count() const {
    size_t n = 0;
    for (uint32_t i = 1; i < entries_.size(); ++i)
        n += entries_[i].live && !entries_[i].killed;
    return n;
}

int Scheduler::CountWithTag(std::string_view tag) const {
    int n = 0;
    for (uint32_t i = 1; i < entries_.size(); ++i) {
        n += entries_[i].live && !entries_[i].killed && entries_[i].tag == tag;
    }
    return n;
}

bool Scheduler::Ready(const Entry& e, double now) const {
    const auto& p = e.handle.promise();
    // A routine suspended by an awaiter that sets no wait is resumed on the next pass.
    if (!p.waiting) return true;
    if (!p.waitFor.IsNull()) return !IsRunning(p.waitFor);
    // The small margin keeps rounding in the summed clock from delaying a routine by a whole pass.
    return now + 1e-9 >= p.waitUntil;
}

void Scheduler::Step(Segment segment, double now) {
    // Routines started during this pass have already run their first step.
    pass_.assign(runList_.begin(), runList_.end());
    // Walks a copy, because a resumed routine may add to runList_ through Run.
    for (const Listed& l : pass_) {
        if (!Current(l)) continue;
        const uint32_t index = l.index;
        Entry& e = entries_[index];
        if (e.killed || e.segment != segment) continue;
        if (e.hasOwner && !e.owner.Alive()) {
            Finish(e);
            continue;
        }
        if (Ready(e, now)) Resume(index);
    }
    // Stale listings are dropped only here, after the pass, which keeps the start order of the
    // rest.
    std::erase_if(runList_, [this](const Listed& l) { return !Current(l); });
}

}  // namespace engine
