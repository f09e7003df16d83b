#pragma once
#include "ads/IOfferwallService.h"

// No offerwall network: every connection fails at once, and its placements never have content.
class NullOfferwallService : public IOfferwallService {
public:
    void Connect(std::string_view sdkKey, std::function<void()> onSuccess,
                 std::function<void()> onFailure) override;
    bool IsConnected() const override { return false; }
    std::shared_ptr<IOfferwallPlacement> CreatePlacement(std::string_view name) override;
};
