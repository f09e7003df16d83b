#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
class VideoButton;

// Announces the gems of a watched rewarded video and credits them when the player confirms.
// Parked out of view at `originPos` until a video has been watched.
class VideoAdsPopup : public engine::ComponentT<VideoAdsPopup> {
public:
    CK_CLASS_NAME(VideoAdsPopup);
    static constexpr int kRewardGems = 30;

    engine::Vec3 originPos{0, 2000, 0};
    engine::Ref<engine::ui::Text> content;
    engine::Ref<VideoButton> button;
    engine::Ref<engine::ui::Button> buttonAccept;  // calls OnClickOK
    engine::ObjectRef panel;                       // pops in when shown; this object when unset

    // Binds the accept button; from now on a watched video opens this popup.
    void Start() override;

    void OnVideoAdsClosed();
    // Credits the reward at once, parks the popup and lets the video button check again.
    void OnClickOK();

    bool IsInView() const;

    void RemapReferences(engine::RefRemapper& remap) override;

private:
    void MoveTo(engine::Vec3 position);
    void ListenForVideo();
};
