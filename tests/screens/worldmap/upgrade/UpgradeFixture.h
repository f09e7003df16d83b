#pragma once
#include <string>

#include "content/UnitParameterWiring.h"
#include "content/UpgradeScreenBuilder.h"
#include "data/Parameter/UpgradeParameter.h"
#include "data/ReadUpgradeParameter.h"
#include "data/UnitParameterManager.h"
#include "engine/Templates.h"
#include "engine/ui/WidgetFinder.h"
#include "foundation/Constant.h"
#include "foundation/MessagingSystem.h"
#include "progress/UserData.h"
#include "screens/ScreensFixture.h"
#include "screens/worldmap/upgrade/UpgradeController.h"
#include "support/TempDataFolder.h"
#include "support/TempOverlay.h"
#include "towers/BaseTower.h"

namespace upgrade_test {

// Tracks 0 and 1 with their own numbers; every level of track 0 raises damage by 10 %, so bought
// levels compound visibly. Track 4 is stored but never applied.
inline constexpr const char* kTable =
    "id,level,param,percent,mission,cost,name,description\n"
    "0,0,damage,10,1,100,Sharp Points,Archers hit harder.\n"
    "0,1,damage,10,2,120,Sharper Points,Archers hit harder still.\n"
    "0,2,damage,10,3,140,Sharpest Points,Archers hit hardest.\n"
    "0,3,damage,10,3,160,Steel Points,Even more.\n"
    "0,4,damage,10,5,180,Star Points,The most.\n"
    "1,0,stun_time,20,1,10,Thick Brew,Slows last longer.\n"
    "1,1,range,20,1,20,Long Hoses,Liquid towers reach further.\n"
    "1,2,speed,20,1,30,Quick Pumps,Liquid towers reload faster.\n"
    "2,0,speed,20,1,10,Fast Coils,Lightning reloads faster.\n"
    "3,0,aoe,15,1,10,Wide Shells,Blasts are larger.\n"
    "3,1,bogus,15,1,10,Nothing,Changes nothing.\n"
    "4,0,damage,50,1,10,Reserved,Stored, never applied.\n";

// The real tower templates filled from the real tower tables, this test's upgrade table, a fresh
// player record in a temporary data folder and the message bus.
class UpgradeTest : public screens_test::ScreensTest {
protected:
    cktest::TempDataFolder folder;
    cktest::TempOverlay overlay;
    Data::UnitParameterManager* manager = nullptr;

    void SetUp() override {
        ScreensTest::SetUp();
        Data::UserData::ResetInstance();
        Parameter::UpgradeParameter::ResetInstance();
        overlay.Write("Parameters/upgrade_parameter.csv", kTable);
        Data::ReadUpgradeParameter::Read();
        manager = Data::UnitParameterManager::Instance();
        content::ConfigureUnitParameterManager(*manager);
        manager->ReadRegularTables();
        // Read once here; its own start would read them again over the test's changes.
        manager->SetEnabled(false);
        MessagingSystem::Instance();
    }
    void TearDown() override {
        Data::UserData::ResetInstance();
        Parameter::UpgradeParameter::ResetInstance();
        ScreensTest::TearDown();
    }

    static Data::UserData& User() { return Data::UserData::Instance(); }
    // The first `count` missions reachable.
    static void Reach(int count) {
        for (int i = 0; i < count; ++i)
            User().UserDataMission.Data[static_cast<size_t>(i)] = Data::MissionState::Zero;
    }

    Unit::Tower::BaseTower* Tower(int kind, size_t row) {
        return dynamic_cast<Unit::Tower::BaseTower*>(
            manager->AllTowers[static_cast<size_t>(kind)].tower[row].Get());
    }

    WorldMap::UpgradeController* OpenScreen() {
        engine::GameObject* canvas = Canvas();
        canvas->AddComponent<engine::ui::RectTransform>();
        WorldMap::UpgradeController* screen = content::BuildUpgradePopup(canvas);
        screen->Show();
        TickSeconds(0.5);  // opened, started and refreshed
        return screen;
    }
    // Taps a named widget as a player would; the bus delivers what the tap queued.
    void TapName(const std::string& name) {
        auto found = engine::ui::FindWidgetByName(name);
        ASSERT_TRUE(found) << name;
        engine::Input::PointerDown(found->screenCenter);
        Tick();
        engine::Input::PointerUp(found->screenCenter);
        Tick(2);
    }
    static std::string ItemName(int track, int level) {
        return "upgrade/ButtonItem" + std::to_string(track) + "_" + std::to_string(level);
    }
};

}  // namespace upgrade_test
