#include "ads/ManagerAdsInGame.h"

#include <utility>

#include "ads/AdsSettings.h"
#include "ads/NullAdsService.h"
#include "engine/GameObject.h"
#include "engine/World.h"

ManagerAdsInGame::ManagerAdsInGame() : service(std::make_shared<NullAdsService>()) {}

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
    live.Set(this);
    engine::World::Get().DontDestroyOnLoad(gameObject());
    const AdsSettings settings = AdsSettings::Read();
    gameID = settings.gameID;
    zone1 = settings.zone1;
    service->Initialize(gameID, zone1);
}

void ManagerAdsInGame::OnDestroy() {
    live.ResetIf(this);
}

void ManagerAdsInGame::UseService(std::shared_ptr<IAdsService> network) {
    service = network ? std::move(network) : std::make_shared<NullAdsService>();
    service->Initialize(gameID, zone1);
}

void ManagerAdsInGame::ShowInterstitialAds() {
    service->ShowInterstitial();
}

bool ManagerAdsInGame::IsHaveVideoAds() const {
    return service->IsRewardedVideoReady();
}

void ManagerAdsInGame::ShowVideoAds() {
    // The network answers later; by then this manager may be gone.
    engine::ObjectRef self = ObjectHandle();
    service->ShowRewardedVideo([self] {
        engine::GameObject* obj = self.Get();
        ManagerAdsInGame* manager = obj ? obj->GetComponent<ManagerAdsInGame>() : nullptr;
        if (manager && manager->finishAds) manager->finishAds();
    });
}

ManagerAdsInGame* ManagerAdsInGame::Controls::Get() const {
    ManagerAdsInGame* m = live.Get();
    return m && !m->go().IsDestroyed() ? m : nullptr;
}
