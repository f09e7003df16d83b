/*
 * Answers for the offerwall when there is no network: failure is reported before Connect returns,
 * the success callback is dropped unused, and placements ignore every request and never become
 * ready.
 */
#include "ads/NullOfferwallService.h"

namespace {

class NullPlacement : public IOfferwallPlacement {
public:
    void RequestContent() override {}
    bool IsContentReady() const override { return false; }
    void ShowContent() override {}
    void SetContentShownListener(std::function<void()>) override {}
};

}  // namespace

void NullOfferwallService::Connect(std::string_view, std::function<void()>, std::function<void()> onFailure) {
    if (onFailure) onFailure();
}

std::shared_ptr<IOfferwallPlacement> NullOfferwallService::CreatePlacement(std::string_view) {
    return std::make_shared<NullPlacement>();
}
