/*
 * Builds the tower upgrade popup as a tree of widgets and stores the parts the UpgradeController
 * works with on the controller. BuildUpgradePopup first hides the root, then adds the header, one
 * track of level buttons per tower kind, the details card and the reset question, and finally the
 * opening animation. Each level button takes its emblem and price from UpgradeParameter while it
 * is being built. MakeUpgradeReaders creates the components that read that table and the upgrade
 * levels.
 */
#include "content/UpgradeScreenBuilder.h"

#include <string>

#include "content/WidgetKit.h"
#include "data/Parameter/UpgradeParameter.h"
#include "data/ReadUpgradeParameter.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progress/ReadUpgrade.h"
#include "screens/worldmap/upgrade/ButtonItem.h"
#include "screens/worldmap/upgrade/GroupItem.h"
#include "screens/worldmap/upgrade/UpgradeController.h"
#include "widgets/BaseButton.h"
#include "widgets/ButtonFrame.h"
#include "widgets/PopupTransition.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::ui::TextAnchor;
using WorldMap::ButtonItem;
using WorldMap::UpgradeController;

// Both numbers size the grid and are also passed to the controller. The name and sprite arrays
// below take their length from kShownTracks, so raising it without adding entries leaves null
// pointers in them.
constexpr int kShownTracks = 4;
constexpr int kShownLevels = 5;

// The widths add up across the panel: margin 50, tracks 1110, card 600 and margin 50 leave a gap
// of 30 out of 1840.
constexpr Vec2 kPanelSize{1840, 1040};
constexpr float kMargin = 50;
constexpr float kTop = 150;  // below the ribbon and the gem counter
// Four rows of 180 starting at 150 end at 870, which leaves 170 below them for the reset button,
// 120 high and 28 above the bottom edge.
constexpr float kRowHeight = 180;
constexpr float kTracksWidth = 1110;
constexpr float kItemSize = 140;
// Centre of the first button. With a step of 180 the fifth is centred at 990 and ends at 1060,
// inside the track's 1110.
constexpr float kFirstItemX = 270;
constexpr float kItemStep = 180;
// The card hangs from the same height as the tracks and stops 30 above the panel's bottom: 1040 -
// 150 - 30 = 860.
constexpr Vec2 kCardSize{600, kPanelSize.y - kTop - 30};

const Color kWhite = Color::White();
const Color kPale = Color::FromRgb(0xd8e4f0);
const Color kLink = Color::FromRgb(0x1a2433);

const char* const kKindSprites[kShownTracks] = {"UI/upgrade/kind_archer", "UI/upgrade/kind_liquid",
                                                "UI/upgrade/kind_lightning", "UI/upgrade/kind_artillery"};
const char* const kKindNames[kShownTracks] = {"Archer", "Liquid", "Lightning", "Artillery"};

// Joins parameter and state into a sprite path: "range" and "open" give
// "UI/upgrade/level_range_open". Any parameter outside the list below becomes "damage", so the
// path always names one of the listed emblems.
std::string LevelSprite(const std::string& param, const char* state) {
    // Each parameter has its emblem; rows the table does not describe show the damage one.
    const bool known =
        param == "damage" || param == "range" || param == "speed" || param == "stun_time" || param == "aoe";
    return "UI/upgrade/level_" + (known ? param : std::string("damage")) + "_" + state;
}

engine::ui::Button* PressButton(GameObject* obj, const std::string& normal, const std::string& pressed) {
    AddImage(obj, normal, true);
    auto* button = obj->AddComponent<engine::ui::Button>();
    auto* frame = obj->AddComponent<ButtonFrame>();
    frame->normalSprite = normal;
    frame->pressedSprite = pressed;
    return button;
}

// A wide button: its picture, an icon at the left and a label.
engine::ui::Button* WideButton(const char* name, GameObject* parent, Vec2 anchor, Vec2 pivot, Vec2 pos,
                               Vec2 size, const char* sprite, const char* icon, const char* label) {
    // `sprite` is only a stem, completed below with "_normal" and "_pressed". Icon and label scale
    // with the button's height: at 400 by 130 the icon is 80.6 wide and centred at 71.5, and the
    // label starts at 123.5 with a width of 400 - 143 = 257.
    GameObject* b = Widget(name, parent, anchor, pivot, pos, size);
    auto* button = PressButton(b, std::string(sprite) + "_normal", std::string(sprite) + "_pressed");
    AddImage(
        Widget("icon", b, {0, 0.5f}, {0.5f, 0.5f}, {size.y * 0.55f, 4}, {size.y * 0.62f, size.y * 0.62f}),
        icon);
    AddText(Widget("label", b, {0, 0.5f}, {0, 0.5f}, {size.y * 0.95f, 4}, {size.x - size.y * 1.1f, size.y}),
            label, 44, kWhite, TextAnchor::MiddleCenter);
    return button;
}

