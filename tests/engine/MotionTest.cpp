/*
 * Drives motions through whole ticks of the world and checks where objects end up, which callbacks
 * ran and on which frame. Motions() starts a motion and returns a Motion handle; its chained
 * setters add easing, delay, loops and callbacks before the next Tick moves anything. A tick is
 * 1/60 s, so a motion of 0.5 s ends on tick 30, and most expected numbers here follow from that.
 * The frame numbers count from the start of the test's world, so an extra Tick placed before a
 * motion shifts them.
 */
#include "engine/Motion.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/IFillTarget.h"
#include "engine/MotionSystem.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

// Stores the amount just as it is given, without clamping, so the fill case reads exactly what the
// motion last wrote.
class FillBar : public ComponentT<FillBar>, public IFillTarget {
public:
    CK_CLASS_NAME(FillBar);
    float fill = 0;
    float GetFill() const override { return fill; }
    void SetFill(float amount) override { fill = amount; }
};

// Compares world positions, so a child is checked with its parent's offset included.
void ExpectAt(const GameObject* o, Vec3 p, float eps = 1e-4f) {
    EXPECT_NEAR(o->Position().x, p.x, eps);
    EXPECT_NEAR(o->Position().y, p.y, eps);
    EXPECT_NEAR(o->Position().z, p.z, eps);
}

class MotionTest : public testing_support::EngineTest {
protected:
    GameObject* Make(Vec3 at = {}) {
        GameObject* o = world().CreateObject("mover");
        o->localPosition = at;
        return o;
    }
};

