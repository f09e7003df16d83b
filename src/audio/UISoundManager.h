#pragma once
#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "foundation/SceneSingleton.h"

// The interface sounds, one source each, played by name of the event rather than through the
// event bundles: buttons and popups call it directly. The first one made lives for the whole run;
// a copy a scene brings along removes itself.
class UISoundManager : public engine::ComponentT<UISoundManager>, public SceneSingleton<UISoundManager> {
public:
    CK_CLASS_NAME(UISoundManager);

    engine::Ref<engine::AudioSource> sfxUIClick;
    engine::Ref<engine::AudioSource> sfxUIPopupOpen;
    engine::Ref<engine::AudioSource> sfxUIPopupClose;
    engine::Ref<engine::AudioSource> sfxUIBack;
    engine::Ref<engine::AudioSource> sfxUIBuy;
    engine::Ref<engine::AudioSource> sfxUIConfirm;
    engine::Ref<engine::AudioSource> sfxUIItemSelect;
    engine::Ref<engine::AudioSource> sfxUIVictory;
    engine::Ref<engine::AudioSource> sfxUIDefeat;

    // Each plays its one source from the start.
    void PlaySFXUIClick();
    void PlaySFXUIPopupOpen();
    void PlaySFXUIPopupClose();
    void PlaySFXUIBack();
    void PlaySFXUIBuy();
    void PlaySFXUIConfirm();
    void PlaySFXUIItemSelect();
    void PlaySFXUIVictory();
    void PlaySFXUIDefeat();

    // Calls one of the play operations on the live manager; nothing when there is none (a test
    // scene without the boot objects).
    static void Play(void (UISoundManager::*sound)());

    void Awake() override;
    void RemapReferences(engine::RefRemapper& remap) override;
};
