/*
 * Drives BasePopup in its two modes. Without animation, Show and Hide switch the object's active
 * flag and move the camera between UI and FREE. With animation, the object stays active and the
 * Animator, through PopupTransition, scales the panel and fades the dim image, so those are what
 * the test reads after ticking.
 */
#include "widgets/BasePopup.h"

#include <gtest/gtest.h>

#include "battle/CameraController.h"
#include "screens/ScreensFixture.h"
#include "widgets/PopupTransition.h"

namespace screens_test {
namespace {

using State = CameraController::CAMERA_STATE;

class BasePopupTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        camera = world().CreateObject("Main Camera")->AddComponent<CameraController>();
        canvas = Canvas();
    }
    CameraController* camera = nullptr;
    engine::GameObject* canvas = nullptr;
};

TEST_F(BasePopupTest, WithoutAnimationShowActivatesAndHideDeactivatesHoldingTheCamera) {
    engine::GameObject* o = Widget(canvas, "plain");
    auto* p = o->AddComponent<BasePopup>();
    p->camCon = camera;
    // Starts inactive so that the check after Show proves the activation.
    o->SetActive(false);

    p->Show();
    EXPECT_TRUE(o->activeSelf());
    EXPECT_EQ(camera->cameraState, State::UI);
    p->Hide();
    EXPECT_FALSE(o->activeSelf());
    EXPECT_FALSE(p->IsShow());
    EXPECT_EQ(camera->cameraState, State::FREE);
}

TEST_F(BasePopupTest, AnimatedPopupEasesInAndOutOnRealTimeAndStaysActiveOutOfView) {
    engine::GameObject* o = Widget(canvas, "animated");
    engine::GameObject* dim = Widget(o, "dim");
    auto* dimImage = dim->AddComponent<engine::ui::Image>();
    engine::GameObject* panel = Widget(o, "panel");
    auto* anim = o->AddComponent<engine::Animator>("ui_popup");
    // Unscaled time keeps the animation moving while timeScale is 0; on scaled time the panel
    // would stay at scale 0.
    anim->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    auto* look = o->AddComponent<PopupTransition>();
    look->panel = panel->Ref();
    look->dim = dimImage;
    auto* p = o->AddComponent<BasePopup>();
    p->useAnimation = true;
    p->myAnim = anim;
    // One tick before Show lets the resting pose be applied: panel at scale 0, dim inactive.
    Tick();
    EXPECT_EQ(panel->localScale.x, 0) << "hidden at rest";
    EXPECT_FALSE(dim->activeSelf());

    engine::Time::timeScale = 0;  // the game is frozen (paused, defeated)
    p->Show();
    // Half a second is enough for the ease to finish, so the end values can be compared.
    TickSeconds(0.5);
    EXPECT_FLOAT_EQ(panel->localScale.x, 1);
    EXPECT_TRUE(dim->activeSelf());
    EXPECT_FLOAT_EQ(dimImage->color.a, look->dimAlpha);

    p->Hide();
    TickSeconds(0.5);
    EXPECT_TRUE(o->activeSelf());
    EXPECT_FLOAT_EQ(panel->localScale.x, 0);
    EXPECT_FALSE(dim->activeSelf()) << "a closed popup's backdrop takes no taps";
}

}  // namespace
}  // namespace screens_test
