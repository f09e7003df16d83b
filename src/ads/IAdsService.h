#pragma once
#include <functional>
#include <string_view>

// An ads network behind ManagerAdsInGame: interstitials and rewarded videos. Completions are
// reported on the main thread.
class IAdsService {
public:
    virtual ~IAdsService() = default;

    // Connects with the application key; the rewarded videos come from `videoPlacement`.
    virtual void Initialize(std::string_view gameId, std::string_view videoPlacement) = 0;
    virtual void ShowInterstitial() = 0;
    virtual bool IsRewardedVideoReady() const = 0;
    // Plays a rewarded video and calls `watched` once it has been watched to its end (never when
    // it was skipped or failed).
    virtual void ShowRewardedVideo(std::function<void()> watched) = 0;
};
