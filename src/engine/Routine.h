#pragma once
#include <coroutine>
#include <cstddef>
#include <cstdint>

namespace engine {

// Cooperative routines (C++20 coroutines) run by the Scheduler. Write them as member or free
// functions taking what they need by value: a lambda coroutine's captures are not kept.
//
//   Routine SpawnWave(int wave) { co_await WaitSeconds(1.5f); ... }
//   Routines().Run(SpawnWave(3), Segment::Update, "IESpawnEnemy");

enum class Segment { Update, SlowUpdate };

struct RoutineId {
    uint32_t index = 0;
    uint32_t generation = 0;
    constexpr bool operator==(const RoutineId&) const = default;
    constexpr bool IsNull() const { return index == 0; }
};

class Routine {
public:
    struct promise_type {
        // What the routine waits for before its next step.
        double waitUntil = 0;
        RoutineId waitFor{};
        bool waiting = false;
        Segment segment = Segment::Update;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        // Frames come from a recycling pool: starting routines in play allocates nothing once warm.
        static void* operator new(std::size_t size);
        static void operator delete(void* p, std::size_t size);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle Release() {
        Handle h = h_;
        h_ = {};
        return h;
    }

private:
    Handle h_{};
};

// Waits this many seconds of the routine's segment time (game time in Update, real time in
// SlowUpdate). Zero or less waits for the segment's next pass.
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Waits until another routine has ended (at once if it already has).
struct WaitFor {
    RoutineId id;
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace engine
