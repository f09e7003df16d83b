/*
 * Builds the battle's head-up display and the popup layers over it, and wires the pieces to each
 * other. BuildBattleHud makes the base canvas with its UIManager, and the helpers fill in that
 * manager's references as they create widgets. BuildBattlePopups has to run afterwards, because it
 * takes the pause button out of the finished HUD and hands the manager on to the other builders.
 * Widgets are placed from the corner or edge they are anchored to, so offsets are negative when
 * they lead inwards from the right or the top.
 */
#include "content/HudBuilder.h"

#include <string>

#include "battle/CameraController.h"
#include "content/EndBoardBuilder.h"
#include "content/ItemBarBuilder.h"
#include "content/PausePopupsBuilder.h"
#include "content/ShopBuilder.h"
#include "content/UnitInfoBuilder.h"
#include "content/WidgetKit.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screens/gameplay/BattleBackKey.h"
#include "screens/gameplay/ButtonPauseController.h"
#include "screens/gameplay/ButtonSpeedController.h"
#include "screens/gameplay/EndGameBoard.h"
#include "screens/gameplay/HealthFlash.h"
#include "screens/gameplay/MissionBanner.h"
#include "screens/gameplay/NextWavePreview.h"
#include "screens/gameplay/OptionController.h"
#include "screens/gameplay/QuitPopupController.h"
#include "screens/gameplay/RestartPopupController.h"
#include "screens/gameplay/StartWaveButtonController.h"
#include "screens/gameplay/UIManager.h"
#include "screens/gameplay/shop/ShopPopupController.h"
#include "widgets/ButtonFrame.h"
#include "widgets/RisingLabel.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::ui::TextAnchor;

constexpr float kMargin = 24;
constexpr float kTopMargin = 14;  // the top row hugs the edge: lines come in just below it
constexpr int kPopupOrder = 10;   // above the HUD (and the next two layers), below the curtain
const Color kWhite = Color::FromRgb(0xffffff);
const Color kGold = Color::FromRgb(0xffd965);

// A round button with pressed frames and a centred icon.
GameObject* RoundButton(const char* name, GameObject* parent, Vec2 anchor, Vec2 pos, float size,
                        const char* icon, float iconSize) {
    GameObject* b = Widget(name, parent, anchor, pos, {size, size});
    AddImage(b, "UI/button_round_normal", true);
    b->AddComponent<engine::ui::Button>();
    // The normal sprite named here must match the image set above, or the button would change its
    // look after the first press.
    auto* frame = b->AddComponent<ButtonFrame>();
    frame->normalSprite = "UI/button_round_normal";
    frame->pressedSprite = "UI/button_round_pressed";
    // The icon sits 4 above the middle of the button.
    AddImage(Widget("icon", b, {0.5f, 0.5f}, {0, 4}, {iconSize, iconSize}), icon);
    return b;
}

// One low row in the top-left corner, so the lines that come in at the screen's top left are
// seen from their first step: health and gold large, then the wave counter.
void BuildStats(GameObject* canvas, Gameplay::UIManager& hud) {
    // Offsets run from the panel's left edge; icons are placed by their centre and texts by their
    // left edge. The heart at 50 covers 17 to 83 and its number 90 to 210, the coin 213 to 279 and
    // its number 286 to 456, the flag 457 to 511 and the wave text 516 to 760 of 770. Widening one
    // item means shifting all those to its right.
    GameObject* panel = Widget("panelStats", canvas, {0, 1}, {kTopMargin, -kTopMargin}, {770, 100});
    AddImage(panel, "UI/hud_badge", true);
    auto* heart =
        AddImage(Widget("iconHealth", panel, {0, 0.5f}, {0.5f, 0.5f}, {50, 0}, {66, 66}), "UI/hud_heart");
    hud.textHealthStatus =
        AddText(Widget("textHealthStatus", panel, {0, 0.5f}, {0, 0.5f}, {90, 0}, {120, 84}), "0", 56, kWhite,
                TextAnchor::MiddleLeft);
    // The flash needs both the number and the heart, so it is added after them.
    auto* flash = panel->AddComponent<Gameplay::HealthFlash>();
    flash->text = hud.textHealthStatus.Get();
    flash->icon = heart;
    AddImage(Widget("iconGold", panel, {0, 0.5f}, {0.5f, 0.5f}, {246, 0}, {66, 66}), "UI/hud_coin");
    hud.textCrystal = AddText(Widget("textCrystal", panel, {0, 0.5f}, {0, 0.5f}, {286, 0}, {170, 84}), "0",
                              56, kGold, TextAnchor::MiddleLeft);
    AddImage(Widget("iconWave", panel, {0, 0.5f}, {0.5f, 0.5f}, {484, 0}, {54, 54}), "UI/hud_wave_flag");
    hud.textWaveStatus = AddText(Widget("textWaveStatus", panel, {0, 0.5f}, {0, 0.5f}, {516, 0}, {244, 70}),
                                 "Wave 0/0", 40, kWhite, TextAnchor::MiddleLeft);
}

