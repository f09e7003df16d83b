/*
 * Shows the ribbon while the current wave is negative and hides it from wave 0 on, switching it
 * only when its state differs.
 */
#include "screens/gameplay/MissionBanner.h"

#include "data/GameData.h"
#include "engine/GameObject.h"
#include "engine/RefRemapper.h"

namespace Gameplay {

void MissionBanner::Update() {
    engine::GameObject* r = ribbon.Get();
    if (!r) return;
    const bool show = Data::GameData::Instance().CurrentWave < 0;
    if (r->activeSelf() != show) r->SetActive(show);
}

void MissionBanner::RemapReferences(engine::RefRemapper& remap) {
    remap(ribbon);
}

}  // namespace Gameplay
