/*
 * Checks that animations, sounds and frame sprites asked for by name are reported when their files
 * do not exist. Valid names sit beside the missing ones, so a check that reported everything would
 * fail too. The second half adds an animation file through an overlay, which works only if the
 * cached animations and sprites are dropped first.
 */
#include "content/ReferenceChecks.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/AnimationController.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Sprites.h"
#include "support/EngineFixture.h"
#include "support/TempOverlay.h"

namespace content {
namespace {

class ReferenceChecksTest : public testing_support::EngineTest {
protected:
    static std::string Report(const ContentReport& report) {
        std::string all;
        for (const ContentProblem& p : report.Problems())
            all += p.file + ": " + p.text + "\n";
        return all;
    }
};

// Files the game asks for by name once passed the check when they were gone.
TEST_F(ReferenceChecksTest, NamedFilesThatDoNotExistAreReported) {
    engine::GameObject* unit = world().CreateObject("unit");
    unit->AddComponent<engine::Animator>("archer_0");  // a shipped controller: fine
    // The missing names sit on a child, so the check must go down the hierarchy to find them.
    engine::GameObject* child = world().CreateObject("child", unit);
    child->AddComponent<engine::Animator>("no_such_animation");
    child->AddComponent<engine::AudioSource>()->clip = "no_such_sound";
    unit->AddComponent<engine::AudioSource>()->clip = "ui_click";
    ContentReport report;
    CheckObjectReferences(report, "Towers/tower_9_9_9", *unit);
    // Comparing the whole text also proves that the shipped "archer_0" and "ui_click" are not
    // reported.
    EXPECT_EQ(
        Report(report),
        "Towers/tower_9_9_9: animation \"no_such_animation\" has no file Animations/no_such_animation.json\n"
        "Towers/tower_9_9_9: sound \"no_such_sound\" has no file Sounds/no_such_sound.json\n");

    cktest::TempOverlay overlay;
    overlay.Write(
        "Animations/zz_test.json",
        R"({"states":[{"name":"idle","frames":["Towers/archer_0_idle_0","no_such_sprite"],"fps":4}]})");
    // Cleared after the file is written, so the check reads the overlay and not earlier results.
    engine::AnimationController::ClearCache();
    engine::Sprites::ClearCache();
    ContentReport frames;
    CheckAnimationFrames(frames);
    EXPECT_NE(Report(frames).find("Animations/zz_test.json: frame sprite \"no_such_sprite\" does not exist"),
              std::string::npos)
        << Report(frames);
    EXPECT_EQ(Report(frames).find("archer_0_idle_0"), std::string::npos) << Report(frames);
    // The cache outlives this test while the overlay does not, so the test animation must not stay
    // behind.
    engine::AnimationController::ClearCache();
}

}  // namespace
}  // namespace content
