/*
 * Declares a component with a separate source list for each kind of death, so a burst of one kind
 * cannot use up the voices of another.
 */
#pragma once
#include <vector>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Handle.h"

// The battle's death sounds, one set of voices for each enemy size.
class EnemySoundManager : public engine::ComponentT<EnemySoundManager> {
public:
    CK_CLASS_NAME(EnemySoundManager);

    // The number of sources in a list limits how many of its sounds can overlap.
    std::vector<engine::Ref<engine::AudioSource>> smallDead;
    std::vector<engine::Ref<engine::AudioSource>> normalDead;
    std::vector<engine::Ref<engine::AudioSource>> largeDead;
    std::vector<engine::Ref<engine::AudioSource>> bossDead;

    void PlaySmallDead();
    void PlayNormalDead();
    void PlayLargeDead();
    void PlayBossDead();

    void Start() override;
    void RemapReferences(engine::RefRemapper& remap) override;
};