TEST_F(MotionTest, EachKindReachesItsEndExactlyAtItsDurationAndCompletesOnce) {
    struct Case {
        const char* name;
        // start is handed the object, the bar and the number, and uses the target its kind needs;
        // atEnd gets the same targets, with the number already read.
        std::function<Motion(GameObject*, FillBar*, float*)> start;
        std::function<void(GameObject*, FillBar*, float)> atEnd;
    } cases[] = {
        {"move",
         [](GameObject* o, FillBar*, float*) {
             return Motions().Move(o, {3, 4, 1}, 0.5f);
         },
         [](GameObject* o, FillBar*, float) {
             ExpectAt(o, {3, 4, 1});
         }},
        {"local move",
         [](GameObject* o, FillBar*, float*) {
             GameObject* parent = World::Get().CreateObject("parent");
             parent->localPosition = {10, 0, 0};
             o->SetParent(parent, false);
             // The target is relative to the parent at (10, 0, 0), so the object ends at world
             // (11, 1, 0).
             return Motions().MoveLocal(o, {1, 1, 0}, 0.5f);
         },
         [](GameObject* o, FillBar*, float) {
             ExpectAt(o, {11, 1, 0});
         }},
        {"scale", [](GameObject* o, FillBar*, float*) { return Motions().Scale(o, 2.0f, 0.5f); },
         [](GameObject* o, FillBar*, float) {
             EXPECT_EQ(o->localScale, (Vec3{2, 2, 2}));
         }},
        {"jump",
         [](GameObject* o, FillBar*, float*) {
             return Motions().Jump(o, {4, 0, 0}, 2, 2, 0.5f);
         },
         [](GameObject* o, FillBar*, float) {
             ExpectAt(o, {4, 0, 0});
         }},
        {"path",
         [](GameObject* o, FillBar*, float*) {
             return Motions().Path(o, {{2, 2, 0}, {4, 0, 0.4f}}, 0.5f);
         },
         [](GameObject* o, FillBar*, float) {
             ExpectAt(o, {4, 0, 0.4f});
         }},
        {"fill", [](GameObject*, FillBar* bar, float*) { return Motions().Fill(bar, 1, 0.5f); },
         [](GameObject*, FillBar* bar, float) { EXPECT_EQ(bar->fill, 1.0f); }},
        {"value",
         [](GameObject* o, FillBar*, float* v) {
             // v points at the loop's local value, which stays alive through all the ticks of its
             // case.
             return Motions().Value(o, 0, 10, 0.5f, [v](float x) { *v = x; });
         },
         [](GameObject*, FillBar*, float v) { EXPECT_EQ(v, 10.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new world, so the Count() check below sees the motions of this case
        // alone.
        World::Reset();
        GameObject* o = Make();
        auto* bar = o->AddComponent<FillBar>();
        float value = 0;
        int completed = 0;
        Motion m = c.start(o, bar, &value).OnComplete([&completed] { ++completed; });
        // The duration is 30 ticks. Stopping at 29 catches a motion that ends early, and the
        // single tick after it catches one that ends late.
        Tick(29);
        EXPECT_TRUE(m.IsPlaying());
        EXPECT_EQ(completed, 0);
        Tick(1);
        EXPECT_FALSE(m.IsPlaying());
        EXPECT_EQ(completed, 1);
        c.atEnd(o, bar, value);
        // Half a second more shows that OnComplete isn't repeated and that the finished motion has
        // left the system.
        Tick(30);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(Motions().Count(), 0u);
    }
}

TEST_F(MotionTest, EasingShapesTheWayAndJumpsTopOutAtTheirHeight) {
    struct Case {
        EaseType ease;
        // Halfway through a 10 unit move, OutQuad has covered 1 - 0.5² = 0.75 of the way, so x is
        // 7.5, and InQuad 0.5² = 0.25, so x is 2.5.
        float xAtHalf;
    } cases[] = {{EaseType::Linear, 5}, {EaseType::OutQuad, 7.5f}, {EaseType::InQuad, 2.5f}};
    for (const Case& c : cases) {
        GameObject* o = Make();
        Motions().Move(o, {10, 0, 0}, 1).SetEase(c.ease);
        Tick(30);
        EXPECT_NEAR(o->Position().x, c.xAtHalf, 1e-3f) << EaseName(c.ease);
    }
    GameObject* jumper = Make({0, 1, 0});
    Motions().Jump(jumper, {4, 1, 0}, 2, 1, 1).SetEase(EaseType::Linear);
    Tick(30);
    // A single jump is at its top at half time: x is half of 4, and y is the starting 1 plus the
    // height 2.
    ExpectAt(jumper, {2, 3, 0}, 1e-3f);
    EXPECT_EQ(MotionSystem::kDefaultEase, EaseType::OutQuad);
}

TEST_F(MotionTest, DelayThenLoopsWithACallbackAtEachLoopsEnd) {
    GameObject* o = Make();
    std::vector<uint64_t> loopFrames, completeFrames;
    // The delay takes 30 ticks and comes once, before the first loop. Each loop then takes 15, so
    // they end on frames 45, 60 and 75, and the last end also completes the motion.
    Motions()
        .Move(o, {1, 0, 0}, 0.25f)
        .SetEase(EaseType::Linear)
        .SetDelay(0.5f)
        .SetLoops(3)
        .OnLoop([&] { loopFrames.push_back(Time::frameCount); })
        .OnComplete([&] { completeFrames.push_back(Time::frameCount); });
    Tick(30);
    ExpectAt(o, {0, 0, 0});
    Tick(8);  // a loop restarts from the start values
    // Tick 38 is 8 ticks after the delay, so the first loop is 8/15 of the way along its single
    // unit.
    EXPECT_NEAR(o->Position().x, 8 / 15.0f, 1e-3f);
    Tick(60);
    EXPECT_EQ(loopFrames, (std::vector<uint64_t>{45, 60, 75}));
    EXPECT_EQ(completeFrames, (std::vector<uint64_t>{75}));
    ExpectAt(o, {1, 0, 0});

    GameObject* endless = Make();
    int loops = 0;
    // With -1 there is no last loop: 0.1 s is 6 ticks, so 60 ticks give 10 loop ends and the
    // motion still plays.
    Motion m = Motions().Move(endless, {1, 0, 0}, 0.1f).SetLoops(-1).OnLoop([&loops] { ++loops; });
    Tick(60);
    EXPECT_EQ(loops, 10);
    EXPECT_TRUE(m.IsPlaying());
}

TEST_F(MotionTest, PathReportsEachWaypointOnceStartingAtZero) {
    GameObject* o = Make();
    std::vector<std::pair<int, uint64_t>> reports;
    // Index 0 is the starting position, reported on the first tick; the given points are 1 and 2.
    Motions().Path(o, {{1, 2, 0}, {2, 0, 0}}, 0.5f).OnWaypoint([&](int i) {
        reports.emplace_back(i, Time::frameCount);
    });
    Tick(40);
    // The path is symmetric, so the apex comes at half time.
    EXPECT_EQ(reports, (std::vector<std::pair<int, uint64_t>>{{0, 1}, {1, 15}, {2, 30}}));

    // A short path passes every point within one tick, still in order; the next loop starts again
    // at 0 with the time left over (a tick is 1.67 loops of 0.01 s here).
    GameObject* quick = Make();
    std::vector<int> indices;
    // The three segments are equal, so the two thirds of the second loop that fit into the first
    // tick reach index 2. Index 3 is left for the next tick.
    Motions().Path(quick, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, 0.01f).SetLoops(2).OnWaypoint([&](int i) {
        indices.push_back(i);
    });
    Tick(1);
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 3, 0, 1, 2}));
    Tick(1);
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3}));
}

