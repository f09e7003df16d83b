/*
 * Runs one game in isolation: makes a temporary data folder, points the engine at it, clears
 * process-wide state, boots a game and then drives it with scripts. The constructor clears before
 * it boots and builds the runner last; the destructor drops runner and game before clearing the
 * same state again and deleting the folder. That state is shared by the whole process, so two
 * sessions must not be alive at once.
 */
#include "app/core/HeadlessSession.h"

#include <stdlib.h>

#include <filesystem>
#include <vector>

#include "app/core/ContentWiring.h"
#include "app/core/StateDump.h"
#include "data/GameData.h"
#include "engine/DataFolder.h"
#include "engine/Input.h"
#include "engine/PreferenceStore.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "foundation/Config.h"
#include "progress/UserData.h"

namespace app {
namespace fs = std::filesystem;

namespace {
void ForgetProcessState() {
    Data::UserData::ResetInstance();
    Data::GameData::ResetInstance();
    Config::ResetInstance();
}

std::string MakeDataDir() {
    std::string templ = (fs::temp_directory_path() / "ck-balance-XXXXXX").string();
    std::vector<char> name(templ.begin(), templ.end());
    name.push_back('\0');
    // mkdtemp writes the chosen name over the X's, which is why it gets a writable,
    // null-terminated copy.
    if (::mkdtemp(name.data()) == nullptr) return {};
    return name.data();
}
}  // namespace

HeadlessSession::HeadlessSession(uint64_t seed, int mission) : dataDir_(MakeDataDir()) {
    if (dataDir_.empty()) return;
    engine::DataFolder::SetOverride(dataDir_);
    engine::PreferenceStore::ResetForTests();
    ForgetProcessState();
    engine::World::Reset();
    engine::Templates::ForgetBuilt();
    engine::Input::Reset();
    InstallContent();
    Options o;
    o.headless = true;
    o.seed = seed;
    o.mission = mission;
    game_ = std::make_unique<Game>(platform_, o);
    booted_ = game_->Boot();
    // Built even when Boot returned false, so callers check Booted() first.
    runner_ = std::make_unique<ScriptRunner>(
        platform_, [this] { game_->Tick(); }, out_);
}

HeadlessSession::~HeadlessSession() {
    // The runner goes first because its tick callback uses game_.
    runner_.reset();
    game_.reset();
    engine::World::Reset();
    engine::Templates::ForgetBuilt();
    ForgetProcessState();
    if (dataDir_.empty()) return;
    engine::PreferenceStore::ResetForTests();
    engine::DataFolder::SetOverride({});
    std::error_code ec;
    fs::remove_all(dataDir_, ec);
}

bool HeadlessSession::Run(const std::string& script) {
    // Without a data folder there is no runner, and this returns false.
    return runner_ && runner_->Run(ParseScript(script)) == 0;
}

nlohmann::ordered_json HeadlessSession::Look() {
    return StateDump::Build();
}

}  // namespace app
