/*
 * Recycles the memory of coroutine frames, turns an exception that escapes a routine into a log
 * line, and records in the promise what a routine waits for. The awaiters only write that record;
 * Scheduler::Ready reads it on later passes. A Routine destroys its frame unless Release has
 * handed the handle on, as Scheduler::Run does.
 */
#include "engine/Routine.h"

#include <cstdlib>
#include <exception>
#include <new>
#include <vector>

#include "engine/Log.h"
#include "engine/Scheduler.h"

namespace engine {
namespace {

// Free lists by 64-byte size class; frames larger than the biggest class go to the heap.
class FramePool {
public:
    static constexpr std::size_t kClass = 64;
    static constexpr std::size_t kClasses = 64;  // up to 4 KiB frames

    void* Allocate(std::size_t size) {
        // Rounds up to whole 64-byte units: 100 bytes gives class 2, a 128-byte block. From 4033
        // bytes on the class is 64 and the heap serves the frame.
        std::size_t c = (size + kClass - 1) / kClass;
        if (c >= kClasses) return ::operator new(size);
        if (!free_[c].empty()) {
            void* p = free_[c].back();
            free_[c].pop_back();
            return p;
        }
        return ::operator new(c* kClass);
    }
    void Release(void* p, std::size_t size) {
        // Needs the size given to Allocate, so that the block returns to the list of its own
        // class.
        std::size_t c = (size + kClass - 1) / kClass;
        if (c >= kClasses) {
            ::operator delete(p);
            return;
        }
        free_[c].push_back(p);
    }
    ~FramePool() {
        for (auto& list : free_) {
            for (void* p : list)
                ::operator delete(p);
        }
    }

private:
    std::vector<void*> free_[kClasses];
};

FramePool& Pool() {
    static FramePool pool;
    return pool;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    return Pool().Allocate(size);
}
void Routine::promise_type::operator delete(void* p, std::size_t size) {
    Pool().Release(p, size);
}

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrown to reach its type; afterwards the coroutine goes to its final suspend, where
        // Scheduler::Resume finds it done.
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Errorf("routine stopped by an error: {}", e.what());
    } catch (...) {
        Log::Error("routine stopped by an unknown error");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.waiting = true;
    // Ready looks at waitFor first, so an id left from an earlier WaitFor would hide the time set
    // here.
    p.waitFor = {};
    p.waitUntil = Routines().Now(p.segment) + seconds;
}

bool WaitFor::await_ready() const noexcept {
    return !Routines().IsRunning(id);
}

void WaitFor::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.waiting = true;
    p.waitFor = id;
}

}  // namespace engine
