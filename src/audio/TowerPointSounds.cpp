/*
 * Plays one of two single sources when a build starts or finishes.
 */
#include "audio/TowerPointSounds.h"

#include "engine/RefRemapper.h"
#include "foundation/ApplicationEvent.h"

void TowerPointSounds::Start() {
    using Bundle = ApplicationEvent::TowerPointSound;
    Bundle::StartBuild.AddListener([this] { PlayStartBuild(); }, this);
    Bundle::FinishBuild.AddListener([this] { PlayFinishBuild(); }, this);
}

void TowerPointSounds::PlayStartBuild() {
    // There is no test for a busy source, so Play is called even while the last sound is running;
    // an unset reference is silent.
    if (engine::AudioSource* s = startBuild.Get()) s->Play();
}
void TowerPointSounds::PlayFinishBuild() {
    if (engine::AudioSource* s = finishBuild.Get()) s->Play();
}

void TowerPointSounds::RemapReferences(engine::RefRemapper& remap) {
    remap(startBuild);
    remap(finishBuild);
}
