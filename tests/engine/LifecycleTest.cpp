/*
 * Checks when component hooks run and how long objects live: activation, ticks, destruction, scene
 * loads and lookups. Recorder components write "label.hook" lines through gLog into the fixture's
 * log, and the tests compare that log with the expected order. Awake and OnEnable run as part of
 * activation, Start and Update wait for a tick, and handles show whether an object still exists.
 */
#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace engine {
namespace {

// Points at the running test's log and is null between tests. Recorders check it before writing,
// since hooks can run when no log is set.
std::vector<std::string>* gLog = nullptr;

class Recorder : public ComponentT<Recorder> {
public:
    CK_CLASS_NAME(Recorder);
    std::string label = "r";
    bool deactivateInAwake = false;
    void Awake() override {
        Note("Awake");
        // Turns its own object off in the middle of activation, the case in which OnEnable has to
        // be skipped.
        if (deactivateInAwake) go().SetActive(false);
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) {
        // The label is read when the hook runs, so a hook that fires before the label is assigned
        // is logged under the default "r".
        if (gLog) gLog->push_back(label + "." + hook);
    }
};

class LifecycleTest : public testing_support::EngineTest {
protected:
    std::vector<std::string> log;
    void SetUp() override {
        EngineTest::SetUp();
        gLog = &log;
    }
    void TearDown() override {
        // Cleared before the engine is torn down, so hooks that run during the teardown are not
        // recorded and no pointer to this fixture's log is left behind.
        gLog = nullptr;
        EngineTest::TearDown();
    }
    GameObject* MakeTemplate(const std::string& label, bool active) {
        GameObject* t = world().CreateTemplateObject("T" + label);
        // Templates run no hooks, so the label is in place before a copy made from this one can
        // log anything.
        t->AddComponent<Recorder>()->label = label;
        t->SetActive(active);
        return t;
    }
};

TEST_F(LifecycleTest, TemplatesNeverRunHooks) {
    GameObject* t = MakeTemplate("t", true);
    Tick(3);
    EXPECT_TRUE(log.empty());
    // A template's own flag may be on, as here, yet it never counts as active in the hierarchy.
    EXPECT_FALSE(t->activeInHierarchy());
}

TEST_F(LifecycleTest, PoolWarmUpRunsAwakeEnableDisableAndNeverStart) {
    GameObject* copy = Instantiate(MakeTemplate("p", true));
    // The copy is switched off before its first tick. Start is still pending at that point, and
    // the three ticks that follow must not run it.
    copy->SetActive(false);
    Tick(3);
    EXPECT_EQ(log, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.OnDisable"}));
}

TEST_F(LifecycleTest, InactiveCopyAwakesAtFirstActivationAndStartsNextTick) {
    // The copy takes over the template's inactive flag, so Instantiate runs no hook. Awake and
    // OnEnable then run inside the SetActive call itself, and Start waits for the tick, just ahead
    // of the first Update.
    GameObject* copy = Instantiate(MakeTemplate("i", false));
    EXPECT_TRUE(log.empty());
    copy->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"i.Awake", "i.OnEnable"}));
    Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"i.Awake", "i.OnEnable", "i.Start", "i.Update"}));
    copy->SetActive(false);
    copy->SetActive(true);
    Tick();
    // Start runs once; OnEnable at every activation.
    EXPECT_EQ(log.back(), "i.Update");
    EXPECT_EQ(std::count(log.begin(), log.end(), "i.Start"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "i.OnEnable"), 2);
}

TEST_F(LifecycleTest, SceneRunsAwakeEnablePerObjectThenStartInCreationOrder) {
    world().RegisterScene("S", [] {
        for (const char* l : {"a", "b"}) {
            GameObject* o = World::Get().CreateObject(l);
            o->AddComponent<Recorder>()->label = l;
            // Both ".made" lines come first in the log: hooks are held back until the scene's
            // builder has returned, so it can finish setting up its objects. Awake and OnEnable
            // then run as a pair for each object, while Start runs for all objects before the
            // first Update.
            if (gLog) gLog->push_back(std::string(l) + ".made");
        }
    });
    world().LoadScene("S");
    Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"a.made", "b.made", "a.Awake", "a.OnEnable", "b.Awake",
                                             "b.OnEnable", "a.Start", "b.Start", "a.Update", "b.Update"}));
}

TEST_F(LifecycleTest, ComponentDeactivatedBeforeTheStartPassDoesNotStart) {
    GameObject* o = world().CreateObject("o");
    o->AddComponent<Recorder>()->label = "o";
    o->SetActive(false);
    Tick();
    EXPECT_EQ(std::count(log.begin(), log.end(), "o.Start"), 0);
    // The missed Start is postponed, not lost: it runs at the first tick that finds the object
    // active.
    o->SetActive(true);
    Tick();
    EXPECT_EQ(std::count(log.begin(), log.end(), "o.Start"), 1);
}

