/*
 * Loads the battle scene for one prepared mission, compares the opening HUD texts with the live
 * game data, then taps the start-wave button through the input system. Input, game data and event
 * listeners are process-wide, so the fixture clears them before registering the scenes. The
 * mission has to be prepared before the scene loads, and a frame has to run before the texts are
 * read.
 */
#include "content/GameplayScene.h"

#include <gtest/gtest.h>

#include "battle/GameplayManager.h"
#include "content/Content.h"
#include "data/GameData.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/ApplicationEvent.h"
#include "screens/ChangeSceneEffect.h"
#include "screens/gameplay/UIManager.h"
#include "support/EngineFixture.h"
#include "support/TempDataFolder.h"

namespace content {
namespace {

class GameplaySceneTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Input::Reset();
        Data::GameData::ResetInstance();
        ApplicationEvent::ClearAllListeners();
        RegisterAll();
    }
    void TearDown() override {
        engine::Input::Reset();
        Data::GameData::ResetInstance();
        EngineTest::TearDown();
    }
    cktest::TempDataFolder data;
};

TEST_F(GameplaySceneTest, OpensOnTheMissionWithItsHudAndTheFirstTapStartsTheFirstWave) {
    PrepareMission(1);
    engine::World::Get().LoadScene("Gameplay");
    Tick();
    Gameplay::UIManager* hud = Gameplay::UIManager::Existing();
    ASSERT_NE(hud, nullptr);
    const Data::GameData& g = Data::GameData::Instance();
    // Missions are numbered from zero in the code and from one on screen, so mission 1 reads
    // "Mission 2".
    EXPECT_EQ(hud->textMissionName->text, "Mission 2");
    EXPECT_EQ(hud->textWaveStatus->text, "Wave 1/" + std::to_string(g.TotalWave));
    EXPECT_EQ(hud->textHealthStatus->text, std::to_string(g.TotalHealth()));
    EXPECT_EQ(hud->textCrystal->text, std::to_string(g.Gold()));
    EXPECT_FALSE(ChangeSceneEffect::Instance()->isCLosing) << "the curtain opens on the battle";

    engine::GameObject* button = hud->buttonStartWave.Get();
    ASSERT_NE(button, nullptr);
    const engine::Vec2 p = button->GetComponent<engine::ui::RectTransform>()->GetScreenRect().Center();
    // Press and release get a Tick each, so the UI sees them in separate frames, as with a real
    // tap.
    engine::Input::PointerDown(p);
    Tick();
    engine::Input::PointerUp(p);
    Tick();
    // Waves also count from zero: 0 is the wave shown as "Wave 1".
    EXPECT_EQ(g.CurrentWave, 0);
    EXPECT_FALSE(button->activeSelf());
}

}  // namespace
}  // namespace content
