/*
 * Checks that the quit popup's cancel button closes the popup with a click, but is ignored while
 * the board is leaving. One test taps it twice: just after Home() starts the leaving, and again
 * once the scene change has failed and the curtain has reopened.
 */
#include "screens/gameplay/quitpopup/ButtonCancelController.h"

#include <gtest/gtest.h>

#include "../BoardFixture.h"

namespace screens_test {
namespace {

class QuitCancelTest : public BoardTest {};

TEST_F(QuitCancelTest, CancelClosesTheQuestionButDoesNothingOnceTheLeavingHasBegun) {
    engine::GameObject* cancelObj = ButtonObject(&hud->quitPopup->go(), "ButtonCancel");
    auto* cancel = cancelObj->AddComponent<Gameplay::UI::QuitPopup::ButtonCancelController>();
    cancel->end = board;
    hud->ShowQuitPopup();

    engine::LogCapture log;  // this test scene has no world map to go to
    board->Home();
    // From here the click count covers the cancel taps alone.
    engine::Audio::Silent()->ClearHistory();
    Tap(*cancelObj);
    EXPECT_TRUE(hud->quitPopup->IsShow());
    EXPECT_EQ(Played("ui_click"), 0);

    TickSeconds(1.5);
    ASSERT_FALSE(board->playing);
    EXPECT_TRUE(log.Contains("WorldMap")) << "a missing world map is reported";
    EXPECT_FALSE(ChangeSceneEffect::Instance()->isCLosing) << "and the curtain opens again";
    Tap(*cancelObj);
    EXPECT_FALSE(hud->quitPopup->IsShow());
    EXPECT_EQ(Played("ui_click"), 1);
}

}  // namespace
}  // namespace screens_test
