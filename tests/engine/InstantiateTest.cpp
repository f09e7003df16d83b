/*
 * Checks copying of template objects, the template registry, transforms through parents, and
 * handles across a world reset. Instantiate copies a hierarchy with its components, then handles
 * that pointed inside the template are moved to the matching parts of the copy through
 * RemapReferences. Templates are built on first request and kept by path.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/RefRemapper.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

class Holder : public ComponentT<Holder> {
public:
    CK_CLASS_NAME(Holder);
    int value = 0;
    ObjectRef inside;          // points into the same hierarchy
    Ref<Holder> insideHolder;  // a component inside the hierarchy
    ObjectRef outside;         // another template
    // Each handle field has to be passed to the remapper, or the copy would go on pointing into
    // its template. Passing outside is harmless: its target is not part of the copied hierarchy,
    // so the handle keeps its value.
    void RemapReferences(RefRemapper& remap) override {
        remap(inside);
        remap(insideHolder);
        remap(outside);
    }
};

using InstantiateTest = testing_support::EngineTest;

TEST_F(InstantiateTest, CopiesHierarchyAndRepointsInternalReferencesOnly) {
    GameObject* other = world().CreateTemplateObject("other");
    GameObject* t = world().CreateTemplateObject("tower");
    t->tag = "tower";
    t->SetLayer(10);
    t->localPosition = {1, 2, 3};
    GameObject* muzzle = world().CreateTemplateObject("muzzle", t);
    auto* mh = muzzle->AddComponent<Holder>();
    mh->value = 7;
    auto* h = t->AddComponent<Holder>();
    h->value = 5;
    h->inside = muzzle->Ref();
    h->insideHolder = mh;
    h->outside = other->Ref();

    GameObject* copy = Instantiate(t);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->IsTemplate());
    EXPECT_EQ(copy->name, "tower");
    EXPECT_EQ(copy->tag, "tower");
    EXPECT_EQ(copy->layer(), 10);
    EXPECT_EQ(copy->localPosition, Vec3(1, 2, 3));
    auto* ch = copy->GetComponent<Holder>();
    ASSERT_NE(ch, nullptr);
    EXPECT_NE(ch, h);
    EXPECT_EQ(ch->value, 5);
    GameObject* copiedMuzzle = copy->Find("muzzle");
    ASSERT_NE(copiedMuzzle, nullptr);
    EXPECT_EQ(ch->inside, copiedMuzzle->Ref());
    // The component handle has to lead to the copied muzzle's Holder, not to mh; the value 7 came
    // over with it.
    EXPECT_EQ(ch->insideHolder.Get(), copiedMuzzle->GetComponent<Holder>());
    EXPECT_EQ(ch->insideHolder->value, 7);
    EXPECT_EQ(ch->outside, other->Ref());
    // Writing into the template later does not touch existing copies.
    h->value = 9;
    EXPECT_EQ(ch->value, 5);
    // A new copy reads the template as it is now, so it gets 9 while the earlier copy keeps 5.
    EXPECT_EQ(Instantiate(t)->GetComponent<Holder>()->value, 9);
}

TEST_F(InstantiateTest, TemplatesBuiltOnceByPathAndKept) {
    int builds = 0;
    Templates::Register("Test/thing_0", [&](std::string_view path) {
        ++builds;
        return World::Get().CreateTemplateObject(path);
    });
    // The builder runs on the first Get only; the second returns the same pointer, so builds stays
    // at 1.
    GameObject* a = Templates::Get("Test/thing_0");
    GameObject* b = Templates::Get("Test/thing_0");
    EXPECT_EQ(a, b);
    EXPECT_EQ(builds, 1);
    world().RegisterScene("S", [] {});
    world().LoadScene("S");
    EXPECT_EQ(Templates::Get("Test/thing_0"), a);  // scene loads keep templates
    LogCapture log;
    // An unregistered path gives null and a log entry naming the path, so callers have to check
    // the result.
    EXPECT_EQ(Templates::Get("Test/missing"), nullptr);
    EXPECT_TRUE(log.Contains("Test/missing"));
}

TEST_F(InstantiateTest, WorldTransformComposesThroughParents) {
    GameObject* p = world().CreateObject("p");
    p->localPosition = {10, 0, 0};
    p->localRotation = 90;
    p->localScale = {2, 2, 1};
    GameObject* c = world().CreateObject("c", p);
    c->localPosition = {1, 0, 0};
    // The child's (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2), then shifted by
    // the parent to (10, 2).
    Vec3 w = c->Position();
    EXPECT_NEAR(w.x, 10, 1e-5);
    EXPECT_NEAR(w.y, 2, 1e-5);
    // Setting a world position has to run the parent's transform backwards: (-10, 0) from the
    // parent, turned back to (0, 10), then halved, gives a local position of (0, 5). The rotation
    // stays at the parent's 90.
    c->SetPosition({0, 0, 0});
    EXPECT_NEAR(c->Position().x, 0, 1e-5);
    EXPECT_NEAR(c->Position().y, 0, 1e-5);
    EXPECT_NEAR(c->Rotation(), 90, 1e-5);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(WorldReset, HandlesFromAResetWorldStayNull) {
    World::Reset();
    ObjectRef old = World::Get().CreateObject("old")->Ref();
    World::Reset();
    GameObject* fresh = World::Get().CreateObject("fresh");
    EXPECT_EQ(old.Get(), nullptr);
    // Each object is the first made in its world, so a handle that recorded only a position in the
    // world would compare equal here.
    EXPECT_NE(fresh->Ref(), old);
    World::Reset();
}

}  // namespace
}  // namespace engine
