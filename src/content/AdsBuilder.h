#pragma once
#include "engine/Math.h"

namespace engine {
class GameObject;
}
class VideoAdsPopup;
class VideoButton;

namespace content {

// The two ads managers that live for the whole run, with their keys from the settings.
void MakeAdsManagers();

// The rewarded-video button, "VideoButton", at `pos` from `anchor` of `parent`; hidden while the
// ads manager has no video.
VideoButton* BuildVideoButton(engine::GameObject* parent, engine::Vec2 anchor, engine::Vec2 pos);
// The reward popup, "videoAds" with "ButtonAccept", stretched over `parent` and parked out of view;
// `button` is checked again after each reward. Build it after the scene's other popups so the
// reward shows above them.
VideoAdsPopup* BuildVideoAdsPopup(engine::GameObject* parent, VideoButton* button);

}  // namespace content