TEST_F(LifecycleTest, DestructionIsDeferredToTheEndOfTheTickAndHandlesReadNull) {
    class Killer : public ComponentT<Killer> {
    public:
        CK_CLASS_NAME(Killer);
        ObjectRef victim;
        void Update() override {
            if (GameObject* v = victim.Get()) {
                // Destroying from inside a tick only marks the object. It goes away with its
                // children when the tick ends, so other code in the same tick can still reach it
                // through a handle.
                Destroy(v);
                // Still there until the tick ends, but marked.
                EXPECT_TRUE(victim.Alive());
                EXPECT_TRUE(v->IsDestroyed());
            }
        }
    };
    GameObject* v = world().CreateObject("victim");
    v->AddComponent<Recorder>()->label = "v";
    GameObject* child = world().CreateObject("child", v);
    // The child is not destroyed directly; its handle has to go dead along with its parent.
    ObjectRef childRef = child->Ref();
    world().CreateObject("k")->AddComponent<Killer>()->victim = v->Ref();
    // The handle is taken before the tick because v dangles afterwards, and only the handle may be
    // asked whether the object lives.
    ObjectRef ref = v->Ref();
    Tick();
    EXPECT_FALSE(ref.Alive());
    EXPECT_FALSE(childRef.Alive());
    EXPECT_EQ(log.back(), "v.OnDestroy");
    EXPECT_EQ(log[log.size() - 2], "v.OnDisable");
    // A new object reusing the slot does not revive the old handle.
    world().CreateObject("new");
    EXPECT_FALSE(ref.Alive());
}

TEST_F(LifecycleTest, AwakeThatDeactivatesSkipsOnEnable) {
    GameObject* o = world().CreateObject("o");
    auto* r = o->AddComponent<Recorder>();
    (void)r;
    // Drops whatever the unrelated first object logged, so the final comparison sees the copy's
    // hooks alone.
    log.clear();
    GameObject* t = world().CreateTemplateObject("t");
    auto* rec = t->AddComponent<Recorder>();
    rec->label = "d";
    rec->deactivateInAwake = true;
    GameObject* copy = Instantiate(t);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(log, (std::vector<std::string>{"d.Awake"}));
}

TEST_F(LifecycleTest, ChildrenFollowTheParentsActiveFlag) {
    GameObject* parent = world().CreateObject("p");
    GameObject* child = world().CreateObject("c", parent);
    child->AddComponent<Recorder>()->label = "c";
    parent->SetActive(false);
    // The child's own flag stays on; only its effective state follows the parent. That is why
    // switching the parent back on is enough to enable the child again.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_EQ(log.back(), "c.OnDisable");
    parent->SetActive(true);
    EXPECT_EQ(log.back(), "c.OnEnable");
}

TEST_F(LifecycleTest, SceneLoadKeepsSurvivorsOnly) {
    world().RegisterScene("A", [] { World::Get().CreateObject("sceneThing"); });
    world().RegisterScene("B", [] {});
    world().LoadScene("A");
    GameObject* keep = world().CreateObject("keep");
    world().DontDestroyOnLoad(keep);
    // Parented after keep was marked, and never marked itself: it survives the load through its
    // parent.
    GameObject* keepChild = world().CreateObject("keepChild", keep);
    // Held as a handle since the load destroys the object and a raw pointer would dangle.
    ObjectRef thing = world().FindByName("sceneThing")->Ref();
    world().LoadScene("B");
    EXPECT_FALSE(thing.Alive());
    EXPECT_TRUE(keep->Ref().Alive());
    EXPECT_TRUE(keepChild->Ref().Alive());
    EXPECT_EQ(world().CurrentScene(), "B");
}

TEST_F(LifecycleTest, AsyncLoadHappensAtTheEndOfTheNextTick) {
    world().RegisterScene("A", [] {});
    world().RegisterScene("B", [] {});
    world().LoadScene("A");
    class Loader : public ComponentT<Loader> {
    public:
        CK_CLASS_NAME(Loader);
        bool done = false;
        void Update() override {
            // The guard makes the request a single one; otherwise the second tick's Update would
            // ask again before the switch.
            if (!done) World::Get().LoadSceneAsync("B");
            done = true;
        }
    };
    world().CreateObject("l")->AddComponent<Loader>();
    Tick();  // Update asks for the load
    EXPECT_EQ(world().CurrentScene(), "A");
    // The request came during the first tick, which ended still in scene A. The switch is made by
    // the end of this second one.
    Tick();
    EXPECT_EQ(world().CurrentScene(), "B");
}

TEST_F(LifecycleTest, FindingByTypeTagAndChildren) {
    GameObject* a = world().CreateObject("a");
    a->tag = "enemy";
    GameObject* child = world().CreateObject("child", a);
    auto* rc = child->AddComponent<Recorder>();
    EXPECT_EQ(world().FindWithTag("enemy"), a);
    EXPECT_EQ(a->GetComponentInChildren<Recorder>(), rc);
    EXPECT_EQ(world().FindObjectOfType<Recorder>(), rc);
    // Lookups by type skip inactive objects by default; passing true to GetComponentInChildren
    // includes them.
    child->SetActive(false);
    EXPECT_EQ(world().FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(a->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(a->GetComponentInChildren<Recorder>(true), rc);
}

}  // namespace
}  // namespace engine
