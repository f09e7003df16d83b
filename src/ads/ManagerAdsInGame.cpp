#include "ads/ManagerAdsInGame.h"

#include "engine/GameObject.h"
#include "engine/World.h"

void ManagerAdsInGame::Awake() {
    if (ManagerAdsInGame* live = controls.Get(); live && live != this && !live->go().IsDestroyed()) {
        // Outside a tick destruction is immediate and would pull the object from under the hooks
        // waking it; inactive, the copy is inert and goes with its scene.
        if (engine::World::Get().InTick()) {
            engine::Destroy(gameObject());
        } else {
            go().SetActive(false);
        }
        return;
    }
    controls.object = ObjectHandle();
    engine::World::Get().DontDestroyOnLoad(gameObject());
}

void ManagerAdsInGame::OnDestroy() {
    if (controls.Get() == this) controls.object = {};
}

ManagerAdsInGame* ManagerAdsInGame::Controls::Get() const {
    engine::GameObject* obj = object.Get();
    return obj && !obj->IsDestroyed() ? obj->GetComponent<ManagerAdsInGame>() : nullptr;
}
