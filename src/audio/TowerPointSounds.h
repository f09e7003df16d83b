#pragma once
#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Handle.h"

// The build points' sounds: a build or upgrade starting, and finishing.
class TowerPointSounds : public engine::ComponentT<TowerPointSounds> {
public:
    CK_CLASS_NAME(TowerPointSounds);

    engine::Ref<engine::AudioSource> startBuild;
    engine::Ref<engine::AudioSource> finishBuild;

    void PlayStartBuild();
    void PlayFinishBuild();

    void Start() override;
    void RemapReferences(engine::RefRemapper& remap) override;
};
