#include "content/TowerMenuBuilder.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "content/UnitTemplates.h"
#include "content/WidgetKit.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Constant.h"
#include "towers/ActionDescription.h"
#include "towers/BaseTower.h"
#include "towers/MainTowerFunction.h"
#include "towers/TowerButton.h"
#include "towers/TowerOption.h"
#include "towers/TowerPointController.h"
#include "towers/TowerSpawner.h"
#include "towers/UnitInfomationController.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace T = Unit::Tower;
using Action = T::TowerOption::ButtonAction;

const Color kTitleColor = Color::FromRgb(0xfff4d6);
const Color kBodyColor = Color::FromRgb(0xd9d2c3);
const Color kPriceColor = Color::FromRgb(0xffe07a);

// The menu's pictures (docs/art-towers.md).
constexpr const char* kButtonArt = "menu/button";
constexpr const char* kLockArt = "menu/lock";
constexpr const char* kConfirmArt = "menu/confirm";
constexpr const char* kConfirmMainArt = "menu/confirm_main";
constexpr const char* kPriceTagArt = "menu/price_tag";
constexpr const char* kCoinArt = "menu/coin";
constexpr const char* kBoardArt = "menu/board";
constexpr const char* kStatDamageArt = "menu/stat_damage";
constexpr const char* kStatRangeArt = "menu/stat_range";
constexpr const char* kStatSpeedArt = "menu/stat_speed";
constexpr const char* kStatDurationArt = "menu/stat_duration";
constexpr const char* kRingArt = "menu/ring";
constexpr const char* kUpgradeArt = "menu/upgrade";
constexpr const char* kUpgradePoorArt = "menu/upgrade_poor";
constexpr const char* kFork0Art = "menu/upgrade_0";
constexpr const char* kFork0PoorArt = "menu/upgrade_0_poor";
constexpr const char* kFork1Art = "menu/upgrade_1";
constexpr const char* kFork1PoorArt = "menu/upgrade_1_poor";
constexpr const char* kSellArt = "menu/sell";
constexpr std::array<const char*, 19> kMenuArt{
    kButtonArt,       kLockArt,  kConfirmArt,    kConfirmMainArt, kPriceTagArt,
    kCoinArt,         kBoardArt, kStatDamageArt, kStatRangeArt,   kStatSpeedArt,
    kStatDurationArt, kRingArt,  kUpgradeArt,    kUpgradePoorArt, kFork0Art,
    kFork0PoorArt,    kFork1Art, kFork1PoorArt,  kSellArt};

// Sizes in canvas units at the 2048 × 1152 reference: every button is wider than a fingertip
// (110 px), and the menu area stays inside the board's offset of 550 so the two never overlap.
constexpr float kButtonSize = 140;
constexpr float kIconSize = 100;
constexpr float kRingSize = 300;
constexpr Vec2 kMenuArea{460, 560};
constexpr float kRadius = 170;
constexpr Vec2 kBoardSize{580, 350};
constexpr int kModeButtons = 6;

// Button centres around the point, by angle in degrees (0: right, 90: up).
Vec2 Around(float degrees) {
    const float r = degrees * 3.14159265f / 180.0f;
    return {std::round(kRadius * std::cos(r)), std::round(kRadius * std::sin(r))};
}

// The button's frame (which takes the finger), its picture and, when priced, its price tag.
struct ButtonParts {
    GameObject* root;
    engine::ui::Button* button;
    engine::ui::Image* icon;
};

ButtonParts RoundButton(const std::string& name, GameObject* parent, Vec2 at) {
    GameObject* b = Widget(name.c_str(), parent, {0.5f, 0.5f}, at, {kButtonSize, kButtonSize});
    engine::ui::Image* frame = AddImage(b, kButtonArt, true);
    auto* button = b->AddComponent<engine::ui::Button>();
    button->targetGraphic = frame;
    engine::ui::Image* icon = AddImage(Widget("icon", b, {0.5f, 0.5f}, {0, 0}, {kIconSize, kIconSize}), "");
    icon->preserveAspect = true;
    return {b, button, icon};
}

T::TowerButton* MakeTowerButton(const std::string& name, GameObject* parent, Vec2 at, Action action,
                                const char* ownImage, const char* ownPoorImage) {
    ButtonParts parts = RoundButton(name, parent, at);
    // Inactive before the handler is added, so it wakes (and binds its button) once wired.
    parts.root->SetActive(false);
    auto* tb = parts.root->AddComponent<T::TowerButton>();
    tb->icon = parts.icon;
    tb->myButton = parts.button;
    tb->myAction = action;
    tb->lockImage = kLockArt;
    tb->confirmImage = kConfirmArt;
    tb->mainConfirmImage = kConfirmMainArt;
    tb->OriginImage = ownImage;
    tb->notEnoughImage = ownPoorImage;
    // The tag hangs under the button: a coin and the price.
    GameObject* tag = Widget("costBoard", parts.root, {0.5f, 0}, {0.5f, 1}, {0, 16}, {124, 48});
    AddImage(tag, kPriceTagArt);
    AddImage(Widget("coin", tag, {0, 0.5f}, {0.5f, 0.5f}, {24, 0}, {36, 36}), kCoinArt);
    tb->cost = AddText(Widget("cost", tag, {0.5f, 0.5f}, {18, 0}, {80, 44}), "0", 30, kPriceColor);
    tb->costBoard = tag->Ref();
    tb->costColor = kPriceColor;
    return tb;
}

