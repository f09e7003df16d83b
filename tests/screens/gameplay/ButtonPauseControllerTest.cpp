/*
 * Drives the pause button and the way out to the world map, checking the pause flag, the time
 * scale, the icon and the sounds together. The second test chains three taps, pause, home and
 * accept, and then follows the curtain on real time, since the game clock stands still until the
 * new scene is loaded.
 */
#include "screens/gameplay/ButtonPauseController.h"

#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "screens/gameplay/option/ButtonHomeController.h"
#include "screens/gameplay/quitpopup/ButtonAcceptController.h"

namespace screens_test {
namespace {

class ButtonPauseControllerTest : public BoardTest {
protected:
    engine::ui::Image* Icon() const { return pause->go().GetComponent<engine::ui::Image>(); }
};

TEST_F(ButtonPauseControllerTest, PausingFreezesTheGameBehindTheOptionPopupAndASecondTapThawsIt) {
    Data::GameData& g = Data::GameData::Instance();
    Tap(pause->go());
    EXPECT_TRUE(g.IsGamePaused);
    EXPECT_EQ(engine::Time::timeScale, 0);
    EXPECT_TRUE(hud->option->IsShow());
    EXPECT_EQ(Icon()->sprite, "resume");
    EXPECT_EQ(Played("ui_click"), 1);

    pause->OnClick();  // the option popup's resume is bound to it
    EXPECT_FALSE(g.IsGamePaused);
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_FALSE(hud->option->IsShow());
    EXPECT_EQ(Icon()->sprite, "pause");
    EXPECT_EQ(Played("ui_click"), 2);
}

TEST_F(ButtonPauseControllerTest, LeavingFromThePauseLoadsTheWorldMapAfterOneRealSecondAtFullSpeed) {
    world().RegisterScene("WorldMap", [] { engine::World::Get().CreateObject("map"); });
    engine::GameObject* home = ButtonObject(&hud->option->go(), "ButtonQuit", {-300, -300});
    // The home and accept buttons are added here because the fixture builds its popups without
    // any.
    home->AddComponent<Gameplay::UI::Option::ButtonHomeController>();
    engine::GameObject* accept = ButtonObject(&hud->quitPopup->go(), "ButtonAccept", {300, -300});
    accept->AddComponent<Gameplay::UI::QuitPopup::ButtonAcceptController>()->end = board;

    Tap(pause->go());
    Tap(*home);
    EXPECT_TRUE(hud->quitPopup->IsShow());
    Tap(*accept);
    EXPECT_EQ(Played("ui_confirm"), 1);
    // The board is marked as playing once the exit has begun.
    EXPECT_TRUE(board->playing);
    EXPECT_EQ(engine::Time::timeScale, 0) << "still frozen while the curtain closes";
    TickSeconds(0.8);
    // The fixture loads no scene, so the name is still empty at 0.8 s. By 1.3 s the one-second
    // wait is over and the map is in.
    EXPECT_EQ(world().CurrentScene(), "");
    TickSeconds(0.5);
    EXPECT_EQ(world().CurrentScene(), "WorldMap");
    EXPECT_EQ(engine::Time::timeScale, 1);
}

}  // namespace
}  // namespace screens_test
