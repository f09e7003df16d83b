#include "ads/AdsManagerGame.h"

#include <utility>

#include "ads/NullOfferwallService.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace {

// Answers from the network go through the manager's handle, so a manager that is gone hears none.
template <void (AdsManagerGame::*Fn)()>
std::function<void()> Later(engine::ObjectRef self) {
    return [self] {
        engine::GameObject* obj = self.Get();
        if (AdsManagerGame* m = obj ? obj->GetComponent<AdsManagerGame>() : nullptr) (m->*Fn)();
    };
}

}  // namespace

AdsManagerGame::AdsManagerGame() : service(std::make_shared<NullOfferwallService>()) {}

AdsManagerGame* AdsManagerGame::Instance() {
    AdsManagerGame* m = live.Get();
    return m && !m->go().IsDestroyed() ? m : nullptr;
}

IOfferwallPlacement* AdsManagerGame::Placement() {
    AdsManagerGame* m = Instance();
    return m ? m->p.get() : nullptr;
}

void AdsManagerGame::UseService(std::shared_ptr<IOfferwallService> network) {
    service = network ? std::move(network) : std::make_shared<NullOfferwallService>();
}

void AdsManagerGame::Awake() {
    if (AdsManagerGame* live = Instance(); live && live != this) {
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
}

void AdsManagerGame::OnEnable() {
    Listen(true);
}

void AdsManagerGame::OnDisable() {
    Listen(false);
}

void AdsManagerGame::OnDestroy() {
    live.ResetIf(this);
}

void AdsManagerGame::Listen(bool on) {
    if (Instance() != this || !p) return;
    // Nothing to do when the offerwall has been seen; the network credits the player itself.
    p->SetContentShownListener(on ? std::function<void()>([] {}) : std::function<void()>());
}

void AdsManagerGame::Start() {
    Connect();
}

void AdsManagerGame::OnConnected() {
    if (!p) p = service->CreatePlacement(PlacementOfferWall);
    if (isActiveAndEnabled()) Listen(true);
    p->RequestContent();
}

void AdsManagerGame::OnConnectFailed() {
    engine::Log::Info("AdsManagerGame: the offerwall connection failed");
}

void AdsManagerGame::ShowOfferWall() {
    if (!service->IsConnected()) {
        Connect();
        return;
    }
    if (!p) p = service->CreatePlacement(PlacementOfferWall);
    if (p->IsContentReady()) {
        p->ShowContent();
    } else {
        p->RequestContent();
    }
}

void AdsManagerGame::Connect() {
    if (service->IsConnected()) return;
    service->Connect(SDKKey, Later<&AdsManagerGame::OnConnected>(ObjectHandle()),
                     Later<&AdsManagerGame::OnConnectFailed>(ObjectHandle()));
}
