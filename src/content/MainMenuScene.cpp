/*
 * Builds the title screen in code and registers the build function under the scene's name. The
 * camera and the menu manager come first, then one canvas that receives the backdrop, the logo,
 * the buttons and the credits popup in that order. Later pieces lie over earlier ones, which puts
 * the popup on top. Each button gets its behaviour from a controller component added to it, and
 * the credits popup is handed to the canvas's UI manager.
 */
#include "content/MainMenuScene.h"

#include "content/MenuWidgets.h"
#include "content/SceneSounds.h"
#include "content/WidgetKit.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Constant.h"
#include "screens/mainmenu/ButtonFacebookController.h"
#include "screens/mainmenu/ButtonInfoController.h"
#include "screens/mainmenu/ButtonRateController.h"
#include "screens/mainmenu/ButtonStartController.h"
#include "screens/mainmenu/ClickBounce.h"
#include "screens/mainmenu/CreditController.h"
#include "screens/mainmenu/Logo.h"
#include "screens/mainmenu/LogoShine.h"
#include "screens/mainmenu/MainMenuManager.h"
#include "screens/mainmenu/UIManager.h"
#include "screens/mainmenu/credit/ButtonBackController.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::World;
using engine::ui::TextAnchor;

constexpr float kMargin = 64;
constexpr float kRound = 140;  // corner buttons, above the 110 px touch minimum
const Color kCream = Color::FromRgb(0xfff4d6);
const Color kInk = Color::FromRgb(0x3a2a12);

// The castle stands 150 above the bottom edge and the cloud bank is 300 tall and made after it, so
// the clouds cover the lowest 150 of the castle.
void BuildBackdrop(GameObject* canvas) {
    AddImage(StretchedWidget("sky", canvas), "mainmenu/sky");
    // The keep on its cloud island stands on the bottom edge whatever the screen's shape.
    AddImage(Widget("castle", canvas, {0.5f, 0}, {0.5f, 0}, {0, 150}, {1000, 695}), "mainmenu/castle");
    // Set up by hand because it needs two different anchors: they span the bottom edge from left
    // to right, so a width of 0 in `sizeDelta` means exactly the canvas's width, while the height
    // stays fixed at 300.
    GameObject* bank = World::Get().CreateObject("cloudBank", canvas);
    auto* rt = bank->AddComponent<engine::ui::RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 0};
    rt->pivot = {0.5f, 0};
    rt->sizeDelta = {0, 300};
    AddImage(bank, "mainmenu/cloud_bank");
}

void BuildLogo(GameObject* canvas) {
    GameObject* logo = Widget("Logo", canvas, {0.5f, 1}, {0.5f, 1}, {0, -24}, {1240, 330});
    AddImage(logo, "mainmenu/logo_banner");
    // The name as big bold type over the drawn banner, with a darker copy below it for depth.
    AddText(Widget("titleShadow", logo, {0.5f, 0.5f}, {0, 4}, {1000, 180}), "Cloudkeep", 150, kInk);
    // Sits 4 to the left of the dark copy and 10 above it, so the shadow shows at the lower right.
    // It must be made after the shadow to lie over it.
    AddText(Widget("title", logo, {0.5f, 0.5f}, {-4, 14}, {1000, 180}), "Cloudkeep", 150, kCream);
    auto* sheen = AddImage(Widget("sheen", logo, {0.5f, 0.5f}, {0, 10}, {1180, 300}), "mainmenu/logo_sheen");
    GameObject* glint = Widget("glint", logo, {1, 1}, {-150, -70}, {150, 150});
    AddImage(glint, "mainmenu/glint");

    auto* anim = logo->AddComponent<engine::Animator>("mainmenu_logo");
    // Unscaled time keeps the logo moving even when the game's time scale is 0. The start button's
    // animator is set the same way.
    anim->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    // The shine component works on the two pieces made above: it holds the glint as an object and
    // the sheen as an image.
    auto* shine = logo->AddComponent<MainMenu::LogoShine>();
    shine->glint = glint->Ref();
    shine->sheen = sheen;
    logo->AddComponent<MainMenu::Logo>()->delayTime = 4;
}

