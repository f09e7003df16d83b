#include "screens/VideoAdsPopup.h"

#include "ads/ManagerAdsInGame.h"
#include "engine/GameObject.h"
#include "engine/MotionSystem.h"
#include "engine/RefRemapper.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progress/UserData.h"
#include "screens/VideoButton.h"

namespace {
constexpr float kPopSeconds = 0.25f;
constexpr float kPopFrom = 0.6f;
}  // namespace

void VideoAdsPopup::Start() {
    // Bound here rather than when created: a popup made outside a scene build wakes before its
    // button is given.
    if (engine::ui::Button* b = buttonAccept.Get()) b->onClick.AddListener([this] { OnClickOK(); }, this);
    ListenForVideo();
}

void VideoAdsPopup::ListenForVideo() {
    ManagerAdsInGame* ads = ManagerAdsInGame::controls.Get();
    if (!ads) return;
    // The manager outlives this scene: the call goes through a handle that reads as null then.
    engine::Ref<VideoAdsPopup> self(this);
    ads->finishAds = [self] {
        if (VideoAdsPopup* popup = self.Get()) popup->OnVideoAdsClosed();
    };
}

void VideoAdsPopup::OnVideoAdsClosed() {
    MoveTo({0, 0, 0});
    if (engine::ui::Text* t = content.Get()) t->text = "You have rewarded 30 gems";
    engine::GameObject* p = panel.Get();
    if (!p) p = gameObject();
    engine::Motions().Kill(p);
    p->localScale = {kPopFrom, kPopFrom, 1};
    engine::Motions().Scale(p, 1.0f, kPopSeconds).SetEase(engine::EaseType::OutBack).SetRealTime();
}

void VideoAdsPopup::OnClickOK() {
    Data::UserData& user = Data::UserData::Instance();
    user.AddGems(kRewardGems);
    ListenForVideo();
    MoveTo(originPos);
    if (VideoButton* b = button.Get()) b->Check();
}

bool VideoAdsPopup::IsInView() const {
    if (const auto* rt = go().GetComponent<engine::ui::RectTransform>()) {
        return rt->anchoredPosition.x == 0 && rt->anchoredPosition.y == 0;
    }
    return go().localPosition == engine::Vec3{0, 0, 0};
}

void VideoAdsPopup::MoveTo(engine::Vec3 position) {
    // A widget is placed by its rectangle; anything else by its transform.
    if (auto* rt = go().GetComponent<engine::ui::RectTransform>()) {
        rt->anchoredPosition = {position.x, position.y};
    } else {
        go().localPosition = position;
    }
}

void VideoAdsPopup::RemapReferences(engine::RefRemapper& remap) {
    remap(content);
    remap(button);
    remap(buttonAccept);
    remap(panel);
}