// Creates one level's button, showing the locked picture at first. All three state pictures are
// stored on the item, so its look can change later without going back to the table.
ButtonItem* LevelButton(GameObject* row, int track, int level) {
    const std::string name = "ButtonItem" + std::to_string(track) + "_" + std::to_string(level);
    GameObject* b = Widget(name.c_str(), row, {0, 0.5f}, {0.5f, 0.5f}, {kFirstItemX + kItemStep * level, 0},
                           {kItemSize, kItemSize});
    // Read once, here: the emblem and the price text are those the table gives while the popup is
    // being built.
    const Parameter::Upgrade r = Parameter::UpgradeParameter::Instance().GetUpgrade(track, level);
    AddImage(b, LevelSprite(r.param, "lock"), true);
    b->AddComponent<engine::ui::Button>();
    auto* item = b->AddComponent<ButtonItem>();
    item->spriteLock = LevelSprite(r.param, "lock");
    item->spriteUnlock = LevelSprite(r.param, "open");
    item->spriteDone = LevelSprite(r.param, "done");
    // The price sits on the picture's lower band, the gem first.
    GameObject* price = Widget("cost", b, {0.5f, 0}, {0.5f, 0.5f}, {18, 25}, {70, 40});
    item->textCost = AddText(price, std::to_string(r.cost), 32, kWhite, TextAnchor::MiddleLeft);
    // The gem's right edge sits 2 left of the price box. The box is shifted 18 to the right to
    // make room, so gem and price together span -49 to 53, nearly centred on the button.
    AddImage(Widget("gem", price, {0, 0.5f}, {1, 0.5f}, {-2, 0}, {30, 30}), "UI/hud_gem");
    return item;
}

void BuildTrack(GameObject* tracks, UpgradeController& screen, int track) {
    const std::string name = "track" + std::to_string(track);
    // Rows hang down from the top of the container: track 2 starts at -360. The strip is 10
    // shorter than the step, which leaves a gap between rows.
    GameObject* row = Widget(name.c_str(), tracks, {0, 1}, {0, 1}, {0, -kRowHeight * track},
                             {kTracksWidth, kRowHeight - 10});
    AddImage(row, "UI/upgrade/track_strip");
    AddImage(Widget("kind", row, {0, 0.5f}, {0.5f, 0.5f}, {95, 14}, {124, 124}), kKindSprites[track]);
    AddText(Widget("kindName", row, {0, 0.5f}, {0.5f, 0.5f}, {95, -60}, {180, 40}), kKindNames[track], 28,
            kPale);
    // The links between levels sit behind the buttons.
    for (int l = 0; l + 1 < kShownLevels; ++l) {
        // A link is centred halfway between two buttons, the first at 270 + 90 = 360. The gap
        // there is 40 wide and the link 56, so 8 at each end disappears under the buttons.
        GameObject* link =
            Widget("link", row, {0, 0.5f}, {0.5f, 0.5f}, {kFirstItemX + kItemStep * (l + 0.5f), 0},
                   {kItemStep - kItemSize + 16, 14});
        AddImage(link, "")->color = kLink;
    }
    // Buttons are added in level order and groups in track order, so the position in each list is
    // the level or track number.
    auto* group = row->AddComponent<WorldMap::GroupItem>();
    for (int l = 0; l < kShownLevels; ++l)
        group->items.emplace_back(LevelButton(row, track, l));
    screen.groupItem.emplace_back(group);
}

