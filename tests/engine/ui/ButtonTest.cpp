/*
 * Plays pointer actions on two buttons and checks when they click and how they look. The fixture
 * puts both on one overlay canvas, and each button counts its clicks in its own counter. Press,
 * Move, Release and Tap take screen points, so the tests follow the same path as a pointer: the
 * widget hit on the press decides which button may click on the release.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {
namespace {

class ButtonTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = Overlay("canvas");
        left = ButtonWidget(&canvas->go(), "left", {-300, 0}, {200, 200}, &leftClicks);
        right = ButtonWidget(&canvas->go(), "right", {300, 0}, {200, 200}, &rightClicks);
    }
    // Screen points, with the canvas centre at (1024, 576): the left button sits 300 to the left
    // of it, which gives x = 724. The buttons are 200 wide, so kNowhere lies in the gap between
    // them.
    static constexpr Vec2 kLeft{724, 576};
    static constexpr Vec2 kRight{1324, 576};
    static constexpr Vec2 kNowhere{1024, 100};
    Canvas* canvas = nullptr;
    Button* left = nullptr;
    Button* right = nullptr;
    int leftClicks = 0, rightClicks = 0;
};

TEST_F(ButtonTest, ClicksOnlyOnReleaseOverTheButtonThatWasPressed) {
    struct Case {
        const char* what;
        Vec2 press, detour, release;
        int wantLeft, wantRight;
    };
    const Case cases[] = {
        {"same button", kLeft, kLeft, kLeft, 1, 0},
        {"slid off and back", kLeft, kNowhere, kLeft, 1, 0},
        {"released on another button", kLeft, kLeft, kRight, 0, 0},
        {"released outside", kLeft, kLeft, kNowhere, 0, 0},
        {"pressed outside", kNowhere, kNowhere, kLeft, 0, 0},
    };
    for (const Case& c : cases) {
        // The buttons are shared by the rows, so the counts start again for each one.
        leftClicks = rightClicks = 0;
        Press(c.press);
        Move(c.detour);
        Move(c.release);
        EXPECT_EQ(leftClicks + rightClicks, 0) << c.what << ": nothing before the release";
        Release(c.release);
        EXPECT_EQ(leftClicks, c.wantLeft) << c.what;
        EXPECT_EQ(rightClicks, c.wantRight) << c.what;
    }
}

TEST_F(ButtonTest, NotInteractableTakesThePointerButNeverClicks) {
    left->interactable = false;
    // A disabled button still takes the press, so the pointer counts as over a widget and the
    // press does not pass through.
    Press(kLeft);
    EXPECT_TRUE(EventSystem::IsPointerOverWidget());
    EXPECT_FALSE(left->IsPressed());
    EXPECT_EQ(left->CurrentTint(), left->disabledColor);
    Release(kLeft);
    EXPECT_EQ(leftClicks, 0);

    // Turned off while held: the release does not click either.
    Press(kRight);
    right->interactable = false;
    Release(kRight);
    EXPECT_EQ(rightClicks, 0);
}

TEST_F(ButtonTest, PressedLookOnlyWhileHeldOverIt) {
    Press(kLeft);
    EXPECT_TRUE(left->IsPressed());
    EXPECT_FLOAT_EQ(left->CurrentScale(), 0.94f);
    EXPECT_EQ(left->CurrentTint(), left->pressedColor);
    // Leaving ends the pressed look but not the hold, so moving back restores it without a new
    // press.
    Move(kNowhere);
    EXPECT_FALSE(left->IsPressed());
    EXPECT_FLOAT_EQ(left->CurrentScale(), 1.0f);
    Move(kLeft);
    EXPECT_TRUE(left->IsPressed());
    Release(kLeft);
    EXPECT_FALSE(left->IsPressed());
    EXPECT_EQ(left->CurrentTint(), left->normalColor);
}

TEST_F(ButtonTest, GraphicsBelowAButtonReachItAndWidgetsAboveItBlockIt) {
    // The icon is a raycast target of its own; a hit on it is a hit on its button.
    ImageWidget(&left->go(), "icon", {0, 0}, {80, 80});
    Tap(kLeft);
    EXPECT_EQ(leftClicks, 1);
    // A cover spread over the screen takes the press.
    GameObject* cover = ImageWidget(&canvas->go(), "cover", {0, 0}, {2048, 1152});
    Tap(kLeft);
    EXPECT_EQ(leftClicks, 1);
    cover->SetActive(false);
    Tap(kLeft);
    EXPECT_EQ(leftClicks, 2);
}

TEST_F(ButtonTest, CopiesPointTheirTargetIntoTheCopyAndBindTheirOwnListeners) {
    GameObject* t = world().CreateTemplateObject("template");
    auto* frame = world().CreateTemplateObject("frame", t)->AddComponent<Image>();
    auto* b = t->AddComponent<Button>();
    // The target is the template's own child. In the copy it must refer to the copied child, or
    // the copy would tint the template's image.
    b->targetGraphic = frame;
    b->onClick.AddListener([] {});
    GameObject* copy = Instantiate(t, &canvas->go());
    auto* cb = copy->GetComponent<Button>();
    EXPECT_EQ(cb->targetGraphic.Get(), copy->Child(0)->GetComponent<Image>());
    // Listeners added at run time are not carried over, so whoever makes a copy has to add its
    // own.
    EXPECT_EQ(cb->onClick.ListenerCount(), 0u);
}

}  // namespace
}  // namespace engine::ui
