/*
 * Drives animators through whole engine ticks and checks the state, the sprite shown and the
 * events delivered. Each test builds objects from a JSON controller that the fixture writes into a
 * temporary overlay, then advances time with Tick, where one tick is 1/60 s. The animator changes
 * the sprite on the SpriteRenderer beside it and calls methods on the Archer beside it, and the
 * tests read the results back from those two components. The controller cache outlives a single
 * animator, so the fixture clears it around each test.
 */
#include "engine/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AnimationController.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"
#include "support/EngineFixture.h"
#include "support/TempOverlay.h"

namespace engine {
namespace {

// Lengths decide the tick counts used below. The two idle frames share 0.5 s, so each shows for
// 0.25 s. The die state gives no length: 2 frames at 4 fps make 0.5 s, so its frame 1 event falls
// at 0.25 s and Hide falls exactly on its end. The null under its own triggers blocks "fire down"
// there, although the controller-wide list maps that trigger to a state.
constexpr const char* kArcher = R"({
  "default": "idle",
  "states": [
    {"name": "idle", "frames": ["idle_0", "idle_1"], "length": 0.5, "loop": true},
    {"name": "fire_down", "frames": ["down_0", "down_1", "down_2"], "length": 0.3, "next": "idle",
     "events": [{"time": 0.1, "call": "FireDown"}]},
    {"name": "drum", "frames": ["drum"], "length": 0.2, "loop": true,
     "events": [{"time": 0.01, "call": "Beat"}, {"time": 0.06, "call": "Beat"},
                {"time": 0.11, "call": "Beat"}, {"time": 0.16, "call": "Beat"}]},
    {"name": "die", "frames": ["die_0", "die_1"], "fps": 4,
     "events": [{"frame": 1, "call": "Fall"}, {"time": 0.5, "call": "Hide"}],
     "triggers": {"fire down": null}}
  ],
  "triggers": {"fire down": "fire_down", "die": "die", "drum": "drum"}
})";

// Receives the events. The method names registered here have to match the "call" strings in
// kArcher, since the controller refers to them by text.
class Archer : public ComponentT<Archer> {
    CK_METHODS(Archer, Component, CK_METHOD(Archer, FireDown), CK_METHOD(Archer, Beat),
               CK_METHOD(Archer, Fall), CK_METHOD(Archer, Hide))
public:
    CK_CLASS_NAME(Archer);
    // Optional and not owned. Several archers can share one vector, which then shows the order in
    // which they fired across objects.
    std::vector<std::string>* trace = nullptr;
    int fires = 0, beats = 0, falls = 0;
    void FireDown() {
        ++fires;
        if (trace) trace->push_back(go().name);
    }
    void Beat() { ++beats; }
    void Fall() { ++falls; }
    // Switches the object off from inside an event, while its own animator is still being stepped.
    void Hide() { go().SetActive(false); }
};

class AnimatorTest : public testing_support::EngineTest {
protected:
    // The cache is cleared before the file is written, so that "archer" is loaded from this
    // overlay and not taken from an earlier load.
    void SetUp() override {
        EngineTest::SetUp();
        AnimationController::ClearCache();
        overlay_.Write("Animations/archer.json", kArcher);
    }
    // Clears the cache again so that controllers read from this overlay do not reach later tests.
    void TearDown() override {
        AnimationController::ClearCache();
        EngineTest::TearDown();
    }
    // An object with a sprite, an animator on `controller` and an Archer to receive events.
    Animator* MakeAnimated(const char* name = "archer", const char* controller = "archer") {
        GameObject* o = world().CreateObject(name);
        // The animator goes on last, when the sprite and the receiver already exist; the first
        // test expects "idle_0" before any tick has run.
        o->AddComponent<SpriteRenderer>();
        o->AddComponent<Archer>();
        return o->AddComponent<Animator>(controller);
    }
    static Archer* ArcherOf(Animator* a) { return a->go().GetComponent<Archer>(); }
    static const std::string& Sprite(Animator* a) { return a->go().GetComponent<SpriteRenderer>()->sprite; }

    cktest::TempOverlay overlay_;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndShowsItsFramesAsTimePasses) {
    Animator* a = MakeAnimated();
    EXPECT_EQ(a->CurrentState(), "idle");
    EXPECT_EQ(Sprite(a), "idle_0");
    // Ticks add up over the steps: 10, then 20, then 35. With the frame change at 0.25 s, 0.17 s
    // shows idle_0 and 0.33 s shows idle_1, while 0.58 s wraps to 0.08 s and shows idle_0 again.
    struct Step {
        int ticks;
        const char* sprite;
    } steps[] = {{10, "idle_0"}, {10, "idle_1"}, {15, "idle_0"}};  // 0.17 s, 0.33 s, 0.58 s (looped)
    for (const Step& s : steps) {
        Tick(s.ticks);
        EXPECT_EQ(Sprite(a), s.sprite);
    }
    a->speed = 0;  // holds the pose
    Tick(30);
    EXPECT_EQ(Sprite(a), "idle_0");
}

