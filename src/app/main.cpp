/*
 * Takes the program from its arguments to a running game, or to one of the modes that answer and
 * exit. Help and version return before the engine is set up, and the content check and balance
 * report before a platform is made. Status 2 means a bad command line and 1 a failed start;
 * otherwise the chosen mode supplies its own result.
 */
#include <SDL.h>

#include <iostream>
#include <memory>

#include "app/SdlPlatform.h"
#include "app/core/BalanceReport.h"
#include "app/core/ContentWiring.h"
#include "app/core/Game.h"
#include "app/core/Options.h"
#include "app/core/Platform.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Resources.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::ParseOptions(args);
    if (!parsed.error.empty()) {
        std::cerr << "cloudkeep: " << parsed.error << "\n";
        return 2;
    }
    app::Options& o = parsed.options;
    // An error here wins over a request for help or the version.
    if (std::string error = app::CheckOptionPaths(o); !error.empty()) {
        std::cerr << "cloudkeep: " << error << "\n";
        return 2;
    }
    if (o.help) {
        std::cout << app::HelpText();
        return 0;
    }
    if (o.version) {
        std::cout << "cloudkeep " << CK_VERSION << "\n";
        return 0;
    }
    engine::Log::SetQuiet(o.quiet);
    engine::Resources::InitFromExecutable(argc > 0 ? argv[0] : nullptr);
    // Both folders are set before InstallContent, so whatever is read from there on can come from
    // them.
    if (!o.assetsDir.empty()) engine::Resources::SetOverlay(o.assetsDir);
    if (!o.dataDir.empty()) engine::DataFolder::SetOverride(o.dataDir);
    app::InstallContent();
    // The content check reads everything through the real readers and needs no window.
    if (o.checkContent) return app::CheckContent(std::cout);
    if (!o.balanceReport.empty())
        return app::WriteBalanceReport(o.balanceReport, o.seeds, o.mission, std::cout);

    std::unique_ptr<app::Platform> platform;
    if (o.headless) {
        platform = std::make_unique<app::HeadlessPlatform>();
    } else {
        auto sdl = std::make_unique<app::SdlPlatform>();
        // On failure the unique_ptr destroys the platform on return.
        if (!sdl->Open(o)) return 1;
        platform = std::move(sdl);
    }
    // Game is given a reference to the platform, so it is declared later and destroyed first.
    app::Game game(*platform, o);
    if (!game.Boot()) return 1;
    return game.Run(std::cout);
}
