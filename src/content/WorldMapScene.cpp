/*
 * Builds the world map scene: the sea and map with a button for each mission, the corner buttons,
 * and the popups for settings, encyclopedia, upgrades, shop and coming soon. BuildWorldMap is
 * registered as the scene's builder and calls the other builders in drawing order, so what is made
 * later lies above what came before. The popups are handed to the UIManager on the canvas.
 * MissionSpot gives button places in map picture coordinates, and MissionHasBoss reads a mission's
 * table to decide on the boss badge.
 */
#include "content/WorldMapScene.h"

#include <array>
#include <string>

#include "content/AdsBuilder.h"
#include "content/EncyclopediaBuilder.h"
#include "content/MenuWidgets.h"
#include "content/SceneSounds.h"
#include "content/ShopBuilder.h"
#include "content/UpgradeScreenBuilder.h"
#include "content/WidgetKit.h"
#include "data/CSVReader.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Constant.h"
#include "screens/ComingSoonPopup.h"
#include "screens/gameplay/shop/ShopPopupController.h"
#include "screens/worldmap/ButtonEncyclopediaController.h"
#include "screens/worldmap/ButtonGemController.h"
#include "screens/worldmap/ButtonMissionController.h"
#include "screens/worldmap/ButtonSettingController.h"
#include "screens/worldmap/ButtonShopController.h"
#include "screens/worldmap/ButtonUpgradeController.h"
#include "screens/worldmap/Mission.h"
#include "screens/worldmap/SettingController.h"
#include "screens/worldmap/UIManager.h"
#include "screens/worldmap/WorldMapManager.h"
#include "screens/worldmap/setting/ButtonHomeController.h"
#include "screens/worldmap/setting/ButtonMusicController.h"
#include "screens/worldmap/setting/ButtonSoundController.h"
#include "screens/worldmap/shop/ButtonBackController.h"
#include "screens/worldmap/upgrade/ButtonBackController.h"
#include "screens/worldmap/upgrade/UpgradeController.h"
#include "widgets/ButtonFrame.h"
#include "widgets/PopupTransition.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::World;
using engine::ui::TextAnchor;

constexpr float kMargin = 36;
constexpr float kRound = 140;
constexpr float kMissionSize = 130;
const Color kCream = Color::FromRgb(0xfff4d6);
// The spots below are measured in this size, from the top left corner with y down. The frame is
// built at the same size, so a change here moves every button.
constexpr Vec2 kMapSize{2048, 1152};

// Four rows winding back and forth up the islands: missions 1–10 on the near ones, 11–20 on the
// far ones still in mist. Keep in step with the road in tools/art/meta_screens.
constexpr std::array<Vec2, kWorldMapMissions> kSpots{{
    {250, 975},  {540, 950},  {830, 980},  {1120, 950}, {1410, 975},  //
    {1680, 745}, {1390, 715}, {1100, 745}, {810, 715},  {520, 745},   //
    {330, 500},  {620, 470},  {910, 500},  {1200, 470}, {1490, 500},  //
    {1720, 270}, {1430, 240}, {1140, 270}, {850, 240},  {560, 270},
}};

// Relative to the map frame's centre, y up, as the widgets are placed.
Vec2 FramePosition(int id) {
    // Example: mission 0 at (250, 975) becomes (250 - 1024, 576 - 975) = (-774, -399), left of the
    // centre and below it.
    const Vec2 p = MissionSpot(id);
    return {p.x - kMapSize.x / 2, kMapSize.y / 2 - p.y};
}

