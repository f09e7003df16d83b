/*
 * Plays a launch sound for each projectile event. Arrows go through a random pick and the rest
 * through the first free source; either way a request may end in silence.
 */
#include "audio/BulletSound.h"

#include "audio/VoicePool.h"
#include "engine/RefRemapper.h"
#include "foundation/ApplicationEvent.h"

void BulletSound::Start() {
    using Bundle = ApplicationEvent::BulletSound;
    Bundle::Arrow.AddListener([this] { PlayArrow(); }, this);
    Bundle::Bomb.AddListener([this] { PlayBomb(); }, this);
    Bundle::Stun.AddListener([this] { PlayStun(); }, this);
    Bundle::Mage.AddListener([this] { PlayMage(); }, this);
}

void BulletSound::PlayArrow() {
    // random_ is passed by reference and moves on with each pick; its fixed seed makes the picks
    // repeat from run to run.
    VoicePool::PlayRandom(arrow, random_);
}
void BulletSound::PlayStun() {
    VoicePool::PlayFirstFree(stun);
}
void BulletSound::PlayBomb() {
    VoicePool::PlayFirstFree(bomb);
}
void BulletSound::PlayMage() {
    VoicePool::PlayFirstFree(mage);
}

void BulletSound::RemapReferences(engine::RefRemapper& remap) {
    for (auto* list : {&arrow, &bomb, &stun, &mage}) {
        for (auto& s : *list)
            remap(s);
    }
}