void BuildDetails(GameObject* panel, UpgradeController& screen) {
    // Anchored to the panel's top right corner, so the offsets are negative: in by the margin,
    // down by the same height as the tracks. The texts inside are placed by their distance from
    // the card's top.
    GameObject* card = Widget("details", panel, {1, 1}, {1, 1}, {-kMargin, -kTop}, kCardSize);
    AddImage(card, "UI/upgrade/card");
    GameObject* icon = Widget("upgradeIcon", card, {0.5f, 1}, {0.5f, 1}, {0, -30}, {180, 180});
    screen.upgradeIcon = AddImage(icon, "UI/upgrade/level_damage_lock");
    // Keeps the emblem's proportions inside the 180 by 180 box.
    screen.upgradeIcon->preserveAspect = true;
    screen.title = AddText(Widget("title", card, {0.5f, 1}, {0.5f, 1}, {0, -225}, {560, 60}), "", 44, kWhite);
    engine::ui::Text* desc = AddText(Widget("description", card, {0.5f, 1}, {0.5f, 1}, {0, -300}, {540, 200}),
                                     "", 32, kPale, TextAnchor::UpperCenter, false);
    // Lets a long description break into lines within the 540 width.
    desc->wrap = true;
    screen.description = desc;
    screen.requirement =
        AddText(Widget("requirement", card, {0.5f, 1}, {0.5f, 1}, {0, -510}, {540, 44}), "", 30, kPale);
    // Gem and cost share a height but not a pivot. The gem is centred at -56 and ends at -21; the
    // cost is placed by its left edge at -12, so 9 always separates them however long the number
    // is.
    GameObject* gemIcon = Widget("gemIcon", card, {0.5f, 1}, {0.5f, 0.5f}, {-56, -630}, {70, 70});
    AddImage(gemIcon, "UI/hud_gem");
    screen.gemIcon = gemIcon->Ref();
    screen.cost = AddText(Widget("cost", card, {0.5f, 1}, {0, 0.5f}, {-12, -630}, {180, 76}), "0", 56, kWhite,
                          TextAnchor::MiddleLeft);
    screen.buttonUpgrade = WideButton("ButtonBuy", card, {0.5f, 0}, {0.5f, 0}, {0, 30}, {400, 130},
                                      "UI/upgrade/button_buy", "UI/upgrade/icon_up", "Upgrade");
}

// Built last inside the panel, after everything it has to cover.
void BuildResetConfirm(GameObject* panel, UpgradeController& screen) {
    GameObject* confirm = StretchedWidget("resetConfirm", panel);
    // The shade reaches past the board's rounded corners and its ribbon, over the whole screen.
    GameObject* shade = StretchedWidget("shade", confirm);
    // On a stretched rect sizeDelta is added to the parent's size, so with a panel of 1840 by 1040
    // the shade measures 5840 by 5040.
    shade->GetComponent<engine::ui::RectTransform>()->sizeDelta = {4000, 4000};
    AddImage(shade, "", true)->color = Color::FromRgb(0x000000, 0.5f);
    GameObject* board = Widget("board", confirm, {0.5f, 0.5f}, {0, 0}, {940, 500});
    AddImage(board, "UI/upgrade/confirm_board", true);
    AddText(Widget("question", board, {0.5f, 1}, {0.5f, 1}, {0, -60}, {820, 70}), "Reset all upgrades?", 52,
            kWhite);
    engine::ui::Text* note = AddText(Widget("note", board, {0.5f, 1}, {0.5f, 1}, {0, -150}, {800, 110}),
                                     "Every bought level is cleared and the gems paid for it are returned.",
                                     34, kPale, TextAnchor::UpperCenter, false);
    note->wrap = true;
    // Yes and No stand 200 either side of the centre; at a width of 320 each, 80 remains between
    // them.
    screen.buttonResetYes = WideButton("ButtonResetYes", board, {0.5f, 0}, {0.5f, 0}, {-200, 50}, {320, 130},
                                       "UI/upgrade/button_yes", "UI/upgrade/icon_check", "Yes");
    screen.buttonResetNo = WideButton("ButtonResetNo", board, {0.5f, 0}, {0.5f, 0}, {200, 50}, {320, 130},
                                      "UI/upgrade/button_no", "UI/upgrade/icon_cross", "No");
    screen.resetConfirm = confirm->Ref();
    // Hidden once its parts are in place; the reference stored above is how the screen reaches it.
    confirm->SetActive(false);
}

void BuildHeader(GameObject* panel, UpgradeController& screen) {
    // Centred on a point 6 below the panel's top edge, so a ribbon 130 high rises 59 above the
    // panel.
    GameObject* ribbon = Widget("ribbon", panel, {0.5f, 1}, {0.5f, 0.5f}, {0, -6}, {780, 130});
    AddImage(ribbon, "UI/upgrade/ribbon");
    AddText(Widget("heading", ribbon, {0.5f, 0.5f}, {0, 10}, {600, 80}), "Tower Upgrades", 54, kWhite);

    GameObject* counter = Widget("gemCounter", panel, {0, 1}, {0, 1}, {kMargin, -36}, {280, 96});
    AddImage(counter, "UI/hud_badge");
    AddImage(Widget("icon", counter, {0, 0.5f}, {0.5f, 0.5f}, {54, 0}, {72, 72}), "UI/hud_gem");
    // Starts at 0 as a filler; the screen holds the text so the number can be replaced.
    screen.gem = AddText(Widget("gem", counter, {0, 0.5f}, {0, 0.5f}, {102, 0}, {170, 90}), "0", 56, kWhite,
                         TextAnchor::MiddleLeft);
}

}  // namespace

