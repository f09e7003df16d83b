#pragma once
#include <functional>

// A named placement of the offerwall service: its content is requested, then shown once ready.
class IOfferwallPlacement {
public:
    virtual ~IOfferwallPlacement() = default;

    virtual void RequestContent() = 0;
    virtual bool IsContentReady() const = 0;
    virtual void ShowContent() = 0;
    // Raised when the content has been shown; one listener, replaced or cleared with an empty one.
    virtual void SetContentShownListener(std::function<void()> listener) = 0;
};
