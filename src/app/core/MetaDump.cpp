/*
 * Supplies two dump sections: names of the popups now showing, and the player's record with the
 * sound switches. ReferencePlayer reads both when it uses an item, to see whether the item bar is
 * open and whether the stock fell.
 */
#include "app/core/MetaDump.h"

#include <vector>

#include "app/core/StateDump.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "foundation/Config.h"
#include "progress/UserData.h"
#include "screens/ComingSoonPopup.h"
#include "widgets/BasePopup.h"

namespace app {
namespace {

using Json = nlohmann::ordered_json;

Json Popups() {
    Json list = Json::array();
    std::vector<BasePopup*> popups;
    engine::World::Get().FindObjectsOfType(popups);
    for (const BasePopup* p : popups) {
        if (p->IsShow()) list.push_back(p->go().name);
    }
    // Searched separately with its own shown test, so these names follow all the BasePopup ones.
    std::vector<ComingSoonPopup*> soon;
    engine::World::Get().FindObjectsOfType(soon);
    for (const ComingSoonPopup* p : soon) {
        if (p->IsShown()) list.push_back(p->go().name);
    }
    return list;
}

Json Player() {
    const Data::UserData& u = Data::UserData::Instance();
    Json j;
    j["gem"] = u.Gem();
    Json missions = Json::array();
    // States go out as enum numbers, so reordering the enum changes the dump.
    for (Data::MissionState s : u.UserDataMission.Data)
        missions.push_back(static_cast<int>(s));
    j["missions"] = std::move(missions);
    // The order matters: ReferencePlayer takes index 0 as the meteors and index 1 as the freeze.
    j["items"] = u.UserItemData.quantityOfItem;
    j["upgrades"] = u.upgradeData;
    j["sound"] = Config::Instance().isSoundOn;
    j["music"] = Config::Instance().isMusicOn;
    return j;
}

}  // namespace

void RegisterMetaDump() {
    StateDump::Register("popups", Popups);
    StateDump::Register("player", Player);
}

}  // namespace app