// Makes one mission button with its number, stars, victory mark, padlock and, where needed, boss
// badge, and gives the controller what it needs to switch them. Ids count from 0, while the object
// name and the number shown count from 1: id 0 is "Mission1".
WorldMap::ButtonMissionController* BuildMission(GameObject* frame, int id) {
    const std::string name = "Mission" + std::to_string(id + 1);
    GameObject* b = FramedButton(name.c_str(), frame, {0.5f, 0.5f}, FramePosition(id),
                                 {kMissionSize, kMissionSize}, "worldmap/mission");
    auto* widget = b->GetComponent<engine::ui::Button>();
    // Locked buttons turn to grey stone under their padlock.
    widget->disabledColor = Color(0.55f, 0.58f, 0.62f, 1);
    AddText(Widget("number", b, {0.5f, 0.5f}, {0, 6}, {120, 80}), std::to_string(id + 1), 56, kCream);

    auto* button = b->AddComponent<WorldMap::ButtonMissionController>();
    button->missionId = id;
    // Indexed by star count, 0 to 3, so spriteStar[2] is the picture with two stars.
    for (int s = 0; s < 4; ++s)
        button->spriteStar[static_cast<size_t>(s)] = "worldmap/stars_" + std::to_string(s);
    // Anchored to the button's bottom edge with the pivot at its own top, so the stars hang below
    // the button and overlap it by 4 units.
    button->star = AddImage(Widget("star", b, {0.5f, 0}, {0.5f, 1}, {0, 4}, {156, 58}), "worldmap/stars_0");
    engine::ui::Image* won =
        AddImage(Widget("victory", b, {1, 1}, {0.5f, 0.5f}, {-6, -6}, {58, 58}), "worldmap/won");
    // Only the image is switched off here; the padlock below is hidden as a whole object.
    won->SetEnabled(false);
    button->victory = won;
    // Without a boss no badge is made, and button->boss keeps its default value.
    if (MissionHasBoss(id)) {
        GameObject* boss = Widget("boss", b, {0, 1}, {0.5f, 0.5f}, {6, -6}, {66, 66});
        AddImage(boss, "worldmap/boss");
        button->boss = boss->Ref();
    }
    // In the corner, so the number still reads through the lock.
    GameObject* lock = Widget("padlock", b, {1, 0}, {0.5f, 0.5f}, {-12, 16}, {54, 63});
    AddImage(lock, "worldmap/padlock");
    lock->SetActive(false);
    button->padlock = lock->Ref();
    return button;
}

// Draws the sea across the whole canvas, then the map frame with its buttons, then the flag above
// them. The buttons are children of the frame, so they keep their places on the islands at any
// screen shape.
void BuildMap(GameObject* canvas) {
    AddImage(StretchedWidget("sea", canvas), "worldmap/sea");
    // The map keeps its shape: wider or taller screens show more of the cloud sea around it.
    GameObject* frame = Widget("MapFrame", canvas, {0.5f, 0.5f}, {0, 0}, kMapSize);
    AddImage(frame, "worldmap/map");
    auto* mission = frame->AddComponent<WorldMap::Mission>();
    // Added in id order, so a button's index in listMissionButton is its mission id.
    for (int id = 0; id < kWorldMapMissions; ++id)
        mission->listMissionButton.emplace_back(BuildMission(frame, id));
    // The pole's foot stands just right of the button's centre line.
    GameObject* flag = Widget("flag", frame, {0.5f, 0.5f}, {-0.61f, 0.154f}, {0, 0}, {90, 130});
    AddImage(flag, "worldmap/flag");
    flag->SetActive(false);
    // The flag can be set straight to a button's position, as its pivot holds the offset: -0.61 of
    // 90 puts its left edge about 55 units to the right, and 0.154 of 130 puts its bottom edge 20
    // units below.
    mission->flag = flag->Ref();
}

// Places the round buttons and the gem counter by their corners, so they follow the screen edges.
// In the top row the offsets are 36 + 70 = 106 and 72 + 210 = 282: the 176 between them is one
// button of 140 plus one margin.
void BuildCornerButtons(GameObject* canvas) {
    GameObject* setting =
        RoundIconButton("ButtonSetting", canvas, {0, 1}, {kMargin + kRound / 2, -kMargin - kRound / 2},
                        kRound, "worldmap/icon_settings");
    setting->AddComponent<WorldMap::ButtonSettingController>();
    GameObject* book =
        RoundIconButton("ButtonEncyclopedia", canvas, {0, 1},
                        {kMargin * 2 + kRound * 1.5f, -kMargin - kRound / 2}, kRound, "worldmap/icon_book");
    book->AddComponent<WorldMap::ButtonEncyclopediaController>();

    GameObject* gem = FramedButton("ButtonGem", canvas, {1, 1}, {-kMargin - 190, -kMargin - 66}, {380, 132},
                                   "worldmap/gem_counter");
    auto* counter = gem->AddComponent<WorldMap::ButtonGemController>();
    // The "0" is only a starting text; the controller keeps the pointer to this label. Left
    // alignment holds the first digit in place as the number gets longer.
    counter->gem = AddText(Widget("gem", gem, {0, 0.5f}, {0, 0.5f}, {120, 4}, {180, 90}), "0", 66, kCream,
                           TextAnchor::MiddleLeft);

    GameObject* upgrade =
        RoundIconButton("ButtonUpgrade", canvas, {1, 0}, {-kMargin - 100, kMargin + 60 + kRound / 2}, kRound,
                        "worldmap/icon_upgrade");
    Caption(upgrade, "Upgrades");
    upgrade->AddComponent<WorldMap::ButtonUpgradeController>();
    GameObject* shop =
        RoundIconButton("ButtonShop", canvas, {1, 0}, {-kMargin - 340, kMargin + 60 + kRound / 2}, kRound,
                        "worldmap/icon_shop");
    Caption(shop, "Shop");
    shop->AddComponent<WorldMap::ButtonShopController>();
}