void BuildMissionRibbon(GameObject* canvas, Gameplay::UIManager& hud) {
    GameObject* ribbon = Widget("panelMission", canvas, {0.5f, 1}, {0.5f, 1}, {0, -12}, {440, 88});
    AddImage(ribbon, "UI/hud_ribbon");
    // Centred on the ribbon's band, which sits above its tails.
    hud.textMissionName =
        AddText(Widget("textMissionName", ribbon, {0.5f, 0.5f}, {0, 5}, {340, 64}), "Mission", 42, kWhite);
    // The component goes on the canvas and only refers to the ribbon, so switching the ribbon off
    // does not switch the component off too.
    canvas->AddComponent<Gameplay::MissionBanner>()->ribbon = ribbon->Ref();
}

// What the next wave brings, left of the start-wave button and level with it; it takes no taps, so
// a tap on the button always starts the wave.
void BuildNextWavePreview(GameObject* canvas, GameObject* button, float buttonSize) {
    constexpr float kSlot = 112, kPad = 18, kHeight = 132;
    // An empty holder of zero width, pinned by its right middle. With a button of 180 its x is -24
    // - 16 - 180 - 12 = -232, a gap of 12 from the button's left edge, and its y is 24 + 40 + 90 =
    // 154, the button's mid-height. These sums repeat the position given in BuildStartWave, so
    // change both together.
    GameObject* holder =
        Widget("nextWave", canvas, {1, 0}, {1, 0.5f},
               {-kMargin - 16 - buttonSize - 12, kMargin + 40 + buttonSize / 2}, {0, kHeight});
    auto* preview = holder->AddComponent<Gameplay::NextWavePreview>();
    preview->button = button->Ref();
    preview->slotWidth = kSlot;
    preview->panelPadding = kPad;
    // Starts one slot wide, 18 * 2 + 112 = 148. The right pivot means that a wider panel grows to
    // the left, away from the button.
    GameObject* panel =
        Widget("nextWavePanel", holder, {1, 0.5f}, {1, 0.5f}, {0, 0}, {kPad * 2 + kSlot, kHeight});
    AddImage(panel, "UI/hud_badge");
    preview->panel = panel->Ref();
    // All the slots are made up front, as many as a preview can hold, and are counted from the
    // right: slot 0 is centred at -74, slot 1 at -186. Being anchored to the right edge, they keep
    // their places when the panel's width changes.
    for (size_t i = 0; i < Gameplay::WavePreview::kMaxKinds; ++i) {
        const std::string name = "kind" + std::to_string(i);
        GameObject* slot = Widget(name.c_str(), panel, {1, 0.5f}, {0.5f, 0.5f},
                                  {-kPad - kSlot * (static_cast<float>(i) + 0.5f), 0}, {kSlot, kHeight});
        Gameplay::NextWavePreview::Slot s;
        s.root = slot->Ref();
        s.icon = AddImage(Widget("icon", slot, {0.5f, 0.5f}, {0, 14}, {92, 92}), "");
        // Lets unit art of any proportions fit the 92 by 92 box without being stretched.
        s.icon->preserveAspect = true;
        s.count = AddText(Widget("count", slot, {0.5f, 0}, {0.5f, 0}, {0, 2}, {kSlot, 44}), "", 36, kWhite);
        GameObject* fly = Widget("fly", slot, {0, 1}, {0, 1}, {2, -4}, {44, 44});
        AddImage(fly, "UI/hud_mark_fly");
        s.flyMark = fly->Ref();
        // The boss mark takes the right corner and the flying mark the left, so a kind can show
        // both at once.
        GameObject* boss = Widget("boss", slot, {1, 1}, {1, 1}, {-2, -4}, {44, 44});
        AddImage(boss, "UI/hud_mark_boss");
        s.bossMark = boss->Ref();
        // The vector stores a copy, so the slot is added only when all its references are set. Its
        // index equals the slot's place counted from the right.
        preview->slots.push_back(s);
    }
}

