/*
 * Pins two ways a component serves a whole scene: Instance() returns the active one or makes it,
 * and KeepFirstAcrossScenes lets the first of a class outlive scene loads while copies are turned
 * away. Spawner shows the first way, Survivor the second by making the call in Awake.
 */
#include "foundation/SceneSingleton.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace {

class Spawner : public engine::ComponentT<Spawner>, public SceneSingleton<Spawner> {
public:
    CK_CLASS_NAME(Spawner);
};

class Survivor : public engine::ComponentT<Survivor>, public SceneSingleton<Survivor> {
public:
    CK_CLASS_NAME(Survivor);
    void Awake() override { kept = KeepFirstAcrossScenes(this); }
    bool kept = false;
};

class SceneSingletonTest : public testing_support::EngineTest {};

TEST_F(SceneSingletonTest, MissingComponentIsMadeOnAnObjectNamedAfterTheClass) {
    Spawner* made = Spawner::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->go().name, "Spawner");
    EXPECT_EQ(Spawner::Instance(), made);
    EXPECT_EQ(world().FindByName("Spawner"), made->gameObject());
}

TEST_F(SceneSingletonTest, AnActiveComponentOfTheSceneIsFoundAndADestroyedOneReplaced) {
    auto* placed = world().CreateObject("Pools")->AddComponent<Spawner>();
    EXPECT_EQ(Spawner::Instance(), placed);

    // No tick runs between the destruction and the next lookup, so Instance() has to pass over the
    // destroyed component at once. The object's name tells the replacement from the old one, which
    // sat on "Pools".
    engine::Destroy(placed->gameObject());
    Spawner* next = Spawner::Instance();
    EXPECT_NE(next, nullptr);
    EXPECT_EQ(next->go().name, "Spawner");
}

TEST_F(SceneSingletonTest, SurvivorKeepsTheFirstInstanceAcrossSceneLoads) {
    world().RegisterScene("A", [] { engine::World::Get().CreateObject("bus")->AddComponent<Survivor>(); });
    world().RegisterScene("B", [] { engine::World::Get().CreateObject("bus2")->AddComponent<Survivor>(); });
    world().LoadScene("A");
    Tick();
    Survivor* first = Survivor::Instance();
    EXPECT_TRUE(first->kept);

    world().LoadSceneAsync("B");  // loads at the end of a tick, as in play
    // The first tick ends with the load; the second gives the copy on "bus2" time to go, so the
    // search below lists the first alone.
    Tick(2);
    EXPECT_EQ(Survivor::Instance(), first);
    std::vector<Survivor*> all;
    world().FindObjectsOfType(all);
    EXPECT_EQ(all, std::vector<Survivor*>{first});

    // Made outside a tick (boot, tools), a copy cannot go at once: it turns inert instead.
    auto* late = world().CreateObject("late")->AddComponent<Survivor>();
    EXPECT_FALSE(late->kept);
    EXPECT_FALSE(late->go().activeSelf());
    EXPECT_EQ(Survivor::Instance(), first);
}

}  // namespace
