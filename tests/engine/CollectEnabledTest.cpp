/*
 * Checks that the world's list of enabled components of one kind follows every way a component can
 * come or go: activation, enabling, parents, copying and destruction. The tests change objects and
 * then ask CollectEnabled again, with no tick needed in between. One test asks from inside an
 * Update, where a destroyed object must already be missing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::SpriteRenderer;

// A kind derived from a drawn component: asking for the base finds it too.
class Glowing : public engine::ComponentT<Glowing, SpriteRenderer> {
public:
    CK_CLASS_NAME(Glowing);
};

// Switches its own object off as it wakes, as a pool's warm-up does.
class ParksItself : public engine::ComponentT<ParksItself> {
public:
    CK_CLASS_NAME(ParksItself);
    void OnEnable() override { go().SetActive(false); }
};

class CollectEnabledTest : public testing_support::EngineTest {
protected:
    // Sorted by name, so the tests fix which sprites are found but not the order in which the
    // world lists them.
    std::vector<std::string> Names() {
        std::vector<SpriteRenderer*> found;
        world().CollectEnabled(found);
        std::vector<std::string> names;
        for (SpriteRenderer* s : found)
            names.push_back(s->go().name);
        std::sort(names.begin(), names.end());
        return names;
    }
    using Names_ = std::vector<std::string>;
};

TEST_F(CollectEnabledTest, FollowsActivationEnablingAndDestruction) {
    GameObject* a = world().CreateObject("a");
    a->AddComponent<SpriteRenderer>();
    GameObject* b = world().CreateObject("b");
    auto* bs = b->AddComponent<SpriteRenderer>();
    GameObject* c = world().CreateObject("c");
    c->AddComponent<Glowing>();
    GameObject* parent = world().CreateObject("parent");
    GameObject* child = world().CreateObject("child", parent);
    child->AddComponent<SpriteRenderer>();
    world().CreateTemplateObject("template")->AddComponent<SpriteRenderer>();  // never drawn
    // The object switches itself off while ParksItself is being added, so its sprite is attached
    // to an object that is already inactive and must not be listed.
    world().CreateObject("parked")->AddComponent<ParksItself>()->go().AddComponent<SpriteRenderer>();
    EXPECT_EQ(Names(), (Names_{"a", "b", "c", "child"}));

    bs->SetEnabled(false);
    parent->SetActive(false);  // the child goes with it
    EXPECT_EQ(Names(), (Names_{"a", "c"}));
    parent->SetActive(true);
    bs->SetEnabled(true);
    EXPECT_EQ(Names(), (Names_{"a", "b", "c", "child"}));

    // Removing from the middle of a list keeps the others.
    world().Destroy(a);
    // The pointer must not be used after Destroy, so it is cleared.
    a = nullptr;
    EXPECT_EQ(Names(), (Names_{"b", "c", "child"}));
    // The copy brings its own SpriteRenderer, which must be listed without further steps. Names
    // are read at the time of the query, so the rename below shows up.
    GameObject* copy = world().Instantiate(b);
    copy->name = "copy";
    EXPECT_EQ(Names(), (Names_{"b", "c", "child", "copy"}));
    b->SetActive(false);
    c->SetActive(false);
    EXPECT_EQ(Names(), (Names_{"child", "copy"}));
}

TEST_F(CollectEnabledTest, DestroyedInTheTickIsLeftOutAtOnce) {
    // Destroys its victim and counts the sprites within the same Update, before the tick has had a
    // chance to finish any delayed clean-up.
    struct Killer : engine::ComponentT<Killer> {
        CK_CLASS_NAME(Killer);
        engine::ObjectRef victim;
        std::vector<std::string>* seen = nullptr;
        void Update() override {
            engine::World::Get().Destroy(victim.Get());
            std::vector<SpriteRenderer*> found;
            engine::World::Get().CollectEnabled(found);
            seen->push_back(std::to_string(found.size()));
        }
    };
    GameObject* victim = world().CreateObject("victim");
    victim->AddComponent<SpriteRenderer>();
    world().CreateObject("other")->AddComponent<SpriteRenderer>();
    std::vector<std::string> seen;
    auto* k = world().CreateObject("killer")->AddComponent<Killer>();
    // A reference rather than a raw pointer, since the victim is destroyed while the killer still
    // holds it.
    k->victim = victim->Ref();
    k->seen = &seen;
    Tick();
    k->SetEnabled(false);
    // One entry because one tick ran, and its value is 1 because only the sprite on "other" was
    // left.
    EXPECT_EQ(seen, (std::vector<std::string>{"1"}));
    EXPECT_EQ(Names(), (Names_{"other"}));
}

}  // namespace
