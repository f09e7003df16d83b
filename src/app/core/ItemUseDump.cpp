/*
 * Builds one JSON object from two independent sources: the selected button on the item bar, and
 * the spawner's live items. Any link from the UI manager down to the item may be missing; the
 * defaults written first then stand, so each key is present whatever exists.
 */
#include "app/core/ItemUseDump.h"

#include "effects/ItemSpawner.h"
#include "engine/GameObject.h"
#include "screens/gameplay/ItemButton.h"
#include "screens/gameplay/MoreItemPopupController.h"
#include "screens/gameplay/UIManager.h"

namespace app {

nlohmann::ordered_json ItemUseDump() {
    using Json = nlohmann::ordered_json;
    Json j;
    j["selected"] = nullptr;
    j["placing"] = false;
    const Gameplay::UIManager* ui = Gameplay::UIManager::Existing();
    const Gameplay::MoreItemPopupController* bar = ui ? ui->moreItem.Get() : nullptr;
    if (const Gameplay::ItemButton* b = bar ? bar->Selected() : nullptr) {
        if (const Unit::Item::BaseItem* item = b->myItem.Get()) j["selected"] = item->id;
        j["placing"] = b->IsTargeting();
    }
    // Starts as an array so that without a spawner `live` is an empty list, not null.
    Json live = Json::array();
    if (auto* pool = Unit::Item::ItemSpawner::Existing()) {
        for (const Unit::Item::BaseItem* item : pool->LiveItems()) {
            const engine::Vec3 p = item->go().Position();
            live.push_back(Json{{"id", item->id}, {"x", p.x}, {"y", p.y}});
        }
    }
    j["live"] = std::move(live);
    return j;
}

}  // namespace app
