/*
 * Checks the rhythm of the logo's flash by running ten seconds of frames and noting the frame at
 * which the "light" state starts.
 */
#include "screens/mainmenu/Logo.h"

#include <gtest/gtest.h>

#include "../ScreensFixture.h"
#include "engine/Time.h"
#include "screens/mainmenu/LogoShine.h"

namespace screens_test {
namespace {

class LogoTest : public ScreensTest {};

TEST_F(LogoTest, FlashesEveryDelayTimePlusOneFrame) {
    engine::GameObject* o = Widget(Canvas(), "Logo");
    auto* anim = o->AddComponent<engine::Animator>("mainmenu_logo");
    o->AddComponent<MainMenu::LogoShine>();
    o->AddComponent<MainMenu::Logo>()->delayTime = 3;
    std::vector<uint64_t> flashes;
    for (int i = 0; i < 60 * 10; ++i) {
        const bool before = anim->IsInState("light");
        // Read before the tick, because a restart during "light" shows only as the state's time
        // going back.
        const float t = anim->StateTime();
        Tick();
        // A fresh "light" has just started: it was not playing, or it restarted.
        if (anim->IsInState("light") && (!before || anim->StateTime() < t))
            flashes.push_back(engine::Time::frameCount);
    }
    ASSERT_EQ(flashes.size(), 3u);
    // Three seconds of 60 frames plus one make 181, so three flashes fit into the 600 frames and a
    // fourth does not.
    const uint64_t period = 3 * 60 + 1;
    EXPECT_EQ(flashes[1] - flashes[0], period);
    EXPECT_EQ(flashes[2] - flashes[1], period);
}

}  // namespace
}  // namespace screens_test
