/*
 * Tests what happens as game time passes: calls made by method name through Invoke and
 * InvokeRepeating, and coroutines started through Routines(). The tests move time on with Tick and
 * TickSeconds and freeze the game by setting Time::timeScale to 0. Caller counts the calls it
 * receives and Trace collects the coroutines' steps in order, so each check compares what has
 * happened after a known time.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

// Ping and Pong are listed in CK_METHODS, which lets Invoke and SendMessage find them by string.
class Caller : public ComponentT<Caller> {
    CK_METHODS(Caller, Component, CK_METHOD(Caller, Ping), CK_METHOD(Caller, Pong))
public:
    CK_CLASS_NAME(Caller);
    int pings = 0, pongs = 0;
    std::vector<uint64_t> pingFrames;
    void Ping() {
        ++pings;
        pingFrames.push_back(Time::frameCount);
    }
    void Pong() { ++pongs; }
};

using TimingTest = testing_support::EngineTest;

TEST_F(TimingTest, DelayedCallsFireOnGameTimeAndStandStillWhenFrozen) {
    auto* c = world().CreateObject("c")->AddComponent<Caller>();
    c->Invoke("Ping", 0.5f);
    EXPECT_TRUE(c->IsInvoking("Ping"));
    // A tick is 1/60 s, so 0.5 s is due on the 30th. The 120 frozen ticks must not count, which
    // leaves the single tick after the thaw to fire the call.
    Tick(29);
    EXPECT_EQ(c->pings, 0);
    Time::timeScale = 0;
    Tick(120);
    EXPECT_EQ(c->pings, 0);
    Time::timeScale = 1;
    Tick(1);
    EXPECT_EQ(c->pings, 1);
    EXPECT_FALSE(c->IsInvoking("Ping"));
}

TEST_F(TimingTest, RepeatingCallsAndCancelling) {
    auto* c = world().CreateObject("c")->AddComponent<Caller>();
    c->InvokeRepeating("Ping", 0.1f, 0.25f);
    c->Invoke("Pong", 10);
    TickSeconds(1.0);  // 0.1, 0.35, 0.6, 0.85
    EXPECT_EQ(c->pings, 4);
    c->CancelInvoke("Ping");
    TickSeconds(1.0);
    EXPECT_EQ(c->pings, 4);
    EXPECT_TRUE(c->IsInvoking("Pong"));
    // Without a name every pending call is dropped, including Pong, which is not due until 10 s.
    c->CancelInvoke();
    EXPECT_FALSE(c->IsInvoking());
}

TEST_F(TimingTest, DeactivationCancelsAndInactiveObjectsIgnoreRequests) {
    GameObject* o = world().CreateObject("c");
    auto* c = o->AddComponent<Caller>();
    c->Invoke("Ping", 0.1f);
    o->SetActive(false);
    EXPECT_FALSE(c->IsInvoking("Ping"));
    c->Invoke("Ping", 0.1f);
    EXPECT_FALSE(c->IsInvoking("Ping"));
    // Reactivating must not revive either request: the first was cancelled and the second never
    // accepted.
    o->SetActive(true);
    TickSeconds(1);
    EXPECT_EQ(c->pings, 0);
}

TEST_F(TimingTest, UnknownNameIsLoggedWithClassAndName) {
    auto* c = world().CreateObject("c")->AddComponent<Caller>();
    LogCapture log;
    c->Invoke("Nope", 0.1f);
    EXPECT_TRUE(log.Contains("Caller"));
    EXPECT_TRUE(log.Contains("Nope"));
    EXPECT_FALSE(c->IsInvoking());
}

TEST_F(TimingTest, SendMessageReachesEveryComponentOfTheObject) {
    GameObject* o = world().CreateObject("o");
    auto* a = o->AddComponent<Caller>();
    auto* b = o->AddComponent<Caller>();
    o->SendMessage("Pong");
    EXPECT_EQ(a->pongs, 1);
    EXPECT_EQ(b->pongs, 1);
}

struct Trace {
    std::vector<std::string> steps;
};

// The name is taken by value because the coroutine outlives the call that created it. Two repeats
// give name0, a wait, name1, a wait and name-end; zero repeats finish without waiting at all.
Routine Waiter(Trace* t, std::string name, float seconds, int repeats) {
    for (int i = 0; i < repeats; ++i) {
        t->steps.push_back(name + std::to_string(i));
        co_await WaitSeconds(seconds);
    }
    t->steps.push_back(name + "-end");
}

Routine WaitsForOther(Trace* t, RoutineId other) {
    co_await WaitFor(other);
    t->steps.push_back("after-other");
}

TEST_F(TimingTest, RoutinesRunToFirstWaitThenOnTheirSegmentsClock) {
    Trace t;
    // Run steps the routine up to its first wait before it returns, so a0 is recorded before any
    // tick.
    RoutineId a = Routines().Run(Waiter(&t, "a", 1.0f, 2), Segment::Update, "tagA");
    Routines().Run(WaitsForOther(&t, a));
    EXPECT_EQ(t.steps, (std::vector<std::string>{"a0"}));
    TickSeconds(1.0);
    EXPECT_EQ(t.steps, (std::vector<std::string>{"a0", "a1"}));
    Time::timeScale = 0;  // game-time routines stand still
    TickSeconds(5.0);
    EXPECT_EQ(t.steps.size(), 2u);
    Time::timeScale = 1;
    TickSeconds(1.0);
    // The waiting routine resumes in the same stretch of time, but after the step in which the
    // other one ends.
    EXPECT_EQ(t.steps, (std::vector<std::string>{"a0", "a1", "a-end", "after-other"}));
    EXPECT_FALSE(Routines().IsRunning(a));
}

TEST_F(TimingTest, SlowSegmentCountsRealTimeWhileFrozen) {
    Trace t;
    Time::timeScale = 0;
    Routines().Run(Waiter(&t, "s", 2.0f, 1), Segment::SlowUpdate);
    TickSeconds(1.9);
    EXPECT_EQ(t.steps.size(), 1u);
    // The wait is over at 2.0 s but is noticed on a slow pass, up to about 0.14 s later, so 2.2 s
    // in total is enough.
    TickSeconds(0.3);  // the slow pass comes about seven times a second
    EXPECT_EQ(t.steps, (std::vector<std::string>{"s0", "s-end"}));
}

TEST_F(TimingTest, KillByTagAndOwnerDeath) {
    Trace t;
    GameObject* owner = world().CreateObject("owner");
    Routines().Run(Waiter(&t, "x", 0.1f, 100), Segment::Update, "spawn");
    Routines().Run(Waiter(&t, "y", 0.1f, 100), Segment::Update, "spawn");
    Routines().Run(Waiter(&t, "z", 0.1f, 100), Segment::Update, {}, owner);
    EXPECT_EQ(Routines().CountWithTag("spawn"), 2);
    EXPECT_EQ(Routines().Kill("spawn"), 2);
    // The third routine has no tag and survives the kill above, so the owner's death is what ends
    // it.
    Destroy(owner);
    size_t before = t.steps.size();
    TickSeconds(1);
    EXPECT_EQ(t.steps.size(), before);
    EXPECT_EQ(Routines().Count(), 0u);
}

TEST_F(TimingTest, RoutinesKeepRunningWhileTheirObjectsAreInactive) {
    Trace t;
    GameObject* owner = world().CreateObject("owner");
    Routines().Run(Waiter(&t, "p", 0.5f, 1), Segment::Update, {}, owner);
    // Routines differ here from Invoke, whose pending calls are cancelled by deactivation.
    owner->SetActive(false);
    TickSeconds(0.6);
    EXPECT_EQ(t.steps.back(), "p-end");
}

// A slot freed by a routine that ended (or was killed) is reused at once by the next one started;
// that routine still steps exactly once per pass.
TEST_F(TimingTest, ARoutineInAReusedSlotStepsOncePerPass) {
    struct Case {
        const char* name;
        bool killFirst;
    };
    for (const Case c : {Case{"ended at once", false}, Case{"killed", true}}) {
        SCOPED_TRACE(c.name);
        Trace t;
        // With zero repeats the routine ends inside Run and its slot is free at once; with one it
        // is still waiting, so that Kill has something to stop.
        RoutineId first = Routines().Run(Waiter(&t, "first", 1.0f, c.killFirst ? 1 : 0));
        if (c.killFirst) Routines().Kill(first);
        Routines().Run(Waiter(&t, "loop", 0, 10));  // waits for each next pass
        ASSERT_EQ(t.steps.back(), "loop0");
        const size_t before = t.steps.size();
        Tick(3);
        // A wait of 0 s lasts until the next pass, so three ticks add loop1 to loop3. A routine
        // stepped twice per pass would add six.
        EXPECT_EQ(t.steps.size(), before + 3);
        EXPECT_EQ(t.steps.back(), "loop3");
        // The loop routine holds a pointer to t, which goes out of scope with this iteration, so
        // it has to be stopped first.
        Routines().KillAll();
        Tick();
    }
}

}  // namespace
}  // namespace engine
