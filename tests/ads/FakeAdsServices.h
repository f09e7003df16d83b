/*
 * Test doubles for the two ad service interfaces. They count calls, keep the arguments and run
 * callbacks before the call returns, so a test has nothing to wait for. Tests steer them through
 * public fields and read the counters afterwards. The offerwall fake shares its latest placement
 * with the caller, so the test and the code under test look at the same object.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "ads/IAdsService.h"
#include "ads/IOfferwallService.h"

namespace ads_test {

// An ads network that has videos when told to and reports each one as watched to its end.
class FakeAdsService : public IAdsService {
public:
    bool videoReady = true;
    int videosShown = 0;
    int interstitials = 0;
    // Owned copies, since Initialize receives views that need not outlive the call.
    std::string gameId, placement;

    void Initialize(std::string_view id, std::string_view videoPlacement) override {
        gameId = id;
        placement = videoPlacement;
    }
    void ShowInterstitial() override { ++interstitials; }
    bool IsRewardedVideoReady() const override { return videoReady; }
    void ShowRewardedVideo(std::function<void()> watched) override {
        ++videosShown;
        // Calling an empty std::function throws, so a caller that passes none is skipped.
        if (watched) watched();
    }
};

class FakePlacement : public IOfferwallPlacement {
public:
    std::string name;
    int requests = 0;
    int shown = 0;
    bool ready = false;
    std::function<void()> listener;

    void RequestContent() override { ++requests; }
    bool IsContentReady() const override { return ready; }
    void ShowContent() override {
        ++shown;
        // An empty listener means nobody is listening; setting an empty function is how one is
        // removed.
        if (listener) listener();
    }
    void SetContentShownListener(std::function<void()> l) override { listener = std::move(l); }
};

// An offerwall network that connects (or fails) at once and keeps the placements it made.
class FakeOfferwallService : public IOfferwallService {
public:
    bool succeeds = true;
    bool connected = false;
    int connects = 0;
    int placementsMade = 0;
    std::string key;
    std::shared_ptr<FakePlacement> placement;

    void Connect(std::string_view sdkKey, std::function<void()> onSuccess,
                 std::function<void()> onFailure) override {
        ++connects;
        key = sdkKey;
        // Set before the callbacks run, so one that asks IsConnected() gets the new answer.
        connected = succeeds;
        if (succeeds && onSuccess) onSuccess();
        if (!succeeds && onFailure) onFailure();
    }
    bool IsConnected() const override { return connected; }
    std::shared_ptr<IOfferwallPlacement> CreatePlacement(std::string_view name) override {
        ++placementsMade;
        // A second call replaces the placement kept here, while other holders of the earlier one
        // keep it alive.
        placement = std::make_shared<FakePlacement>();
        placement->name = name;
        return placement;
    }
};

}  // namespace ads_test
