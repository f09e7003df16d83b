#pragma once
#include <functional>
#include <memory>
#include <string>

#include "ads/IAdsService.h"
#include "engine/Component.h"
#include "foundation/SceneInstance.h"

// The one place that asks for advertisements. It speaks to an ads network through `service`,
// which is the null network unless one is given: then nothing is shown and no video is ever
// ready, so the video button stays hidden. One lives for the whole run.
class ManagerAdsInGame : public engine::ComponentT<ManagerAdsInGame> {
public:
    CK_CLASS_NAME(ManagerAdsInGame);

    // The live manager, kept by the world and reached through its object so it never dangles:
    // null until one exists.
    struct Controls {
        ManagerAdsInGame* Get() const;
        ManagerAdsInGame* operator->() const { return Get(); }
        explicit operator bool() const { return Get() != nullptr; }
    };
    static constexpr Controls controls{};

    ManagerAdsInGame();
    ManagerAdsInGame(const ManagerAdsInGame& other) = default;

    // Called when a rewarded video has been watched to its end. Whoever sets it from a scene
    // must not let it outlive that scene's objects (the manager outlives every scene).
    std::function<void()> finishAds;

    // Shows one interstitial if one is ready and returns at once.
    void ShowInterstitialAds();
    // A rewarded video can be shown now.
    bool IsHaveVideoAds() const;
    // Plays a rewarded video, then calls finishAds.
    void ShowVideoAds();

    // Connects another network with the manager's keys (tests give a double here).
    void UseService(std::shared_ptr<IAdsService> network);
    IAdsService& Service() const { return *service; }

    // The first manager survives scene loads and reads its keys from the settings; later copies
    // remove themselves.
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<IAdsService> service;
    std::string gameID;  // the network's application key (a setting)
    std::string zone1;   // the rewarded-video placement (a setting)
    static constexpr SceneInstance<ManagerAdsInGame> live{};
};
