#pragma once
#include <vector>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Handle.h"

// The battle's moments that belong to no unit: an arrival at the keep, a wave's horn, a kill's
// reward, and the tower menu's sell and upgrade. Each has its own voices, first free.
class BattleSounds : public engine::ComponentT<BattleSounds> {
public:
    CK_CLASS_NAME(BattleSounds);

    std::vector<engine::Ref<engine::AudioSource>> arrive;
    std::vector<engine::Ref<engine::AudioSource>> waveStart;
    std::vector<engine::Ref<engine::AudioSource>> gold;
    std::vector<engine::Ref<engine::AudioSource>> gems;
    std::vector<engine::Ref<engine::AudioSource>> sell;
    std::vector<engine::Ref<engine::AudioSource>> upgrade;

    void Start() override;
    void RemapReferences(engine::RefRemapper& remap) override;
};
