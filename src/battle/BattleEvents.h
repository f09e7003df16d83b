#pragma once
#include "engine/Event.h"
#include "engine/World.h"

namespace Gameplay {

// What the battle tells the pieces above it (the curtain, the item bar), which listen. One bundle
// per world, so a fresh world starts with no listeners; a listener added with an owner component
// goes with that component.
class BattleEvents : public engine::WorldSystem {
public:
    explicit BattleEvents(engine::World& /*world*/) {}
    static BattleEvents& Get() { return engine::World::Get().System<BattleEvents>(); }

    // The field is ready to be seen: the warm-up has filled the pools, or a restart or the next
    // mission has cleared the field. The curtain opens.
    engine::Event fieldReady;
    // The player's item stock or the mission's item locks may have changed (the battle starts,
    // restarts, a purchase in the shop): the item bar reloads.
    engine::Event itemsChanged;

    // For the HUD, which shows what the battle manager holds:
    // the mission was read: its name, wave, health and gold (the first step of the manager's
    // mission-data-done listener, before the reset and the main-tower tables);
    engine::Event missionShown;
    // the start-wave button shows or hides (GameplayManager::IsStartButtonShown);
    engine::Event startButtonChanged;
    // the mission is won (GameplayManager::StarRate) or lost: the end board;
    engine::Event victory;
    engine::Event defeat;
    // a restart or the next mission begins: popups and board close, the start button returns.
    engine::Event attemptReset;
};

}  // namespace Gameplay
