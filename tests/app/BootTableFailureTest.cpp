/*
 * Boots the game over deliberately broken parameter tables and checks that the boot refuses, logs
 * the exact cell and never opens a scene. Each case clears the shared engine and data state,
 * overlays one bad file, and only then installs the content and boots.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/core/ContentWiring.h"
#include "app/core/Game.h"
#include "app/core/Platform.h"
#include "data/TableReadStatus.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "foundation/ApplicationEvent.h"
#include "support/TempDataFolder.h"
#include "support/TempOverlay.h"

namespace app {
namespace {

// A battle once went on after a tower table stopped part-way (three archers built for nothing),
// and the only line named no file. Now the boot says where, and stops before the menu.
TEST(BootTableFailure, AHalfReadTableNamesItsPlaceAndStopsTheBoot) {
    struct Case {
        const char* file;
        std::string text;
        const char* where;
    };
    const std::string header =
        "range,id,level,branch,name,description,reload,damage,price,sell_price,attack_air,slow_percent,"
        "stun_time,aoe\n";
    // Rows count from 0 below the header: "fast" sits in the second archer line, so it is row 1,
    // while "x" in the only upgrade line is row 0.
    const Case cases[] = {
        {"Parameters/tower_archer.csv",
         header + "260,0,0,0,A,d,900,5,70,49,1,0,0,0\n280,0,1,0,B,d,fast,9,90,112,1,0,0,0\n",
         "Parameters/tower_archer.csv row 1 column \"reload\""},
        {"Parameters/upgrade_parameter.csv",
         "id,level,param,percent,mission,cost,name,description\n0,0,damage,x,1,1,n,d\n",
         "Parameters/upgrade_parameter.csv row 0 column \"percent\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // World, templates, listeners and read status outlive a Game, so without these resets the
        // second case would start from what the first left behind.
        engine::World::Reset();
        engine::Templates::ForgetBuilt();
        ApplicationEvent::ClearAllListeners();
        Data::TableReadStatus::ResetInstance();
        cktest::TempDataFolder data;
        cktest::TempOverlay overlay;
        overlay.Write(c.file, c.text);
        InstallContent();
        // The capture has to exist before Boot, which is where the expected lines are logged.
        engine::LogCapture log;
        HeadlessPlatform platform;
        Game game(platform, Options{});
        EXPECT_FALSE(game.Boot());
        EXPECT_TRUE(log.Contains("không tồn tại hoặc dữ liệu không đúng định dạng!"));
        EXPECT_TRUE(log.Contains(c.where)) << log.Lines().back().text;
        EXPECT_TRUE(log.Contains("cannot start"));
        EXPECT_TRUE(engine::World::Get().CurrentScene().empty()) << "no menu on half-read tables";
    }
    // Clears the failed read status so that later tests in the same process do not inherit it.
    engine::World::Reset();
    Data::TableReadStatus::ResetInstance();
}

}  // namespace
}  // namespace app
