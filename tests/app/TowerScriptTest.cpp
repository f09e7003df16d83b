/*
 * Plays short scripts against a headless mission 1, then checks the dumped state after a build and
 * the clips heard on an upgrade, a sale and a wave start. The fixture boots a Game, Run feeds a
 * script to a ScriptRunner that ticks that game and writes its dumps to out_, and PointInView
 * picks the build point to tap. The world, the templates and the input are global, so SetUp clears
 * them before a game is made.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/core/ContentWiring.h"
#include "app/core/Game.h"
#include "app/core/Platform.h"
#include "app/core/ScriptRunner.h"
#include "content/TowerMenuBuilder.h"
#include "data/GameData.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "engine/ui/Raycaster.h"
#include "foundation/Constant.h"
#include "support/TempDataFolder.h"
#include "towers/BaseTower.h"
#include "towers/MainTowerPoint.h"
#include "towers/TowerOption.h"
#include "towers/TowerPointController.h"

namespace app {
namespace {

namespace T = Unit::Tower;

// A player's first build, as a script plays it: tap a build point, press the archer button twice,
// wait the build out, and find the tower in the dump.
class TowerScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Templates::ForgetBuilt();
        engine::Input::Reset();
        InstallContent();
        Options o;
        o.headless = true;
        o.seed = 3;
        o.mission = 1;
        game_ = std::make_unique<Game>(platform_, o);
        ASSERT_TRUE(game_->Boot());
    }
    // The game goes first, while the world it was running in still exists; only then are the world
    // and the built templates dropped for the next test.
    void TearDown() override {
        game_.reset();
        engine::World::Reset();
        engine::Templates::ForgetBuilt();
    }
    // Returns the runner's result, which the tests expect to be 0. Each call makes a new runner
    // over the same game and the same out_, so a later script carries on from where the earlier
    // one left the game, and dumps pile up in the order they were taken.
    int Run(const std::string& script) {
        ScriptRunner runner(
            platform_, [this] { game_->Tick(); }, out_);
        return runner.Run(ParseScript(script));
    }
    // A regular build point in full view, away from the screen's edges and the HUD's widgets.
    static std::string PointInView() {
        std::vector<T::TowerPointController*> points;
        engine::World::Get().FindObjectsOfType(points);
        const engine::Camera* cam = engine::Camera::main();
        for (const T::TowerPointController* p : points) {
            // The search by base type also returns MainTowerPoint objects, which are not regular
            // build points.
            if (dynamic_cast<const T::MainTowerPoint*>(p)) continue;
            const engine::Vec2 s = cam->WorldToScreenPoint(p->go().Position());
            // The bounds are strict: on a screen 1920 wide, x has to lie between 300 and 1620,
            // both excluded.
            const bool inside = s.x > 300 && s.x < engine::Screen::width - 300 && s.y > 300 &&
                                s.y < engine::Screen::height - 300;
            // An empty raycast means no widget lies over the point, so a tap there reaches the
            // point itself.
            if (inside && engine::ui::RaycastAll(s).empty()) return p->go().name;
        }
        // No point qualified. Callers assert that the name is not empty before they build a script
        // from it.
        return {};
    }

    // Members are destroyed in reverse order, so the data folder outlives everything below it, and
    // platform_ outlives the game that was constructed with it.
    cktest::TempDataFolder data_;
    HeadlessPlatform platform_;
    std::unique_ptr<Game> game_;
    std::ostringstream out_;
};

TEST_F(TowerScriptTest, TapAPointPressBuildTwiceAndTheTowerStandsThere) {
    ASSERT_EQ(Run("wait 1.5\n"), 0);
    // Until the battle scene makes the menu itself.
    if (!T::TowerOption::instance) content::BuildTowerMenu();
    const std::string point = PointInView();
    ASSERT_FALSE(point.empty());
    const int gold = Data::GameData::Instance().Gold();
    // The price comes from the template of the tower about to be built, so the gold check at the
    // end holds whatever that price is.
    const int cost =
        engine::Templates::Get(Constant::PrefabPath::Tower(0, 0, 0))->GetComponent<T::BaseTower>()->cost;
    ASSERT_GE(gold, cost);
    const float timeBuild = T::TowerOption::instance->timeBuild;

    // The first dump falls between the two presses, while the button waits for its confirmation.
    // The second comes 0.2 s after the build time has run out, a margin that keeps the check off
    // the exact frame of completion.
    ASSERT_EQ(
        Run("tap-name " + point + "\nwait 0.3\ntap-name buildTower1\ndump\ntap-name buildTower1\nwait " +
            std::to_string(timeBuild + 0.2f) + "\ndump\n"),
        0);
    // Each dump is one line of JSON. The opening wait script dumped nothing, so the first line is
    // the menu with its choice and the second the finished tower.
    std::istringstream lines(out_.str());
    std::string chosen, built;
    std::getline(lines, chosen);
    std::getline(lines, built);
    const auto first = nlohmann::json::parse(chosen);
    EXPECT_EQ(first["menu"]["open"], true);
    EXPECT_EQ(first["menu"]["point"], point);
    EXPECT_EQ(first["menu"]["buttons"][0]["confirm"], true);
    EXPECT_EQ(first["board"]["shown"], true);

    const auto after = nlohmann::json::parse(built);
    EXPECT_EQ(after["menu"]["open"], false);
    EXPECT_EQ(after["mission"]["gold"], gold - cost);
    ASSERT_EQ(after["towers"].size(), 1u);
    const auto& tower = after["towers"][0];
    EXPECT_EQ(tower["point"], point);
    EXPECT_EQ(tower["id"], 0);
    EXPECT_EQ(tower["level"], 0);
    EXPECT_EQ(tower["branch"], 0);
    EXPECT_EQ(tower["live"], true);
}

// The tower menu's actions and the wave's start, each heard once with its own clip (an upgrade
// starts with a build's knocks).
TEST_F(TowerScriptTest, EachMomentPlaysItsOwnClipOnce) {
    ASSERT_EQ(Run("wait 1.5\n"), 0);
    if (!T::TowerOption::instance) content::BuildTowerMenu();
    const std::string point = PointInView();
    ASSERT_FALSE(point.empty());
    // Enough gold that the price of the build or the upgrade cannot decide the outcome.
    Data::GameData::Instance().SetGold(5000);
    const std::string build = std::to_string(T::TowerOption::instance->timeBuild + 0.2f);
    ASSERT_EQ(Run("tap-name " + point + "\nwait 0.3\ntap-name buildTower1\ntap-name buildTower1\nwait " +
                  build + "\n"),
              0);
    struct Moment {
        std::string script;
        const char* clip;
    };
    // The order matters: the upgrade and the sale both act on the tower built above. The upgrade's
    // script waits out a whole build time so that the sale starts after it.
    const Moment moments[] = {
        {"tap-name " + point + "\nwait 0.3\ntap-name upgrade\ntap-name upgrade\nwait " + build + "\n",
         "build_start"},
        {"tap-name " + point + "\nwait 0.3\ntap-name sell\ntap-name sell\nwait 0.3\n", "tower_sell"},
        {"tap-name buttonStartWave\nwait 0.3\n", "wave_start"},
    };
    for (const Moment& m : moments) {
        engine::Audio::Silent()->ClearHistory();
        ASSERT_EQ(Run(m.script), 0) << m.clip;
        int heard = 0;
        // Other clips may sound during the same script; only those equal to the expected name are
        // counted.
        for (std::string_view h : engine::Audio::Silent()->History())
            heard += h == m.clip;
        EXPECT_EQ(heard, 1) << m.clip;
    }
}

}  // namespace
}  // namespace app