TEST_F(AnimatorTest, EventsFireOncePerCrossingEvenWhenATickJumpsOverSeveralOrAcrossLoops) {
    // Beats fall at 0.01, 0.06, 0.11 and 0.16 s of a 0.2 s loop. At speed 6 one tick covers 0.1 s
    // and crosses two of them. At speed 30 it covers 0.5 s, two full loops and a half, giving 4 +
    // 4 + 2 = 10; three such ticks cover 7.5 loops, giving 28 + 2 = 30.
    struct Case {
        float speed;
        int ticks;
        int beats;
    } cases[] = {{1, 12, 4}, {6, 1, 2}, {30, 1, 10}, {30, 3, 30}};
    for (const Case& c : cases) {
        Animator* a = MakeAnimated();
        a->speed = c.speed;
        a->Play("drum");
        Tick(c.ticks);
        EXPECT_EQ(ArcherOf(a)->beats, c.beats) << "speed " << c.speed << ", " << c.ticks << " ticks";
    }
}

TEST_F(AnimatorTest, TriggersPlayStatesThatReturnToTheirNextState) {
    // At speed 1 the event at 0.1 s lies between tick 5 (0.083 s) and tick 19 (0.317 s), by which
    // time the 0.3 s state has ended. At speed 100 a single tick covers 1.67 s and leaps over the
    // whole state, yet the event must still fire once and "idle" must follow.
    struct Case {
        float speed;
        int ticksBeforeEvent, ticksToEnd;
    } cases[] = {{1, 5, 19}, {100, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        Animator* a = MakeAnimated();
        Archer* bystander = world().CreateObject("bystander")->AddComponent<Archer>();
        a->speed = c.speed;
        a->SetTrigger("fire down");
        EXPECT_EQ(a->CurrentState(), "fire_down");
        EXPECT_EQ(Sprite(a), "down_0");
        Tick(c.ticksBeforeEvent);
        EXPECT_EQ(ArcherOf(a)->fires, 0);
        Tick(c.ticksToEnd - c.ticksBeforeEvent);
        EXPECT_EQ(ArcherOf(a)->fires, 1);
        EXPECT_EQ(a->CurrentState(), "idle");
        EXPECT_EQ(bystander->fires, 0);  // events reach the animator's own object only
    }
}

TEST_F(AnimatorTest, AStateCanBlockATriggerAndUnknownTriggersAreLogged) {
    Animator* a = MakeAnimated();
    a->SetTrigger("die");
    // Dropped because the die state maps this trigger to null.
    a->SetTrigger("fire down");
    EXPECT_EQ(a->CurrentState(), "die");
    // Capturing starts here, so the log holds just the messages from the two unknown names.
    LogCapture log;
    a->SetTrigger("dance");
    a->Play("sleep");
    EXPECT_TRUE(log.Contains("\"dance\""));
    EXPECT_TRUE(log.Contains("\"sleep\""));
    EXPECT_EQ(a->CurrentState(), "die");
}

TEST_F(AnimatorTest, ReactivationStartsAgainFromTheDefaultState) {
    // The death animation hides its object at the end, as a pooled enemy's does.
    Animator* a = MakeAnimated();
    a->SetTrigger("die");
    // 20 ticks are 0.33 s, past Fall at 0.25 s; the 11 more below reach 0.52 s, past Hide at 0.5
    // s.
    Tick(20);
    EXPECT_EQ(ArcherOf(a)->falls, 1);
    EXPECT_EQ(Sprite(a), "die_1");
    Tick(11);
    EXPECT_FALSE(a->go().activeSelf());
    EXPECT_EQ(a->CurrentState(), "die");
    a->go().SetActive(true);
    EXPECT_EQ(a->CurrentState(), "idle");
    EXPECT_EQ(a->StateTime(), 0);
    EXPECT_EQ(Sprite(a), "idle_0");
    // A full second of idle shows that nothing left over from the death animation fires after the
    // restart.
    Tick(60);
    EXPECT_EQ(ArcherOf(a)->falls, 1);
}

TEST_F(AnimatorTest, RealTimeAnimatorsPlayWhileTheGameIsFrozen) {
    Animator* game = MakeAnimated();
    Animator* real = MakeAnimated();
    real->updateMode = AnimatorUpdateMode::UnscaledTime;
    game->Play("drum");
    real->Play("drum");
    // Scaled time stands still from here, while 12 ticks of real time still cover one 0.2 s drum
    // loop with its four beats.
    Time::timeScale = 0;
    Tick(12);
    EXPECT_EQ(ArcherOf(game)->beats, 0);
    EXPECT_EQ(ArcherOf(real)->beats, 4);
}

TEST_F(AnimatorTest, AnimatorsStepInCreationOrderWhateverTheirActivationOrder) {
    std::vector<std::string> trace;
    Animator* first = MakeAnimated("first");
    Animator* second = MakeAnimated("second");
    ArcherOf(first)->trace = ArcherOf(second)->trace = &trace;
    // Switching the first object off and on makes it the later one to be activated, so activation
    // order and creation order now disagree. The triggers come afterwards because reactivation
    // returns an animator to its default state.
    first->go().SetActive(false);
    first->go().SetActive(true);
    first->SetTrigger("fire down");
    second->SetTrigger("fire down");
    Tick(10);
    EXPECT_EQ(trace, (std::vector<std::string>{"first", "second"}));
}

TEST_F(AnimatorTest, AMissingOrBrokenControllerIsLoggedOnceByFileAndLeavesTheAnimatorIdle) {
    overlay_.Write("Animations/broken.json", "{\"states\": [");
    struct Case {
        const char* controller;
        const char* logged;
    } cases[] = {{"ghost", "Animations/ghost.json"}, {"broken", "Animations/broken.json"}};
    for (const Case& c : cases) {
        LogCapture log;
        Animator* a = MakeAnimated("x", c.controller);
        // The second animator asks for the same controller and must not add a second error, so a
        // failed load has to be remembered as well as a good one.
        Animator* b = MakeAnimated("y", c.controller);
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_EQ(log.ErrorCount(), 1u);
        EXPECT_FALSE(a->HasController());
        // Without a controller, playing and triggering must do nothing, even for names that exist
        // in kArcher.
        a->Play("idle");
        b->SetTrigger("die");
        Tick(10);
        EXPECT_EQ(a->CurrentState(), "");
        EXPECT_EQ(Sprite(a), "");
    }
}

TEST_F(AnimatorTest, TheContentCheckNamesEachProblemAndItsFile) {
    struct Case {
        const char* name;
        const char* json;
        const char* problem;
    } cases[] = {
        {"no_next", R"({"states": [{"name": "a", "length": 1, "next": "b"}]})",
         "next state \"b\" does not exist"},
        {"late_event",
         R"({"states": [{"name": "a", "length": 0.5, "events": [{"time": 0.7, "call": "X"}]}]})",
         "outside the state's 0.5 s"},
        {"timeless_event", R"({"states": [{"name": "a", "length": 1, "events": [{"call": "X"}]}]})",
         "neither \"time\" nor \"frame\""},
        {"far_frame",
         R"({"states": [{"name": "a", "frames": ["f", "g"], "fps": 8, "events": [{"frame": 5, "call": "X"}]}]})",
         "not one of the state's 2 frames"},
        {"bad_trigger", R"({"states": [{"name": "a", "length": 1}], "triggers": {"go": "nowhere"}})",
         "leads to \"nowhere\""},
        {"bad_default", R"({"default": "zzz", "states": [{"name": "a", "length": 1}]})",
         "default state \"zzz\""},
        {"no_length", R"({"states": [{"name": "a", "frames": ["f"]}]})", "neither \"length\" nor \"fps\""},
        {"no_states", R"({"default": "a"})", "no \"states\" list"},
        {"not_json", "{", "not valid JSON"},
    };
    // All files are written first because one CheckAll call has to report on every one of them; a
    // broken file must not stop the scan.
    for (const Case& c : cases)
        overlay_.Write(std::string("Animations/") + c.name + ".json", c.json);
    const std::vector<std::string> problems = AnimationController::CheckAll();
    for (const Case& c : cases) {
        const std::string file = std::string("Animations/") + c.name + ".json";
        bool found = false;
        // The file name and the problem must appear in the same message; finding them in two
        // different messages does not count.
        for (const std::string& p : problems)
            found = found || (p.find(file) != std::string::npos && p.find(c.problem) != std::string::npos);
        EXPECT_TRUE(found) << file << " should report " << c.problem;
    }
    // The valid controller from SetUp must draw no complaint. Its Hide event at 0.5 s in a 0.5 s
    // state shows that an event exactly on the end is allowed.
    for (const std::string& p : problems)
        EXPECT_EQ(p.find("archer.json"), std::string::npos) << p;
}

}  // namespace
}  // namespace engine
