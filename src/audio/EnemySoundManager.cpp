/*
 * Routes four death events to four source lists through VoicePool. The play operations sit between
 * event and pool, so a sound can also be asked for directly, without the event.
 */
#include "audio/EnemySoundManager.h"

#include "audio/VoicePool.h"
#include "engine/RefRemapper.h"
#include "foundation/ApplicationEvent.h"

void EnemySoundManager::Start() {
    using Bundle = ApplicationEvent::EnemySound;
    Bundle::SmallDead.AddListener([this] { PlaySmallDead(); }, this);
    Bundle::NormalDead.AddListener([this] { PlayNormalDead(); }, this);
    Bundle::LargeDead.AddListener([this] { PlayLargeDead(); }, this);
    Bundle::BossDead.AddListener([this] { PlayBossDead(); }, this);
}

// Whether a source was found is ignored: with all of them busy, or none in the list, the death is
// silent.
void EnemySoundManager::PlaySmallDead() {
    VoicePool::PlayFirstFree(smallDead);
}
void EnemySoundManager::PlayNormalDead() {
    VoicePool::PlayFirstFree(normalDead);
}
void EnemySoundManager::PlayLargeDead() {
    VoicePool::PlayFirstFree(largeDead);
}
void EnemySoundManager::PlayBossDead() {
    VoicePool::PlayFirstFree(bossDead);
}

void EnemySoundManager::RemapReferences(engine::RefRemapper& remap) {
    // Each source list must appear here for its references to be remapped.
    for (auto* list : {&smallDead, &normalDead, &largeDead, &bossDead}) {
        for (auto& s : *list)
            remap(s);
    }
}