// Adds one settings row with a label on the left and a toggle on the right. Switch must be a
// component with the string members spriteOn and spriteOff; their names are built from kind, so
// "music" gives "worldmap/toggle_music_on" and "worldmap/toggle_music_off".
template <typename Switch>
void SwitchRow(GameObject* panel, const char* name, const char* label, float y, const char* kind) {
    GameObject* row = Widget("row", panel, {0.5f, 1}, {0, y}, {600, 150});
    AddText(Widget("label", row, {0, 0.5f}, {0, 0.5f}, {40, 0}, {300, 80}), label, 52, kCream,
            TextAnchor::MiddleLeft);
    GameObject* b = Widget(name, row, {1, 0.5f}, {1, 0.5f}, {-40, 0}, {220, 130});
    // The image has to be a raycast target, because it is the area that receives the button's
    // presses.
    AddImage(b, "", true);
    b->AddComponent<engine::ui::Button>();
    auto* toggle = b->AddComponent<Switch>();
    toggle->spriteOn = std::string("worldmap/toggle_") + kind + "_on";
    toggle->spriteOff = std::string("worldmap/toggle_") + kind + "_off";
}

// Builds the settings panel, hidden, under the settings button. Its top edge is at -72 - 140 =
// -212, one margin below the button, whose lower edge is at -36 - 140 = -176.
WorldMap::SettingController* BuildSettings(GameObject* canvas) {
    // The popup is its own panel: a release outside this rectangle closes it.
    GameObject* p = Widget("setting", canvas, {0, 1}, {0, 1}, {kMargin, -kMargin * 2 - kRound}, {680, 700});
    AddImage(p, "worldmap/panel_small", true);
    AddText(Widget("title", p, {0.5f, 1}, {0.5f, 1}, {0, -36}, {560, 90}), "Settings", 66, kCream);
    SwitchRow<ButtonMusicController>(p, "ButtonMusic", "Music", -190, "music");
    SwitchRow<ButtonSoundController>(p, "ButtonSound", "Sound", -330, "sound");
    GameObject* home = FramedButton("ButtonHome", p, {0.5f, 0}, {0, 124}, {440, 130}, "worldmap/button_wide");
    AddImage(Widget("icon", home, {0, 0.5f}, {44, 4}, {76, 76}), "worldmap/icon_home");
    AddText(Widget("label", home, {0.5f, 0.5f}, {46, 4}, {300, 80}), "Main menu", 44, kCream);
    home->AddComponent<WorldMap::Setting::ButtonHomeController>();

    auto* anim = p->AddComponent<engine::Animator>("ui_popup");
    // Unscaled time lets the popup animate even while the game's time scale is zero.
    anim->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    p->AddComponent<PopupTransition>()->startScale = 0.8f;
    auto* setting = p->AddComponent<WorldMap::SettingController>();
    setting->useAnimation = true;
    setting->myAnim = anim;
    // Hidden only after the animator, transition and controller are in place, so the popup is
    // complete when it is first shown.
    p->SetActive(false);
    return setting;
}

// Builds the notice for islands that aren't open yet: a dimming layer over the whole canvas and a
// panel with an OK button on top.
ComingSoonPopup* BuildComingSoon(GameObject* canvas) {
    GameObject* dim = StretchedWidget("ComingSoonDim", canvas);
    // As a raycast target, the layer keeps presses beside the panel from reaching the map
    // underneath.
    AddImage(dim, "", true)->color = Color(0.04f, 0.07f, 0.13f, 0.55f);
    GameObject* p = Widget("ComingSoon", canvas, {0.5f, 0.5f}, {0, 0}, {980, 620});
    AddImage(p, "worldmap/panel_small", true);
    AddImage(Widget("art", p, {0.5f, 1}, {0.5f, 1}, {0, -40}, {200, 170}), "worldmap/coming_soon");
    AddText(Widget("title", p, {0.5f, 1}, {0.5f, 1}, {0, -220}, {860, 90}), "Coming soon", 72, kCream);
    AddText(Widget("body", p, {0.5f, 1}, {0.5f, 1}, {0, -310}, {860, 80}),
            "These islands are still lost in the mist.", 40, Color::FromRgb(0xdbe9ff),
            TextAnchor::MiddleCenter, false);
    GameObject* ok = FramedButton("ButtonOK", p, {0.5f, 0}, {0, 100}, {320, 130}, "worldmap/button_wide");
    AddText(Widget("label", ok, {0.5f, 0.5f}, {0, 4}, {240, 80}), "OK", 60, kCream);
    auto* popup = p->AddComponent<ComingSoonPopup>();
    popup->buttonOK = ok->GetComponent<engine::ui::Button>();
    // The layer is a sibling of the panel, not its child, so hiding the panel wouldn't hide it;
    // the popup needs this reference to control both.
    popup->dim = dim->Ref();
    return popup;
}

