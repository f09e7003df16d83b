#pragma once
#include "ads/IAdsService.h"

// No ads network: nothing is shown and no video is ever ready, so the video button stays hidden.
class NullAdsService : public IAdsService {
public:
    void Initialize(std::string_view, std::string_view) override {}
    void ShowInterstitial() override {}
    bool IsRewardedVideoReady() const override { return false; }
    void ShowRewardedVideo(std::function<void()>) override {}
};
