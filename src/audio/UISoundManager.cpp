/*
 * Holds one source for each interface sound and plays it on request. Callers go through the static
 * Play, which finds the live manager and runs the chosen operation on it, so they need no
 * reference of their own.
 */
#include "audio/UISoundManager.h"

#include "engine/RefRemapper.h"

namespace {
// An unset or dead reference is silent, so a manager with only some sources filled in still works.
void PlayFromStart(const engine::Ref<engine::AudioSource>& source) {
    if (engine::AudioSource* s = source.Get()) s->Play();
}
}  // namespace

void UISoundManager::Awake() {
    // Made at boot, before any scene: every scene's buttons reach the same sources.
    KeepFirstAcrossScenes(this);
}

void UISoundManager::Play(void (UISoundManager::*sound)()) {
    // The argument is a pointer to a member function: Play(&UISoundManager::PlaySFXUIBuy) runs
    // that operation on the manager found.
    if (UISoundManager* m = Existing()) (m->*sound)();
}

void UISoundManager::RemapReferences(engine::RefRemapper& remap) {
    // Each source is listed by hand, so a new one needs its own line here.
    remap(sfxUIClick);
    remap(sfxUIPopupOpen);
    remap(sfxUIPopupClose);
    remap(sfxUIBack);
    remap(sfxUIBuy);
    remap(sfxUIConfirm);
    remap(sfxUIItemSelect);
    remap(sfxUIVictory);
    remap(sfxUIDefeat);
}

void UISoundManager::PlaySFXUIClick() {
    PlayFromStart(sfxUIClick);
}
void UISoundManager::PlaySFXUIPopupOpen() {
    PlayFromStart(sfxUIPopupOpen);
}
void UISoundManager::PlaySFXUIPopupClose() {
    PlayFromStart(sfxUIPopupClose);
}
void UISoundManager::PlaySFXUIBack() {
    PlayFromStart(sfxUIBack);
}
void UISoundManager::PlaySFXUIBuy() {
    PlayFromStart(sfxUIBuy);
}
void UISoundManager::PlaySFXUIConfirm() {
    PlayFromStart(sfxUIConfirm);
}
void UISoundManager::PlaySFXUIItemSelect() {
    PlayFromStart(sfxUIItemSelect);
}
void UISoundManager::PlaySFXUIVictory() {
    PlayFromStart(sfxUIVictory);
}
void UISoundManager::PlaySFXUIDefeat() {
    PlayFromStart(sfxUIDefeat);
}
