#pragma once
#include <functional>
#include <memory>
#include <string_view>

#include "ads/IOfferwallPlacement.h"

// The offerwall network behind AdsManagerGame. Answers arrive on the main thread.
class IOfferwallService {
public:
    virtual ~IOfferwallService() = default;

    // Asks to connect with the network's key; one of the two answers follows.
    virtual void Connect(std::string_view sdkKey, std::function<void()> onSuccess,
                         std::function<void()> onFailure) = 0;
    virtual bool IsConnected() const = 0;
    virtual std::shared_ptr<IOfferwallPlacement> CreatePlacement(std::string_view name) = 0;
};