// The start button stands alone at the bottom centre. The three round ones share a height, their
// centres 64 + 60 + 70 = 194 above the bottom edge, whatever the screen's width.
void BuildButtons(GameObject* canvas) {
    GameObject* start =
        FramedButton("ButtonStart", canvas, {0.5f, 0}, {0, 250}, {620, 220}, "mainmenu/button_start");
    AddText(Widget("label", start, {0.5f, 0.5f}, {36, 10}, {420, 120}), "PLAY", 96, kCream);
    auto* anim = start->AddComponent<engine::Animator>("mainmenu_start");
    anim->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    start->AddComponent<MainMenu::ClickBounce>();
    start->AddComponent<MainMenu::ButtonStartController>();

    GameObject* info =
        RoundIconButton("ButtonInfo", canvas, {0, 0}, {kMargin + kRound / 2, kMargin + 60 + kRound / 2},
                        kRound, "mainmenu/icon_info");
    Caption(info, "Credits");
    info->AddComponent<MainMenu::ButtonInfoController>();

    // Placed from the right edge to the left of the social button: this centre is at 64 + 210 + 80
    // = 354 and the other at 64 + 70 = 134, which leaves 80 between the two circles.
    GameObject* rate = RoundIconButton("ButtonRate", canvas, {1, 0},
                                       {-kMargin - kRound * 1.5f - 80, kMargin + 60 + kRound / 2}, kRound,
                                       "mainmenu/icon_rate");
    Caption(rate, "Rate");
    rate->AddComponent<MainMenu::ButtonRateController>();

    GameObject* social =
        RoundIconButton("ButtonFacebook", canvas, {1, 0}, {-kMargin - kRound / 2, kMargin + 60 + kRound / 2},
                        kRound, "mainmenu/icon_social");
    Caption(social, "Follow");
    social->AddComponent<MainMenu::ButtonFacebookController>();
}

// All content goes on the shell's panel, and the controller is returned so that the caller can
// store it in the UI manager.
MainMenu::CreditController* BuildCredits(GameObject* canvas) {
    PopupShell shell = PopupFrame("credit", canvas, {1300, 860}, "worldmap/panel");
    auto* credit = MakePopup<MainMenu::CreditController>(shell);
    GameObject* p = shell.panel;
    AddText(Widget("title", p, {0.5f, 1}, {0.5f, 1}, {0, -50}, {900, 110}), "Credits", 84, kCream);
    AddImage(Widget("crest", p, {0.5f, 1}, {0.5f, 1}, {0, -170}, {180, 130}), "mainmenu/crest");
    // Hangs by its top edge, 60 above the panel's middle, so the text runs downwards from there.
    // On the 860 tall panel it spans from 370 to 810 below the top, clear of the crest, which ends
    // at 170 + 130 = 300.
    auto* body =
        AddText(Widget("body", p, {0.5f, 0.5f}, {0.5f, 1}, {0, 60}, {1080, 440}),
                "<b>Cloudkeep</b> — a tower-defence game above the clouds\n\n"
                "Game design, code, art, music and sound\n<color=#ffd965>the Cloudkeep team</color>\n\n"
                "Built with SDL2, SDL_image (nanosvg), SDL_ttf, SDL_mixer,\n"
                "nlohmann-json, fmt and spdlog. Text in DejaVu Sans.\n\n"
                "Thank you for playing!",
                38, kCream, TextAnchor::UpperCenter, false);
    body->lineSpacing = 1.1f;
    CloseButton("ButtonBack", p)->AddComponent<MainMenu::Credit::ButtonBackController>();
    return credit;
}

// Made in start-up order: the manager reads the record and opens the curtain before the buttons
// wake.
void BuildMainMenu() {
    World& w = World::Get();
    MenuCamera(Color::FromRgb(0x7fb7e6));
    w.CreateObject("MainMenuManager")->AddComponent<MainMenu::MainMenuManager>();

    GameObject* canvas = ScreenCanvas("MenuCanvas");
    // Added before the widgets exist; its `credit` is filled in below, once the popup has been
    // built.
    auto* ui = canvas->AddComponent<MainMenu::UIManager>();
    BuildBackdrop(canvas);
    BuildLogo(canvas);
    BuildButtons(canvas);
    ui->credit = BuildCredits(canvas);
    MakeSceneMusic("bgm_main_menu");
}

}  // namespace

// The build function is passed on uncalled, so no menu object is made at this point.
void RegisterMainMenuScene() {
    World::Get().RegisterScene(std::string(Constant::SceneName::MainMenu), BuildMainMenu);
}

}  // namespace content
