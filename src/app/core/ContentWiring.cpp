#include "app/core/ContentWiring.h"

#include "app/core/Game.h"
#include "app/core/ScriptRunner.h"
#include "content/Content.h"

namespace app {

void InstallContent() {
    Game::SetContent({
        [] { content::RegisterAll(); },
        [](const Options&) { content::Boot(); },
        [](const Options& o) { return o.mission ? std::string("Gameplay") : content::FirstScene(); },
        [](const Options& o) {
            if (o.mission) content::PrepareMission(*o.mission - 1);
        },
    });
    ScriptRunner::SetMissionSetter([](int mapId) { content::PrepareMission(mapId); });
}

}  // namespace app
