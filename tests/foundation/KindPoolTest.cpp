/*
 * Checks KindPool, which hands out instances by kind, takes them back and can make some ahead of
 * need. A template prefix is registered so that any path ending in a number yields a Piece with
 * that id, which shows later which template an instance came from. One parameterised script runs
 * against six sets of rules, and two further tests cover refused kinds, destroyed instances and
 * making ahead. Time passes only through TickSeconds, which is what lets a delayed return reach
 * the idle list.
 */
#include "foundation/KindPool.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "support/EngineFixture.h"

namespace {

// A pooled piece of some kind; it draws from the game's random stream as it wakes, as particle
// emitters do.
class Piece : public engine::ComponentT<Piece> {
public:
    CK_CLASS_NAME(Piece);
    int id = 0;
    // The draw makes waking visible in the random stream, which the test of MakeAhead relies on.
    void Awake() override { (void)engine::Random::Next(); }
};

constexpr int kKinds = 3;
constexpr const char* kPrefix = "KindPoolTest/piece_";

std::string PiecePath(int id) {
    return kPrefix + std::to_string(id);
}

class KindPoolTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Templates::RegisterPrefix(kPrefix, [](std::string_view path) {
            engine::GameObject* root = engine::World::Get().CreateTemplateObject(std::string(path));
            // The id is what follows the prefix: "KindPoolTest/piece_2" gives 2.
            root->AddComponent<Piece>()->id =
                std::stoi(std::string(path.substr(std::string_view(kPrefix).size())));
            return root;
        });
        // Serves both as the parent for instances handed out and as the component passed to Return
        // and MakeAhead.
        owner = world().CreateObject("Pool")->AddComponent<Piece>();
        elsewhere = world().CreateObject("Elsewhere");
    }
    Piece* owner = nullptr;
    engine::GameObject* elsewhere = nullptr;
};

// Every rule of a pool, seen through one script: get a new one, move it elsewhere and return it;
// get it back; return it twice; get and return a kind past the last.
struct RulesCase {
    const char* name;
    KindPoolRules rules;
    bool listedAtOnce;     // the return is listed before any time passes
    bool handedOutActive;  // an idle one is active when handed out
    bool handedOutHere;    // an idle one comes back under the pool's object
    size_t afterTwice;     // idle after one instance is returned twice
    bool beyondListed;     // a kind past the last goes back to the last list
};

// GoogleTest finds this by argument lookup and prints the name for a failing case instead of the
// raw bytes of the struct.
void PrintTo(const RulesCase& c, std::ostream* os) {
    *os << c.name;
}

class KindPoolRulesTest : public KindPoolTest, public testing::WithParamInterface<RulesCase> {};

TEST_P(KindPoolRulesTest, EachPoolKeepsItsOwnRules) {
    const RulesCase& c = GetParam();
    KindPool<Piece> pool(c.rules, &PiecePath);
    // Long enough for a return to reach the idle list under these rules: 1.1 s for a delay of 1 s.
    const double rest = c.rules.returnDelay + 0.1;

    Piece* a = pool.Get(0, owner->go());
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->go().activeSelf()) << "a new one is active";
    EXPECT_EQ(a->go().Parent(), &owner->go());
    // Moved away and switched off by hand, so that the next Get shows whether the pool itself
    // restores the parent and the active state.
    a->go().SetParent(elsewhere);
    a->go().SetActive(false);
    EXPECT_TRUE(pool.Return(a, 0, *owner));
    EXPECT_EQ(pool.IdleCount(0), c.listedAtOnce ? 1u : 0u);
    if (!c.listedAtOnce) {
        // This takes a second instance that is never returned, so the idle count below is still 1.
        EXPECT_EQ(pool.Get(0, owner->go()) == a, false) << "not handed out while it rests";
        TickSeconds(c.rules.returnDelay - 0.1);
        EXPECT_EQ(pool.IdleCount(0), 0u);
    }
    TickSeconds(rest);
    ASSERT_EQ(pool.IdleCount(0), 1u);

    Piece* b = pool.Get(0, owner->go());
    EXPECT_EQ(b, a) << "the one returned last";
    EXPECT_EQ(b->go().activeSelf(), c.handedOutActive);
    EXPECT_EQ(b->go().Parent() == &owner->go(), c.handedOutHere);

    b->go().SetActive(false);
    // With listOnce the second return adds nothing. Without it the same instance is listed twice,
    // and two later calls to Get could hand it out to two users.
    pool.Return(b, 0, *owner);
    pool.Return(b, 0, *owner);
    TickSeconds(rest);
    EXPECT_EQ(pool.IdleCount(0), c.afterTwice);

    // Kind 5, where the last valid one is 2. Under beyondLastAsLast it is made from template 2 and
    // goes back to that list; otherwise it is made from template 5 and Return refuses it.
    Piece* past = pool.Get(kKinds + 2, owner->go());
    ASSERT_NE(past, nullptr);
    EXPECT_EQ(past->id, c.rules.beyondLastAsLast ? kKinds - 1 : kKinds + 2)
        << "which template it is made from";
    past->go().SetActive(false);
    EXPECT_EQ(pool.Return(past, kKinds + 2, *owner), c.beyondListed);
    TickSeconds(rest);
    // The script has not used the last kind before, so its list holds only what this return put
    // there.
    EXPECT_EQ(pool.IdleCount(kKinds - 1), c.beyondListed ? 1u : 0u);
}

