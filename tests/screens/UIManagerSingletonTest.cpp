/*
 * Checks that showing, hiding and toggling popups follows the popup's current state instead of
 * firing its clips blindly, and that the manager is found or made on demand. TestManager opens the
 * calls to the tests, and two helpers build an animated and a plain popup. The tests read the
 * animator's state between calls, letting half a second of ticks pass so that a clip can settle
 * first.
 */
#include "screens/UIManagerSingleton.h"

#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "widgets/BasePopup.h"
#include "widgets/PopupTransition.h"

namespace screens_test {
namespace {

// Redeclares the popup calls as public, so the tests can drive them directly on a manager that
// adds nothing else.
class TestManager : public engine::ComponentT<TestManager>, public UIManagerSingleton<TestManager> {
public:
    CK_CLASS_NAME(TestManager);
    using UIManagerSingleton::HidePopup;
    using UIManagerSingleton::ShowPopup;
    using UIManagerSingleton::TogglePopup;
};

class UIManagerSingletonTest : public ScreensTest {
protected:
    // A popup that opens and closes through the game's popup clips.
    BasePopup* AnimatedPopup() {
        engine::GameObject* o = Widget(Canvas(), "animated");
        auto* anim = o->AddComponent<engine::Animator>("ui_popup");
        anim->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
        o->AddComponent<PopupTransition>();
        auto* p = o->AddComponent<BasePopup>();
        p->useAnimation = true;
        p->myAnim = anim;
        return p;
    }
    BasePopup* PlainPopup() {
        engine::GameObject* o = Widget(Canvas(), "plain");
        auto* p = o->AddComponent<BasePopup>();
        // Starts inactive, whereas the animated popup stays active in its "hidden" state. The
        // toggle test therefore compares with the flag it recorded, not with a fixed value.
        o->SetActive(false);
        return p;
    }
    // Needs a popup from AnimatedPopup(): PlainPopup() leaves myAnim unset.
    static std::string_view State(BasePopup* p) { return p->myAnim->CurrentState(); }
};

TEST_F(UIManagerSingletonTest, ShowingAnOpenPopupOrHidingAClosedOneFiresNoTrigger) {
    TestManager* m = TestManager::Instance();
    BasePopup* p = AnimatedPopup();

    m->HidePopup(p);  // never opened
    EXPECT_EQ(State(p), "hidden");

    m->ShowPopup(p);
    EXPECT_EQ(State(p), "open");
    TickSeconds(0.5);
    // The clip must have settled before the second call, because a repeated trigger shows only as
    // a step back from "shown" to "open".
    ASSERT_EQ(State(p), "shown");
    m->ShowPopup(p);
    EXPECT_EQ(State(p), "shown") << "\"open\" fired again";

    m->HidePopup(p);
    EXPECT_EQ(State(p), "close");
    TickSeconds(0.5);
    ASSERT_EQ(State(p), "hidden");
    m->HidePopup(p);
    EXPECT_EQ(State(p), "hidden") << "\"close\" fired again";
}

TEST_F(UIManagerSingletonTest, ToggleTwiceReturnsThePopupToItsFirstState) {
    TestManager* m = TestManager::Instance();
    for (BasePopup* p : {AnimatedPopup(), PlainPopup()}) {
        const bool wasActive = p->go().activeSelf();
        m->TogglePopup(p);
        EXPECT_TRUE(p->IsShow()) << p->go().name;
        EXPECT_TRUE(p->go().activeSelf()) << p->go().name;
        TickSeconds(0.5);
        m->TogglePopup(p);
        TickSeconds(0.5);
        EXPECT_FALSE(p->IsShow()) << p->go().name;
        EXPECT_EQ(p->go().activeSelf(), wasActive) << p->go().name;
        if (p->useAnimation) {
            EXPECT_EQ(State(p), "hidden");
        }
    }
    // An absent popup is no error.
    m->TogglePopup(nullptr);
    m->ShowPopup(nullptr);
    m->HidePopup(nullptr);
}

TEST_F(UIManagerSingletonTest, InstanceIsTheSceneManagerOrANewEmptyObjectNamedAfterTheType) {
    TestManager* made = TestManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->go().name, "TestManager");
    EXPECT_EQ(made->go().Components().size(), 1u);
    EXPECT_EQ(TestManager::Instance(), made);

    // Gone with its scene: the next scene's own manager is found, not made.
    engine::Destroy(made->gameObject());
    // Placed under another object name, so the lookup has to go by component and not by
    // "TestManager".
    auto* placed = world().CreateObject("Interface")->AddComponent<TestManager>();
    EXPECT_EQ(TestManager::Instance(), placed);
}

}  // namespace
}  // namespace screens_test