// Returns the controller with its root still inactive; showing the popup is left to the caller.
// The steps follow one another because each hangs its widgets on a parent made before it.
UpgradeController* BuildUpgradePopup(GameObject* parent) {
    GameObject* root = StretchedWidget("upgrade", parent);
    // Hidden from the start, so nothing wakes before its parts exist (outside a scene build
    // components wake as they are added).
    root->SetActive(false);
    auto* screen = root->AddComponent<UpgradeController>();
    // Announces the grid that BuildTrack fills below, four groups of five items.
    screen->Configure(kShownTracks, kShownLevels);

    GameObject* dimObj = StretchedWidget("dim", root);
    engine::ui::Image* dim = AddImage(dimObj, "", true);
    // Alpha 0 makes the dim start fully transparent; PopupTransition receives it further down.
    dim->color = Color::FromRgb(0x0b1220, 0);
    GameObject* panel = Widget("panel", root, {0.5f, 0.5f}, {0, -20}, kPanelSize);
    AddImage(panel, "UI/upgrade/board", true);

    BuildHeader(panel, *screen);
    GameObject* back = Widget("ButtonBack", panel, {1, 1}, {0.5f, 0.5f}, {-72, -72}, {124, 124});
    engine::ui::Button* backButton =
        PressButton(back, "UI/upgrade/button_close_normal", "UI/upgrade/button_close_pressed");
    // A back controller of the scene's own (a BaseButton on this object) closes the screen its
    // way, with its sound; without one the button closes the screen itself.
    engine::Ref<UpgradeController> self(screen);
    // The listener holds references rather than raw pointers, so that if the button or the screen
    // is gone when it runs, Get gives null and the click does nothing.
    engine::ObjectRef backRef = back->Ref();
    backButton->onClick.AddListener(
        [self, backRef] {
            engine::GameObject* b = backRef.Get();
            // Looked up at each click and not while building, so a BaseButton added to this object
            // afterwards still takes over.
            if (!b || b->GetComponent<BaseButton>()) return;
            // A click while the screen is not shown is ignored.
            if (UpgradeController* s = self.Get(); s && s->IsShow()) s->Hide();
        },
        screen);

    GameObject* tracks =
        Widget("tracks", panel, {0, 1}, {0, 1}, {kMargin, -kTop}, {kTracksWidth, kRowHeight * kShownTracks});
    for (int t = 0; t < kShownTracks; ++t)
        BuildTrack(tracks, *screen, t);
    // The marker starts on the first level, which the screen selects when it first opens.
    GameObject* marker = Widget("selected", tracks, {0, 1}, {0.5f, 0.5f},
                                {kFirstItemX, -(kRowHeight - 10) / 2}, {kItemSize + 44, kItemSize + 44});
    // The marker is centred at 270 and -85, the middle of a strip 170 high, which is exactly where
    // the first level's button sits. At 184 it reaches 22 past the button on every side.
    AddImage(marker, "UI/upgrade/selected");
    screen->selected = marker->Ref();

    BuildDetails(panel, *screen);
    screen->buttonReset = WideButton("ButtonReset", panel, {0, 0}, {0, 0}, {kMargin, 28}, {320, 120},
                                     "UI/upgrade/button_reset", "UI/upgrade/icon_reset", "Reset");
    BuildResetConfirm(panel, *screen);

    auto* anim = root->AddComponent<engine::Animator>("ui_popup");
    // Runs on unscaled time, so the popup still animates when the game's time scale is 0.
    anim->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    auto* transition = root->AddComponent<PopupTransition>();
    // Panel and dim are handed over separately because the dim covers the whole root while the
    // panel is a board within it.
    transition->panel = panel->Ref();
    transition->dim = dim;
    screen->useAnimation = true;
    screen->myAnim = anim;
    return screen;
}

// Returns nothing: the object stays in the world and the reading happens when its two components
// start.
void MakeUpgradeReaders() {
    engine::GameObject* obj = engine::World::Get().CreateObject("UpgradeReaders");
    // Start in this order: the table first, then the levels it describes.
    obj->AddComponent<Data::ReadUpgradeParameter>();
    obj->AddComponent<ReadUpgrade>();
}

}  // namespace content
