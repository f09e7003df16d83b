/*
 * Plays interface clips by name through one shared audio source, whose object is made on the first
 * call and kept across scene loads.
 */
#include "screens/gameplay/InterfaceSounds.h"

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/World.h"

namespace Gameplay {
namespace {
engine::ObjectRef player;
}  // namespace

void InterfaceSounds::Click() {
    Play("ui_click");
}
void InterfaceSounds::Confirm() {
    Play("ui_confirm");
}
void InterfaceSounds::Victory() {
    Play("ui_victory");
}
void InterfaceSounds::Defeat() {
    Play("ui_defeat");
}
void InterfaceSounds::Buy() {
    Play("ui_buy");
}

void InterfaceSounds::Play(std::string_view clip) {
    engine::GameObject* obj = player.Get();
    // Covers both the first call and a player destroyed since: a new object is built and
    // remembered, so the lookup below finds its audio source.
    if (!obj || obj->IsDestroyed()) {
        engine::World& w = engine::World::Get();
        obj = w.CreateObject("InterfaceSounds");
        obj->AddComponent<engine::AudioSource>();
        w.DontDestroyOnLoad(obj);
        player = obj->Ref();
    }
    obj->GetComponent<engine::AudioSource>()->PlayOneShot(clip);
}

}  // namespace Gameplay
