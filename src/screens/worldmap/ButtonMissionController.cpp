/*
 * Draws one mission button from its stored state and answers its tap. Init sets the padlock, stars
 * and won mark, while OnClick either shows the coming-soon notice or hands the mission id to
 * WorldMapManager.
 */
#include "screens/worldmap/ButtonMissionController.h"

#include "audio/UISoundManager.h"
#include "engine/GameObject.h"
#include "engine/RefRemapper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/ApplicationEvent.h"
#include "screens/worldmap/WorldMapManager.h"

namespace WorldMap {

void ButtonMissionController::RemapReferences(engine::RefRemapper& remap) {
    remap(star);
    remap(victory);
    remap(boss);
    remap(padlock);
}

void ButtonMissionController::Init(Data::MissionState state) {
    using Data::MissionState;
    const bool locked = state == MissionState::Lock;
    if (engine::GameObject* p = padlock.Get()) p->SetActive(locked);
    if (locked) {
        if (auto* b = go().GetComponent<engine::ui::Button>()) b->interactable = false;
        if (engine::ui::Image* s = star.Get()) s->SetEnabled(false);
        // The locked state must not reach the lines below, where the state's number picks the star
        // sprite.
        return;
    }
    // The state's number is used as the star count and as the index into spriteStar, so it must
    // lie within 0 to 3.
    const int stars = static_cast<int>(state);
    if (engine::ui::Image* s = star.Get()) {
        s->SetEnabled(true);
        s->sprite = spriteStar[static_cast<size_t>(stars)];
    }
    // A mission not yet won hides its boss marker. A won one leaves the marker as it is, and the
    // won mark appears only where there is no marker.
    if (state == MissionState::Zero) {
        if (engine::GameObject* b = boss.Get()) b->SetActive(false);
    } else if (!boss.Get()) {
        if (engine::ui::Image* v = victory.Get()) v->SetEnabled(true);
    }
}

void ButtonMissionController::OnClick() {
    BaseButton::OnClick();
    UISoundManager::Play(&UISoundManager::PlaySFXUIConfirm);
    // Ids 0 to 9 go on to the battle; 10 and above get the notice instead.
    if (missionId > kLastPlayable) {
        ApplicationEvent::Popup::ShowComingSoon.Invoke();
        return;
    }
    WorldMapManager::Instance()->LoadGameplay(missionId);
}

}  // namespace WorldMap