// Puts the scene together. The order of calls matters: the map comes first, the corner buttons
// over it and the popups over those. The video button is made early, so that the popups cover it
// and BuildVideoAdsPopup can be given it at the end.
void BuildWorldMap() {
    World& w = World::Get();
    MenuCamera(Color::FromRgb(0x8cc4ee));
    w.CreateObject("WorldMapManager")->AddComponent<WorldMap::WorldMapManager>();

    GameObject* canvas = ScreenCanvas("WorldMapCanvas");
    // The UIManager must exist before the popups, since each one is stored in it as soon as it is
    // built.
    auto* ui = canvas->AddComponent<WorldMap::UIManager>();
    BuildMap(canvas);
    BuildCornerButtons(canvas);
    // Left of the gem counter; it shows itself only while a rewarded video is ready.
    VideoButton* video = BuildVideoButton(canvas, {1, 1}, {-kMargin - 480, -kMargin - 66});
    ui->setting = BuildSettings(canvas);
    ui->encyclopedia = BuildEncyclopedia(canvas);
    ui->upgrade = BuildUpgradePopup(canvas);
    // The map's manager closes the upgrade screen.
    if (GameObject* back = ui->upgrade->go().Find("panel/ButtonBack"))
        back->AddComponent<WorldMap::Upgrade::ButtonBackController>();
    ShopPopupController* shop = BuildShopPopup(canvas, false);
    // The map's manager closes the shop, with its sound.
    if (engine::GameObject* close = ShopCloseButton(*shop))
        close->AddComponent<WorldMap::Shop::ButtonBackController>();
    ui->shop = shop;
    ui->comingSoon = BuildComingSoon(canvas);
    BuildVideoAdsPopup(canvas, video);  // last, so the reward shows above everything
    MakeSceneMusic("bgm_world_map");
}

}  // namespace

// Returns the spot in map picture coordinates, y down; FramePosition converts it for widgets. The
// id must be from 0 to kWorldMapMissions - 1, as the array is indexed without a range check.
Vec2 MissionSpot(int id) {
    return kSpots[static_cast<size_t>(id)];
}

// Goes through the mission's table twice: first to find the highest wave number, then to look for
// enemy 21 or 22 in that wave. If the last wave is 9, one of them in wave 4 doesn't count. It
// reads the file on each call, once per mission button while the scene is built.
bool MissionHasBoss(int id) {
    Data::CSVTable table;
    try {
        table = Data::CSVReader::Read(Constant::FilePath::Map(id));
    } catch (const engine::ResourceError&) {
        // A mission without a table simply gets no badge. Other errors from reading aren't caught
        // here and go on to the caller.
        return false;
    }
    // Gives -1 when the row lacks the column or the cell holds something other than an int32, so
    // an odd cell can't raise an error here.
    auto intCell = [](const Data::CSVRow& row, const char* column) -> int {
        auto it = row.find(column);
        if (it == row.end()) return -1;
        const int32_t* v = std::get_if<int32_t>(&it->second);
        return v ? *v : -1;
    };
    int last = -1;
    for (const Data::CSVRow& row : table)
        last = std::max(last, intCell(row, "wave"));
    for (const Data::CSVRow& row : table) {
        // Rows whose wave can't be read count as -1 and are passed over as soon as any row has a
        // real wave number.
        if (intCell(row, "wave") != last) continue;
        const int enemy = intCell(row, "enemy_id");
        if (enemy == 21 || enemy == 22) return true;
    }
    return false;
}

// Only hands the builder over under the scene's name; no object is made until the World runs it.
void RegisterWorldMapScene() {
    World::Get().RegisterScene(std::string(Constant::SceneName::WorldMap), BuildWorldMap);
}

}  // namespace content
