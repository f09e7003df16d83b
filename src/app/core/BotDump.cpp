/*
 * Lists the bots on the field by scanning the world for BaseBullet objects and sorting them into
 * kinds by their dynamic type. Each entry gets a kind and a state word, taken from the bot's own
 * methods, its AI state or its layer, and then a position and a live flag filled in the same way
 * for every kind. The builder is stateless and registered with StateDump under "bots".
 */
#include "app/core/BotDump.h"

#include <vector>

#include "app/core/StateDump.h"
#include "battle/GameplayManager.h"
#include "effects/BaseBullet.h"
#include "effects/Driller.h"
#include "effects/Mine.h"
#include "effects/PullBot.h"
#include "effects/SentinelBot.h"
#include "effects/SpikeTrap.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace app {
namespace {

using Json = nlohmann::ordered_json;
namespace B = Unit::Bullet;

const char* SentinelState(B::SentinelBot::AI_STATE s) {
    switch (s) {
        case B::SentinelBot::AI_STATE::NONE:
            return "NONE";
        case B::SentinelBot::AI_STATE::IDLE:
            return "IDLE";
        case B::SentinelBot::AI_STATE::WALK_AROUND:
            return "WALK_AROUND";
        case B::SentinelBot::AI_STATE::RALLY:
            return "RALLY";
        case B::SentinelBot::AI_STATE::CHASE:
            return "CHASE";
    }
    // Reached by a value that matches no case above, so the caller still gets a valid string to
    // put in the JSON.
    return "NONE";
}

Json Bots() {
    if (!Gameplay::GameplayManager::Existing()) return {};
    std::vector<B::BaseBullet*> all;
    engine::World::Get().FindObjectsOfType(all);
    Json list = Json::array();
    for (const B::BaseBullet* b : all) {
        Json j;
        j["id"] = b->id;
        // The first cast that succeeds decides the kind, so a class deriving from one tested
        // earlier would be reported as that earlier kind.
        if (const auto* mine = dynamic_cast<const B::Mine*>(b)) {
            j["kind"] = "mine";
            j["state"] = mine->HasGoneOff() ? "blasting" : "waiting";
        } else if (dynamic_cast<const B::Driller*>(b)) {
            j["kind"] = "driller";
            j["state"] = "flying";
        } else if (const auto* trap = dynamic_cast<const B::SpikeTrap*>(b)) {
            j["kind"] = "spikeTrap";
            j["state"] = trap->IsSprung() ? "sprung" : "armed";
        } else if (const auto* sentinel = dynamic_cast<const B::SentinelBot*>(b)) {
            j["kind"] = "sentinel";
            j["state"] = SentinelState(sentinel->myState);
        } else if (dynamic_cast<const B::PullBot*>(b)) {
            j["kind"] = "pullBot";
            // This state comes from the same layer test as "live" below: "set" goes with true and
            // "flying" with false.
            j["state"] = b->go().layer() == B::BaseBullet::kLiveLayer ? "set" : "flying";
        } else {
            // Other bullets share the base class; skipping here drops the half-filled entry before
            // it is added.
            continue;
        }
        const engine::Vec3 p = b->go().Position();
        j["x"] = p.x;
        j["y"] = p.y;
        j["live"] = b->go().layer() == B::BaseBullet::kLiveLayer;
        list.push_back(std::move(j));
    }
    return list;
}

}  // namespace

void RegisterBotDump() {
    StateDump::Register("bots", Bots);
}

}  // namespace app