TEST_F(MotionTest, PathAtSpeedTakesItsLengthOverTheSpeed) {
    GameObject* o = Make();
    const std::vector<Vec3> points = {{3, 0, 0}, {6, 0, 0}};
    // The length is 6, so at 12 units per second the path takes 0.5 s, and one tick covers 12/60 =
    // 0.2 units.
    Motion m = Motions().PathAtSpeed(o, points, 12);
    Tick(1);
    EXPECT_NEAR(m.Duration(), 0.5f, 1e-5f);
    EXPECT_NEAR(o->Position().x, 12 / 60.0f, 1e-4f);  // linear by default on paths
    Tick(29);
    EXPECT_FALSE(m.IsPlaying());
    ExpectAt(o, {6, 0, 0});
}

TEST_F(MotionTest, PathOrientationTurnsOrMirrorsTheObject) {
    struct Case {
        PathOrientation orientation;
        Vec3 to;
        // Rotations are in degrees. TopDown2D turns the object to its heading, while
        // SideScroller2D mirrors it through a negative x scale when it goes left and turns it only
        // by the slope. A mirrored object faces 180 degrees, and -45 from there gives the 135
        // degrees of (-1, 1).
        float rotation, scaleX;
    } cases[] = {
        {PathOrientation::None, {-1, 1, 0}, 0, 1},
        {PathOrientation::TopDown2D, {1, 1, 0}, 45, 1},
        {PathOrientation::TopDown2D, {-1, 0, 0}, 180, 1},
        {PathOrientation::SideScroller2D, {1, 1, 0}, 45, 1},
        {PathOrientation::SideScroller2D, {-1, 0, 0}, 0, -1},
        {PathOrientation::SideScroller2D, {-1, 1, 0}, -45, -1},
    };
    for (const Case& c : cases) {
        GameObject* o = Make();
        const std::vector<Vec3> points = {c.to};
        Motions().Path(o, points, 0.5f).SetOrientation(c.orientation);
        Tick(5);
        EXPECT_NEAR(o->Rotation(), c.rotation, 1e-3f) << c.to.x << "," << c.to.y;
        EXPECT_EQ(o->localScale.x, c.scaleX);
    }
}

TEST_F(MotionTest, RealTimeMotionsRunWhileTheGameIsFrozen) {
    GameObject* game = Make();
    GameObject* real = Make();
    Motion g = Motions().Move(game, {1, 0, 0}, 0.5f);
    Motion r = Motions().Move(real, {1, 0, 0}, 0.5f).SetRealTime();
    // Ticks at scale 0 still carry real time, which drives the SetRealTime motion to its end. The
    // other one gains nothing from them and needs its full 30 ticks once the scale is back at 1.
    Time::timeScale = 0;
    Tick(30);
    EXPECT_FALSE(r.IsPlaying());
    ExpectAt(real, {1, 0, 0});
    EXPECT_TRUE(g.IsPlaying());
    ExpectAt(game, {0, 0, 0});
    Time::timeScale = 1;
    Tick(30);
    EXPECT_FALSE(g.IsPlaying());
}