void BuildStartWave(GameObject* canvas, Gameplay::UIManager& hud) {
    constexpr float kSize = 180;
    GameObject* button = RoundButton("buttonStartWave", canvas, {1, 0}, {-kMargin - 16, kMargin + 40}, kSize,
                                     "UI/hud_icon_swords", 116);
    // The controller lives on the button itself, and gets pointers to the offer badge inside it
    // and to the payout label outside it.
    auto* controller = button->AddComponent<Gameplay::StartWaveButtonController>();

    // The bonus on offer, on a badge across the button's foot.
    GameObject* badge = Widget("bonusOffer", button, {0.5f, 0}, {0, 2}, {150, 56});
    AddImage(badge, "UI/hud_badge");
    AddImage(Widget("icon", badge, {0, 0.5f}, {12, 0}, {44, 44}), "UI/hud_coin");
    controller->bonusOffer =
        AddText(Widget("text", badge, {0, 0.5f}, {62, 0}, {84, 56}), "", 38, kGold, TextAnchor::MiddleLeft);
    controller->bonusOfferBadge = badge->Ref();
    // Hidden at first and reachable through bonusOfferBadge. As a child of the button it also
    // vanishes whenever the button does.
    badge->SetActive(false);

    // The bonus paid floats up from where the button was; it lives beside the button, which
    // hides on the tap.
    GameObject* paid = Widget("goldBonus", canvas, {1, 0}, {0.5f, 0.5f},
                              {-kMargin - 16 - kSize / 2, kMargin + 40 + kSize + 60}, {220, 80});
    auto* label = paid->AddComponent<RisingLabel>();
    // The badge, the coin and the number are all listed in faded, so the label can treat them as
    // one. A graphic added to this label later has to be listed as well.
    label->faded.emplace_back(AddImage(paid, "UI/hud_badge"));
    label->faded.emplace_back(AddImage(Widget("icon", paid, {0, 0.5f}, {14, 0}, {60, 60}), "UI/hud_coin"));
    auto* paidText = AddText(Widget("text", paid, {0.5f, 0.5f}, {30, 0}, {140, 80}), "", 54, kGold);
    label->faded.emplace_back(paidText);
    auto* anim = paid->AddComponent<engine::Animator>("ui_wave_bonus");
    controller->goldBonusText = paidText;
    // The animator sits on the payout label, while the controller that receives it sits on the
    // button.
    controller->myAnim = anim;

    hud.buttonStartWave = button->Ref();
    // Comes after the button exists, because the preview keeps a reference to it and is placed
    // from its size.
    BuildNextWavePreview(canvas, button, kSize);
}

}  // namespace

// Returns the manager that BuildBattlePopups needs next. This canvas gets no sorting order here,
// while the popup layers get 10, 11 and 12.
Gameplay::UIManager* BuildBattleHud() {
    GameObject* canvas = engine::World::Get().CreateObject("HudCanvas");
    canvas->AddComponent<engine::ui::Canvas>();
    canvas->AddComponent<engine::ui::RectTransform>();
    auto* hud = canvas->AddComponent<Gameplay::UIManager>();
    canvas->AddComponent<Gameplay::BattleBackKey>();

    BuildStats(canvas, *hud);
    BuildMissionRibbon(canvas, *hud);
    GameObject* pause =
        RoundButton("buttonPause", canvas, {1, 1}, {-kTopMargin, -kTopMargin}, 116, "UI/hud_icon_pause", 64);
    auto* pauseController = pause->AddComponent<Gameplay::ButtonPauseController>();
    // The controller gets both icon names, starting with the one the button was built with; a new
    // pause icon must be changed in both places.
    pauseController->spritePause = "UI/hud_icon_pause";
    pauseController->spriteResume = "UI/hud_icon_resume";
    hud->buttonPause = pauseController;
    // Fast-forward beside the pause button, where the hand already goes to control time.
    GameObject* speed = RoundButton("buttonSpeed", canvas, {1, 1}, {-kTopMargin - 116 - 16, -kTopMargin}, 116,
                                    "UI/hud_icon_speed_normal", 70);
    auto* speedController = speed->AddComponent<Gameplay::ButtonSpeedController>();
    speedController->spriteNormal = "UI/hud_icon_speed_normal";
    speedController->spriteFast = "UI/hud_icon_speed_fast";
    BuildStartWave(canvas, *hud);
    return hud;
}

// The order of calls matters: the end board is made before the pause popups, which take it as an
// argument, and the shop before the item bar, which takes the shop.
void BuildBattlePopups(Gameplay::UIManager& hud, CameraController* camera) {
    // Three layers: the pause popups; over them the pause button, whose second click resumes;
    // over both the end board and the shop (made in drawing order: the shop opens over the board).
    auto layer = [](const char* name, int order) {
        GameObject* c = engine::World::Get().CreateObject(name);
        c->AddComponent<engine::ui::Canvas>()->sortingOrder = order;
        c->AddComponent<engine::ui::RectTransform>();
        return c;
    };
    GameObject* pausePopups = layer("PausePopupCanvas", kPopupOrder);
    GameObject* pauseLayer = layer("PauseButtonCanvas", kPopupOrder + 1);
    GameObject* canvas = layer("PopupCanvas", kPopupOrder + 2);
    Gameplay::EndGameBoard* board = BuildEndBoard(canvas);
    hud.endGameBoard = board;
    BuildPausePopups(pausePopups, hud, board);
    // The existing button is moved instead of a second one being made, so hud.buttonPause still
    // refers to the only pause controller. An empty reference skips the move.
    if (Gameplay::ButtonPauseController* pause = hud.buttonPause.Get())
        pause->go().SetParent(pauseLayer, false);
    ShopPopupController* shop = BuildShopPopup(canvas, true);
    // The board is built without a shop, so its shop button depends on this link.
    board->shop = shop;
    BuildItemBar(hud, shop);
    BuildUnitInfo(hud);
    // Gathered at the end, once the builders above have had the manager. The three popups read
    // from it may be null, and the loop passes over those; the rest get the battle camera.
    BasePopup* held[] = {board, hud.option.Get(), hud.quitPopup.Get(), hud.restartPopup.Get(), shop};
    for (BasePopup* p : held) {
        if (p) p->camCon = camera;
    }
}

}  // namespace content