// The three middle flags and the last one are positional, so their order must match the rows of
// the table below.
constexpr KindPoolRules Rules(float delay, bool activate, bool parent, bool beyond, bool once) {
    return {.name = "TestPool",
            .noun = "piece",
            .kinds = kKinds,
            .returnDelay = delay,
            .activateOnGet = activate,
            .parentOnGet = parent,
            .beyondLastAsLast = beyond,
            .listOnce = once};
}

// The last five values of a row follow from its rules. Statuses, for example, has a delay, so it
// is not listed at once; it activates but does not reparent, so an idle one comes back active
// under the other object; and without listOnce two returns count as 2.
INSTANTIATE_TEST_SUITE_P(
    Pools, KindPoolRulesTest,
    testing::Values(
        // name, rules (delay, activate, parent, beyond last as last, list once), then what is seen
        RulesCase{"Projectiles", Rules(1.0f, true, true, false, false), false, true, true, 2, false},
        RulesCase{"Statuses", Rules(0.1f, true, false, false, false), false, true, false, 2, false},
        RulesCase{"Explosions", Rules(0, false, true, false, true), true, false, true, 1, false},
        RulesCase{"Items", Rules(0, true, true, false, true), true, true, true, 1, false},
        RulesCase{"Enemies", Rules(0, true, true, true, true), true, true, true, 1, true},
        RulesCase{"Towers", Rules(0, true, true, false, false), true, true, true, 2, false}),
    [](const testing::TestParamInfo<RulesCase>& info) { return std::string(info.param.name); });

TEST_F(KindPoolTest, ANegativeKindIsRefusedAndALeftoverDestroyedWithItsSceneIsSkipped) {
    KindPool<Piece> pool(Rules(0, true, true, false, false), &PiecePath);
    EXPECT_EQ(pool.Get(-1, owner->go()), nullptr);
    EXPECT_FALSE(pool.Return(owner, -1, *owner));

    Piece* kept = pool.Get(1, owner->go());
    Piece* lost = pool.Get(1, owner->go());
    pool.Return(kept, 1, *owner);
    pool.Return(lost, 1, *owner);
    // Destroyed while idle and returned last, so it would be next in turn. IdleCount leaves it
    // out, and Get passes over it to the one below.
    engine::Destroy(&lost->go());
    EXPECT_EQ(pool.IdleCount(1), 1u);
    EXPECT_EQ(pool.Get(1, owner->go()), kept);
}

TEST_F(KindPoolTest, MadeAheadTheyGoOutInTheOrderMadeOnlyOnceNoneIsIdleAndTheRandomStreamStays) {
    KindPool<Piece> pool(Rules(0.1f, true, true, false, false), &PiecePath);
    Piece* first = pool.Get(2, owner->go());
    first->go().SetActive(false);
    pool.Return(first, 2, *owner);

    const engine::Random::State before = engine::Random::Save();
    int putAway = 0;
    // The target is a total: one instance of the kind exists and is still resting, so 4 - 1 = 3
    // are made.
    pool.MakeAhead(2, 4, *owner, [&putAway](Piece& p) {
        ++putAway;
        p.go().SetActive(false);
    });
    // Draws once after the making, then goes back to the saved state and draws again. Equal
    // numbers mean the stream did not move, although each new Piece draws as it wakes.
    const uint32_t next = engine::Random::Next();
    engine::Random::Restore(before);
    EXPECT_EQ(engine::Random::Next(), next) << "making ahead moved the stream";
    EXPECT_EQ(putAway, 3);
    EXPECT_EQ(pool.AheadCount(2), 0u) << "they rest like a return first";
    TickSeconds(0.2);
    EXPECT_EQ(pool.AheadCount(2), 3u);

    // Taken after the making, so an unchanged count shows that the next four calls to Get create
    // nothing.
    const size_t objects = world().LiveObjectCount();
    EXPECT_EQ(pool.Get(2, owner->go()), first) << "the idle one first";
    std::vector<Piece*> aside;
    for (int i = 0; i < 3; ++i)
        aside.push_back(pool.Get(2, owner->go()));
    EXPECT_EQ(world().LiveObjectCount(), objects);
    // Rising object indexes stand for the order in which they were made.
    for (size_t i = 1; i < aside.size(); ++i)
        EXPECT_LT(aside[i - 1]->go().Ref().index, aside[i]->go().Ref().index);
    for (Piece* p : aside)
        EXPECT_TRUE(p->go().activeSelf());
    EXPECT_NE(pool.Get(2, owner->go()), nullptr);
    EXPECT_GT(world().LiveObjectCount(), objects) << "past them a new one is made";
}

}  // namespace
