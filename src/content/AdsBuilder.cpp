/*
 * Puts together the ads objects in code: the two managers, the video button with its reward badge,
 * and the reward popup. The builders create widgets, attach the behaviour component and hand it
 * the parts it works on. BuildVideoButton's result is meant to be passed on to BuildVideoAdsPopup,
 * so the button comes first.
 */
#include "content/AdsBuilder.h"

#include "ads/AdsManagerGame.h"
#include "ads/AdsSettings.h"
#include "ads/ManagerAdsInGame.h"
#include "content/WidgetKit.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/VideoAdsPopup.h"
#include "screens/VideoButton.h"
#include "widgets/ButtonFrame.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::ui::TextAnchor;

const Color kWhite = Color::White();
const Color kGemBlue = Color::FromRgb(0xaef0ff);

// `sprite` is a base name, not a picture: "UI/ads/button_video" becomes
// "UI/ads/button_video_normal" and "UI/ads/button_video_pressed", so both pictures must exist for
// each button built here.
engine::ui::Button* FramedButton(GameObject* obj, const char* sprite) {
    const std::string base(sprite);
    AddImage(obj, base + "_normal", true);
    auto* button = obj->AddComponent<engine::ui::Button>();
    auto* frame = obj->AddComponent<ButtonFrame>();
    frame->normalSprite = base + "_normal";
    frame->pressedSprite = base + "_pressed";
    return button;
}

}  // namespace

VideoButton* BuildVideoButton(GameObject* parent, Vec2 anchor, Vec2 pos) {
    GameObject* b = Widget("VideoButton", parent, anchor, {0.5f, 0.5f}, pos, {150, 150});
    FramedButton(b, "UI/ads/button_video");
    // What a video pays, on a badge across the button's foot.
    GameObject* badge = Widget("reward", b, {0.5f, 0}, {0, 4}, {140, 52});
    AddImage(badge, "UI/hud_badge");
    AddImage(Widget("gem", badge, {0, 0.5f}, {0.5f, 0.5f}, {30, 0}, {40, 40}), "UI/hud_gem");
    // Laid out by hand from the badge's left edge: the gem is centred at 30 and 40 wide, so it
    // ends at 50; the text runs from 54 to 138 of the badge's 140.
    AddText(Widget("text", badge, {0, 0.5f}, {0, 0.5f}, {54, 0}, {84, 52}), "+30", 34, kGemBlue,
            TextAnchor::MiddleLeft);
    return b->AddComponent<VideoButton>();
}

void MakeAdsManagers() {
    engine::World& world = engine::World::Get();
    world.CreateObject("ManagerAdsInGame")->AddComponent<ManagerAdsInGame>();
    const AdsSettings settings = AdsSettings::Read();
    auto* offerwall = world.CreateObject("AdsManagerGame")->AddComponent<AdsManagerGame>();
    // The keys are set after the component is attached, so code that runs during AddComponent
    // cannot see them yet.
    offerwall->SDKKey = settings.SDKKey;
    offerwall->PlacementOfferWall = settings.PlacementOfferWall;
}

VideoAdsPopup* BuildVideoAdsPopup(GameObject* parent, VideoButton* button) {
    GameObject* root = StretchedWidget("videoAds", parent);
    auto* popup = root->AddComponent<VideoAdsPopup>();
    // The popup component is added before this line because the parked position comes from its own
    // originPos.
    root->GetComponent<engine::ui::RectTransform>()->anchoredPosition = {popup->originPos.x,
                                                                         popup->originPos.y};
    AddImage(StretchedWidget("dim", root), "", true)->color = Color::FromRgb(0x0b1220, 0.6f);

    GameObject* panel = Widget("panel", root, {0.5f, 0.5f}, {0, 0}, {960, 600});
    AddImage(panel, "UI/ads/reward_board", true);
    AddImage(Widget("gems", panel, {0.5f, 1}, {0.5f, 1}, {0, -40}, {260, 200}), "UI/ads/reward_gems");
    popup->content = AddText(Widget("content", panel, {0.5f, 0.5f}, {0, -40}, {860, 80}), "", 50, kWhite);

    GameObject* accept = Widget("ButtonAccept", panel, {0.5f, 0}, {0.5f, 0}, {0, 44}, {380, 130});
    popup->buttonAccept = FramedButton(accept, "UI/ads/button_accept");
    AddImage(Widget("icon", accept, {0, 0.5f}, {0.5f, 0.5f}, {72, 4}, {80, 80}), "UI/upgrade/icon_check");
    // The icon spans 32 to 112 from the button's left edge and the label 124 to 354, inside the
    // width of 380. Widening either one means shifting the other.
    AddText(Widget("label", accept, {0, 0.5f}, {0, 0.5f}, {124, 4}, {230, 130}), "Collect", 46, kWhite);

    // The popup keeps the pointer it was given and does not own the button.
    popup->button = button;
    popup->panel = panel->Ref();
    return popup;
}

}  // namespace content
