#pragma once
#include <random>
#include <vector>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Handle.h"

// The projectiles' launch sounds. Arrows are many and alike, so an arrow takes a voice at random
// (a volley sounds varied and thins out when busy); the others take the first free voice.
class BulletSound : public engine::ComponentT<BulletSound> {
public:
    CK_CLASS_NAME(BulletSound);

    std::vector<engine::Ref<engine::AudioSource>> arrow;
    std::vector<engine::Ref<engine::AudioSource>> bomb;
    std::vector<engine::Ref<engine::AudioSource>> stun;
    std::vector<engine::Ref<engine::AudioSource>> mage;

    void PlayArrow();
    void PlayStun();
    void PlayBomb();
    void PlayMage();

    void Start() override;
    void RemapReferences(engine::RefRemapper& remap) override;

private:
    // Its own generator: which voice sounds must never move the battle's random numbers.
    std::minstd_rand random_{1};
};
