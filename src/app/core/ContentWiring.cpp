/*
 * Hands the content library to the game loop as a set of callbacks, registers the dump sections
 * and gives the script runner its mission setter and widget locator. The callbacks run later, when
 * Game::Boot calls them, so installing must come before booting.
 */
#include "app/core/ContentWiring.h"

#include "app/core/AudioDump.h"
#include "app/core/BattleDump.h"
#include "app/core/BotDump.h"
#include "app/core/ContentCheck.h"
#include "app/core/EffectDump.h"
#include "app/core/Game.h"
#include "app/core/MenuDump.h"
#include "app/core/MetaDump.h"
#include "app/core/ScriptRunner.h"
#include "content/Content.h"
#include "data/TableReadStatus.h"
#include "engine/ui/WidgetFinder.h"

#include <ostream>

namespace app {

void InstallContent() {
    // The callbacks are matched by position, so their order here has to follow the fields of
    // Game::Content.
    Game::SetContent({
        [] { content::RegisterAll(); },
        [](const Options&) { content::Boot(); },
        [](const Options& o) { return o.mission ? std::string("Gameplay") : content::FirstScene(); },
        [](const Options& o) {
            // The option counts missions from 1 and map ids count from 0: mission 3 prepares map
            // 2.
            if (o.mission) content::PrepareMission(*o.mission - 1);
        },
        [] { return Data::TableReadStatus::Instance().Failure().value_or(std::string()); },
    });
    RegisterBattleDump();
    RegisterMenuDump();
    RegisterBotDump();
    RegisterMetaDump();
    RegisterAudioDump();
    RegisterEffectDump();
    ScriptRunner::SetMissionSetter([](int mapId) { content::PrepareMission(mapId); });
    ScriptRunner::SetLocator([](std::string_view name) -> std::optional<engine::Vec2> {
        if (auto w = engine::ui::FindWidgetByName(name)) return w->screenCenter;
        return std::nullopt;
    });
}

}  // namespace app

namespace app {

int CheckContent(std::ostream& out) {
    content::RegisterAll();
    return RunContentCheck(out);
}

}  // namespace app
