/*
 * Makes one root object and, under it, a child object per clip with its own audio source in the
 * sound-effects group, then stores those sources in the fields of the sound manager on the root.
 */
#include "content/InterfaceSounds.h"

#include "audio/UISoundManager.h"
#include "engine/Audio.h"
#include "engine/World.h"

namespace content {

UISoundManager* MakeUISoundManager() {
    engine::GameObject* root = engine::World::Get().CreateObject("UISoundManager");
    // The clip's name serves twice, as the child object's name and as the sound.
    auto source = [root](const char* clip) {
        engine::GameObject* o = engine::World::Get().CreateObject(clip, root);
        auto* s = o->AddComponent<engine::AudioSource>();
        s->clip = clip;
        s->group = engine::MixerGroup::SoundEffects;
        return s;
    };
    auto* m = root->AddComponent<UISoundManager>();
    m->sfxUIClick = source("ui_click");
    m->sfxUIPopupOpen = source("ui_popup_open");
    m->sfxUIPopupClose = source("ui_popup_close");
    m->sfxUIBack = source("ui_back");
    m->sfxUIBuy = source("ui_buy");
    m->sfxUIConfirm = source("ui_confirm");
    m->sfxUIItemSelect = source("ui_item_select");
    m->sfxUIVictory = source("ui_victory");
    m->sfxUIDefeat = source("ui_defeat");
    return m;
}

}  // namespace content