T::MainTowerFunction* MakeModeButton(int id, GameObject* parent, Vec2 at) {
    ButtonParts parts = RoundButton("mainTowerFunction" + std::to_string(id), parent, at);
    parts.root->SetActive(false);
    auto* f = parts.root->AddComponent<T::MainTowerFunction>();
    f->icon = parts.icon;
    f->myButton = parts.button;
    f->id = id;
    f->confirmImage = kConfirmMainArt;
    return f;
}

engine::Ref<T::BaseTower> TemplateTower(const Data::TowerInfo& t) {
    GameObject* templ = engine::Templates::Get(Constant::PrefabPath::Tower(t.id, t.level, t.branch));
    return templ ? engine::Ref<T::BaseTower>(templ->GetComponent<T::BaseTower>())
                 : engine::Ref<T::BaseTower>();
}

// A stat of the card: its picture and its value; on the tower card also a small line under the
// value for the standing tower's value on an upgrade card, the value moved up to make room.
struct StatCell {
    engine::ui::Text* value = nullptr;
    engine::ui::Text* current = nullptr;
};
StatCell MakeStatCell(GameObject* row, const char* name, const char* sprite, float x, float width,
                      bool withCurrent) {
    GameObject* cell = Widget(name, row, {0, 0.5f}, {0, 0.5f}, {x, 0}, {width, 56});
    StatCell c;
    if (!withCurrent) {
        AddImage(Widget("icon", cell, {0, 0.5f}, {0, 0.5f}, {0, 0}, {46, 46}), sprite);
        c.value = AddText(Widget("value", cell, {0, 0.5f}, {0, 0.5f}, {50, 0}, {width - 50, 50}), "", 24,
                          kTitleColor, engine::ui::TextAnchor::MiddleLeft);
        return c;
    }
    // Picture and value in the upper part, the "now" line across the whole cell below them.
    AddImage(Widget("icon", cell, {0, 0.5f}, {0, 0.5f}, {4, 10}, {36, 36}), sprite);
    c.value = AddText(Widget("value", cell, {0, 0.5f}, {0, 0.5f}, {44, 10}, {width - 44, 34}), "", 24,
                      kTitleColor, engine::ui::TextAnchor::MiddleLeft);
    c.current = AddText(Widget("current", cell, {0, 0.5f}, {0, 0.5f}, {0, -18}, {width, 20}), "", 17,
                        kBodyColor, engine::ui::TextAnchor::MiddleLeft, false);
    return c;
}

// The four stats in a row, each cell as wide as its longest value ("1000", "medium", "0.75",
// "0.75s" in bold, and "now medium" under it), so none runs into the next picture.
struct StatRow {
    StatCell damage, range, speed, duration;
};
StatRow StatCells(GameObject* row, bool withCurrent) {
    return {MakeStatCell(row, "damage", kStatDamageArt, 0, 118, withCurrent),
            MakeStatCell(row, "range", kStatRangeArt, 122, 164, withCurrent),
            MakeStatCell(row, "speed", kStatSpeedArt, 290, 114, withCurrent),
            MakeStatCell(row, "duration", kStatDurationArt, 408, 124, withCurrent)};
}

T::ActionDescription* BuildBoard(GameObject* canvas) {
    GameObject* obj = Widget("ActionDescription", canvas, {0, 0}, {0.5f, 0.5f}, {0, 0}, kBoardSize);
    AddImage(obj, kBoardArt, true);
    auto* board = obj->AddComponent<T::ActionDescription>();
    board->myRectTransform = obj->GetComponent<engine::ui::RectTransform>();

    GameObject* title = Widget("title", obj, {0.5f, 1}, {0.5f, 1}, {0, -22}, {kBoardSize.x - 48, 86});
    board->title = title->Ref();
    board->action = AddText(StretchedWidget("action", title), "", 34, kTitleColor);
    board->action->wrap = true;

    GameObject* body = Widget("body", obj, {0.5f, 1}, {0.5f, 1}, {0, -112}, {kBoardSize.x - 56, 150});
    board->body = body->Ref();
    board->description = AddText(StretchedWidget("description", body), "", 25, kBodyColor,
                                 engine::ui::TextAnchor::UpperLeft, false);
    board->description->wrap = true;

    GameObject* stats = Widget("towerStat", obj, {0.5f, 0}, {0.5f, 0}, {0, 22}, {kBoardSize.x - 48, 60});
    board->towerStat = stats->Ref();
    const StatRow cells = StatCells(stats, true);
    board->damage = cells.damage.value;
    board->range = cells.range.value;
    board->speed = cells.speed.value;
    board->duration = cells.duration.value;
    board->currentDamage = cells.damage.current;
    board->currentRange = cells.range.current;
    board->currentSpeed = cells.speed.current;
    board->currentDuration = cells.duration.current;
    return board;
}

