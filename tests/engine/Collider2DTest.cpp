/*
 * Checks how overlaps between colliders on game objects turn into enter and exit callbacks on both
 * objects. Moving, switching or destroying an object changes nothing at first; the callbacks come
 * during the next Tick. Every Listener writes into one shared list, so the tests can compare the
 * order across objects as well as the events themselves.
 */
#include <gtest/gtest.h>

#include "engine/Collider2D.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

struct Seen {
    std::vector<std::string> events;
};

class Listener : public ComponentT<Listener> {
public:
    CK_CLASS_NAME(Listener);
    Seen* seen = nullptr;
    bool deactivateOtherOnEnter = false;
    void OnTriggerEnter2D(GameObject* other) override {
        seen->events.push_back(go().name + "+" + other->name);
        if (deactivateOtherOnEnter) other->SetActive(false);
    }
    // Unlike the enter callback, this one gets a reference, because the other object may already
    // be destroyed; Get then returns null and the event reads "gone".
    void OnTriggerExit2D(ObjectRef other) override {
        GameObject* o = other.Get();
        seen->events.push_back(go().name + "-" + (o ? o->name : std::string("gone")));
    }
};

class Collider2DTest : public testing_support::EngineTest {
protected:
    Seen seen;
    // Layers 10 and 11 are used for enemies and towers below, and 12 for sparks and bullets. The
    // listener points at the fixture's own list.
    GameObject* Make(const char* name, Vec3 pos, float radius, int layer) {
        GameObject* o = world().CreateObject(name);
        o->localPosition = pos;
        o->SetLayer(layer);
        AddCircleCollider(o, radius);
        o->AddComponent<Listener>()->seen = &seen;
        return o;
    }
};

TEST_F(Collider2DTest, EnterAndLeaveReachBothObjectsAtTheNextPass) {
    GameObject* tower = Make("tower", {0, 0, 0}, 2.0f, 11);
    GameObject* enemy = Make("enemy", {5, 0, 0}, 0.3f, 10);
    Tick();
    EXPECT_TRUE(seen.events.empty());
    // The radii add up to 2.3, so the enemy is outside at x = 5, inside at x = 1 and outside again
    // at x = 9.
    enemy->localPosition = {1, 0, 0};
    EXPECT_TRUE(seen.events.empty());  // never inside the call that caused it
    Tick();
    EXPECT_EQ(seen.events, (std::vector<std::string>{"tower+enemy", "enemy+tower"}));
    seen.events.clear();
    enemy->localPosition = {9, 0, 0};
    Tick();
    EXPECT_EQ(seen.events, (std::vector<std::string>{"tower-enemy", "enemy-tower"}));
    (void)tower;
}

TEST_F(Collider2DTest, AColliderMadeInactiveMeetsOnesMadeAfterItOnceActivated) {
    // Its creation comes first, its registration (at its first activation) after the enemy's.
    GameObject* spark = world().CreateObject("spark");
    // Switched off before the collider is added, which puts off its registration until the
    // activation below.
    spark->SetActive(false);
    spark->SetLayer(12);
    AddCircleCollider(spark, 0.5f);
    spark->AddComponent<Listener>()->seen = &seen;
    Make("enemy", {0.2f, 0, 0}, 0.3f, 10);
    Tick();
    spark->SetActive(true);
    Tick();
    EXPECT_EQ(seen.events, (std::vector<std::string>{"spark+enemy", "enemy+spark"}));
}

TEST_F(Collider2DTest, DeactivationDisablingLayersAndDestructionEndContacts) {
    struct Case {
        const char* what;
        std::function<void(GameObject*, Collider2DTest*)> end;
        std::function<void(GameObject*)> restart;  // null: cannot restart
    } cases[] = {
        {"deactivate", [](GameObject* e, Collider2DTest*) { e->SetActive(false); },
         [](GameObject* e) { e->SetActive(true); }},
        {"disable", [](GameObject* e, Collider2DTest*) { e->GetComponent<Collider2D>()->SetEnabled(false); },
         [](GameObject* e) { e->GetComponent<Collider2D>()->SetEnabled(true); }},
        {"layer", [](GameObject* e, Collider2DTest*) { e->SetLayer(0); },
         [](GameObject* e) { e->SetLayer(10); }},
        {"destroy", [](GameObject* e, Collider2DTest*) { Destroy(e); }, nullptr},
    };
    for (const Case& c : cases) {
        // SetUp and TearDown are called by hand so that each case gets a new world, in addition to
        // the calls that gtest makes around the test. The event list belongs to the fixture and is
        // not reset by them, hence the clear below.
        SetUp();
        // Layer 0 meets nothing here, so moving the enemy to it is enough to end the contact.
        Physics2D::Get().SetLayerMeetsOnly(0, {});
        Make("tower", {0, 0, 0}, 2.0f, 11);
        GameObject* enemy = Make("enemy", {1, 0, 0}, 0.3f, 10);
        Tick();
        seen.events.clear();
        c.end(enemy, this);
        Tick();
        ASSERT_FALSE(seen.events.empty()) << c.what;
        // A case without a restart is the one that destroys the enemy, so the tower can no longer
        // learn its name.
        EXPECT_EQ(seen.events[0], std::string("tower-") + (c.restart ? "enemy" : "gone")) << c.what;
        if (c.restart) {
            seen.events.clear();
            c.restart(enemy);
            Tick();
            ASSERT_FALSE(seen.events.empty()) << c.what;
            EXPECT_EQ(seen.events[0], "tower+enemy") << c.what;
        }
        TearDown();
    }
}

TEST_F(Collider2DTest, NoPassWhileFrozenAndCallbacksMayDeactivate) {
    GameObject* tower = Make("tower", {0, 0, 0}, 2.0f, 11);
    tower->GetComponent<Listener>()->deactivateOtherOnEnter = true;
    GameObject* enemy = Make("enemy", {1, 0, 0}, 0.3f, 10);
    // The two already overlap, but no enter may arrive until time runs again.
    Time::timeScale = 0;
    Tick(3);
    EXPECT_TRUE(seen.events.empty());
    Time::timeScale = 1;
    Tick();
    // Only the first event is checked: the tower's callback switches the enemy off during
    // delivery, and the test leaves open whether the enemy still hears of it.
    EXPECT_EQ(seen.events.front(), "tower+enemy");
    EXPECT_FALSE(enemy->activeSelf());
    seen.events.clear();
    Tick();
    EXPECT_EQ(seen.events.front(), "tower-enemy");
}

TEST_F(Collider2DTest, LayerTableDecidesWhoMeets) {
    // Layer 12 may meet only layer 10, so the two objects on layer 12 get no events from each
    // other although they lie on the same spot.
    Physics2D::Get().SetLayerMeetsOnly(12, {10});
    Make("bullet", {0, 0, 0}, 0.1f, 12);
    Make("other", {0, 0, 0}, 0.1f, 12);
    Make("enemy", {0, 0, 0}, 0.3f, 10);
    Tick();
    EXPECT_EQ(seen.events,
              (std::vector<std::string>{"bullet+enemy", "enemy+bullet", "other+enemy", "enemy+other"}));
}

}  // namespace
}  // namespace engine