TEST_F(MotionTest, KillStopsEveryMotionOfTheObjectOptionallyCompletingThem) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        World::Reset();
        GameObject* a = Make();
        GameObject* b = Make();
        int aDone = 0, bDone = 0;
        Motions().Move(a, {2, 0, 0}, 1).OnComplete([&] { ++aDone; });
        Motions().Scale(a, 3.0f, 1).OnComplete([&] { ++aDone; });
        Motion other = Motions().Move(b, {2, 0, 0}, 1).OnComplete([&] { ++bDone; });
        Tick(30);
        Vec3 halfway = a->Position();
        EXPECT_EQ(Motions().CountOn(a), 2);
        // Kill returns how many motions it ended. With complete set, each goes to its end value
        // and runs OnComplete before Kill returns; otherwise the object stays halfway and no
        // callback runs.
        EXPECT_EQ(Motions().Kill(a, complete), 2);
        EXPECT_EQ(Motions().CountOn(a), 0);
        EXPECT_EQ(aDone, complete ? 2 : 0);
        ExpectAt(a, complete ? Vec3{2, 0, 0} : halfway);
        // The motion on b has half of its second left and ends by itself here, untouched by the
        // kill on a.
        Tick(60);
        EXPECT_EQ(aDone, complete ? 2 : 0);
        EXPECT_EQ(bDone, 1);

        // One motion by its handle.
        Motion m = Motions().Move(b, {0, 0, 0}, 1).OnComplete([&] { ++bDone; });
        // bDone is already 1 from the finished move, so only a completing kill raises it to 2. The
        // older handle stays ended although a newer motion ran on the same object.
        m.Kill(complete);
        EXPECT_FALSE(m.IsPlaying());
        EXPECT_EQ(bDone, complete ? 2 : 1);
        EXPECT_FALSE(other.IsPlaying());
    }
}

TEST_F(MotionTest, InactiveObjectsKeepMovingDestroyedOnesEndSilently) {
    GameObject* pooled = Make();
    GameObject* doomed = Make();
    int done = 0;
    Motion p = Motions().Move(pooled, {1, 0, 0}, 0.5f).OnComplete([&] { ++done; });
    Motion d = Motions().Move(doomed, {1, 0, 0}, 0.5f).OnComplete([&] { ++done; });
    pooled->SetActive(false);
    Tick(10);
    Destroy(doomed);
    // The handle reports the end right after Destroy, without waiting for a tick.
    EXPECT_FALSE(d.IsPlaying());
    Tick(20);
    // The one callback is pooled's: a motion whose object is destroyed ends without OnComplete.
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(p.IsPlaying());
    ExpectAt(pooled, {1, 0, 0});
    EXPECT_EQ(Motions().Count(), 0u);
}

TEST_F(MotionTest, CallbacksMayChainAndKill) {
    GameObject* o = Make();
    std::vector<uint64_t> ends;
    Motions().Move(o, {1, 0, 0}, 0.5f).OnComplete([&ends, o] {
        ends.push_back(Time::frameCount);
        // A motion made in a callback starts on the next tick.
        Motions().Move(o, {0, 0, 0}, 0.5f).OnComplete([&ends] { ends.push_back(Time::frameCount); });
    });
    Tick(60);
    // The second move takes its first step on tick 31, so its 30 ticks end on 60.
    EXPECT_EQ(ends, (std::vector<uint64_t>{30, 60}));
    ExpectAt(o, {0, 0, 0});

    GameObject* arrow = Make();
    std::vector<int> seen;
    bool completed = false;
    Motions()
        .Path(arrow, {{1, 1, 0}, {2, 0, 0}}, 0.5f)
        .OnWaypoint([&seen, arrow](int i) {
            seen.push_back(i);
            // This ends the motion while it is being stepped, so neither index 2 nor OnComplete
            // may follow.
            if (i == 1) Motions().Kill(arrow);
        })
        .OnComplete([&completed] { completed = true; });
    Tick(60);
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));
    EXPECT_FALSE(completed);

    // A callback may replace itself on its own motion.
    int first = 0, second = 0;
    Motion blink = Motions().Move(Make(), {1, 0, 0}, 0.1f).SetLoops(-1);
    // The lambda is mutable because it calls OnLoop on its own copy of the handle, which refers to
    // the same motion. 30 ticks hold 5 loops: the first end swaps the callback, and the new one
    // counts the other 4.
    blink.OnLoop([&first, &second, blink]() mutable {
        ++first;
        blink.OnLoop([&second] { ++second; });
    });
    Tick(30);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 4);
}

TEST_F(MotionTest, MotionsEndWithTheWorld) {
    Motion m = Motions().Move(Make(), {1, 0, 0}, 10);
    EXPECT_EQ(Motions().Count(), 1u);
    // A handle may outlive the world of its motion: it then answers that nothing is playing, and
    // ticking the new world has no motion left to step.
    World::Reset();
    EXPECT_EQ(Motions().Count(), 0u);
    EXPECT_FALSE(m.IsPlaying());
    Tick(1);
}

}  // namespace
}  // namespace engine
