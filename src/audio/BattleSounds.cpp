/*
 * Connects each battle sound event to its own list of sources through VoicePool, so a busy list is
 * silent without affecting the others. The lists are read when an event fires, so they may be
 * filled after Start.
 */
#include "audio/BattleSounds.h"

#include "audio/VoicePool.h"
#include "engine/RefRemapper.h"
#include "foundation/ApplicationEvent.h"

void BattleSounds::Start() {
    using Bundle = ApplicationEvent::BattleSound;
    Bundle::Arrive.AddListener([this] { VoicePool::PlayFirstFree(arrive); }, this);
    Bundle::WaveStart.AddListener([this] { VoicePool::PlayFirstFree(waveStart); }, this);
    Bundle::Gold.AddListener([this] { VoicePool::PlayFirstFree(gold); }, this);
    Bundle::Gems.AddListener([this] { VoicePool::PlayFirstFree(gems); }, this);
    Bundle::Sell.AddListener([this] { VoicePool::PlayFirstFree(sell); }, this);
    Bundle::Upgrade.AddListener([this] { VoicePool::PlayFirstFree(upgrade); }, this);
}

void BattleSounds::RemapReferences(engine::RefRemapper& remap) {
    // A new list must be added here too, or its references never reach the remapper.
    for (auto* list : {&arrive, &waveStart, &gold, &gems, &sell, &upgrade}) {
        for (auto& s : *list)
            remap(s);
    }
}
