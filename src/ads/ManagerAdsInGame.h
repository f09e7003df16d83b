#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

// The one place that asks for advertisements. Not connected to an ads service: it shows nothing
// and never has a video, so the video button stays hidden. One lives for the whole run.
class ManagerAdsInGame : public engine::ComponentT<ManagerAdsInGame> {
public:
    CK_CLASS_NAME(ManagerAdsInGame);

    // The live manager, reached through its object so it never dangles: null until one exists.
    struct Controls {
        engine::ObjectRef object;
        ManagerAdsInGame* Get() const;
        ManagerAdsInGame* operator->() const { return Get(); }
        explicit operator bool() const { return Get() != nullptr; }
    };
    static inline Controls controls;

    // Called when a rewarded video has been watched to its end.
    std::function<void()> finishAds;

    // Shows one interstitial if one is ready and returns at once.
    void ShowInterstitialAds() {}
    bool IsHaveVideoAds() const { return false; }
    // Plays a rewarded video, then calls finishAds.
    void ShowVideoAds() {}

    void Awake() override;
    void OnDestroy() override;

private:
    std::string gameID = "1234567";
    std::string zone1 = "rewardedVideo";
};