T::TowerOption* BuildMenu(GameObject* canvas, T::ActionDescription* board) {
    GameObject* obj = Widget("TowerOption", canvas, {0, 0}, {0.5f, 0.5f}, {0, 0}, kMenuArea);
    auto* menu = obj->AddComponent<T::TowerOption>();
    menu->myRectTransform = obj->GetComponent<engine::ui::RectTransform>();
    menu->actDes = board;
    GameObject* body = StretchedWidget("Body", obj);
    menu->body = body->Ref();
    // The ring takes the presses between the buttons, so the point under the menu is not tapped
    // again through it.
    AddImage(Widget("Ring", body, {0.5f, 0.5f}, {0, 0}, {kRingSize, kRingSize}), kRingArt, true);

    const std::array<float, 4> buildAngles{135, 45, 225, 315};
    const std::array<engine::Ref<T::TowerButton>*, 4> builds{&menu->buildTower1, &menu->buildTower2,
                                                             &menu->buildTower3, &menu->buildTower4};
    for (int k = 0; k < 4; ++k) {
        *builds[static_cast<size_t>(k)] =
            MakeTowerButton("buildTower" + std::to_string(k + 1), body,
                            Around(buildAngles[static_cast<size_t>(k)]), static_cast<Action>(k), "", "");
    }
    menu->upgrade =
        MakeTowerButton("upgrade", body, Around(90), Action::UPGRADE, kUpgradeArt, kUpgradePoorArt);
    menu->upgrade1 =
        MakeTowerButton("upgrade1", body, Around(135), Action::UPGRADE_1, kFork0Art, kFork0PoorArt);
    menu->upgrade2 =
        MakeTowerButton("upgrade2", body, Around(45), Action::UPGRADE_2, kFork1Art, kFork1PoorArt);
    menu->sell = MakeTowerButton("sell", body, Around(270), Action::SELL, kSellArt, kSellArt);

    // Modes 0-1 on the upper corners (two modes), 0-4 on the corners and below (five), 5 on top
    // (the single switch).
    const std::array<float, kModeButtons> modeAngles{150, 30, 210, 330, 270, 90};
    for (int i = 0; i < kModeButtons; ++i)
        menu->mainTowerFunction.emplace_back(
            MakeModeButton(i, body, Around(modeAngles[static_cast<size_t>(i)])));

    for (int k = 0; k < 4; ++k) {
        menu->baseTower[static_cast<size_t>(k)] = TemplateTower({k, 0, 0});
        menu->mainTower[static_cast<size_t>(k)] = TemplateTower(MainTowerIdentity(k));
    }
    return menu;
}

}  // namespace

T::TowerOption* BuildTowerMenu() {
    GameObject* canvasObj = engine::World::Get().CreateObject("TowerMenuCanvas");
    canvasObj->AddComponent<engine::ui::Canvas>()->sortingOrder = kTowerMenuCanvasOrder;
    T::ActionDescription* board = BuildBoard(canvasObj);
    T::TowerOption* menu = BuildMenu(canvasObj, board);
    // Hidden until a point opens it (its waking hides it too, but outside a scene build it woke
    // before its parts existed).
    menu->Hide();
    return menu;
}

std::vector<std::string> TowerMenuSprites() {
    return {kMenuArt.begin(), kMenuArt.end()};
}

T::UnitInfomationController* BuildUnitInfoPopup(GameObject* parent) {
    GameObject* obj = Widget("UnitInfomation", parent, {0.5f, 0.5f}, {0, 0}, {560, 120});
    AddImage(obj, kBoardArt, true);
    auto* popup = obj->AddComponent<T::UnitInfomationController>();
    GameObject* row = Widget("stats", obj, {0.5f, 0.5f}, {0, 0}, {kBoardSize.x - 48, 60});
    const StatRow cells = StatCells(row, false);
    popup->damage = cells.damage.value;
    popup->range = cells.range.value;
    popup->speed = cells.speed.value;
    popup->duration = cells.duration.value;
    obj->SetActive(false);
    return popup;
}

}  // namespace content
