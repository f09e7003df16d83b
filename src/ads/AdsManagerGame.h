#pragma once
#include <memory>
#include <string>

#include "ads/IOfferwallPlacement.h"
#include "ads/IOfferwallService.h"
#include "engine/Component.h"
#include "foundation/SceneInstance.h"

// Connects to the offerwall network and shows its offerwall on request. One lives for the whole
// run and makes its placement once.
class AdsManagerGame : public engine::ComponentT<AdsManagerGame> {
public:
    CK_CLASS_NAME(AdsManagerGame);

    std::string SDKKey;              // the network's key (a setting)
    std::string PlacementOfferWall;  // the placement's name (a setting)

    AdsManagerGame();
    AdsManagerGame(const AdsManagerGame& other) = default;

    // The live manager, or null.
    static AdsManagerGame* Instance();
    // The live manager's placement, or null before it has connected.
    static IOfferwallPlacement* Placement();

    // Another network (tests give a double here); before the manager starts.
    void UseService(std::shared_ptr<IOfferwallService> network);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Asks the network to connect.
    void Start() override;

    // Shows the offerwall when its content is ready, else asks for it; connects first if needed.
    void ShowOfferWall();
    // The offerwall of a second network, which the game does not use.
    void ShowOtherOfferWall() {}
    void Connect();

private:
    void OnConnected();
    void OnConnectFailed();
    void Listen(bool on);

    std::shared_ptr<IOfferwallService> service;
    std::shared_ptr<IOfferwallPlacement> p;  // made on the first connection, kept from then on
    static constexpr SceneInstance<AdsManagerGame> live{};
};
