/*
 * Assembles the end-of-mission popup in code and leaves it switched off. The frame comes first,
 * then the EndGameBoard component on its root, because the later steps write references into that
 * component and bind buttons to its methods. Banners, stars, gems and buttons all go on the
 * frame's panel, so moving the panel moves them together. What is shown afterwards is left to the
 * board, which works through the references stored here.
 */
#include "content/EndBoardBuilder.h"

#include <string>

#include "content/PopupKit.h"
#include "content/WidgetKit.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screens/gameplay/EndGameBoard.h"
#include "screens/gameplay/StarBurst.h"
#include "screens/gameplay/StarPop.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kPanel{1240, 800};
// Set below the centre, so the banner above the panel stays clear of the mission ribbon.
constexpr float kPanelDrop = 50;
const Color kInk = Color::FromRgb(0x2f3f56);

// Both banners take the same place and stay active here, so the board has to pick one through the
// two references. At y 350 and 260 high, a banner reaches 480, which is 80 above the top edge of
// the 800-high panel.
void BuildBanners(GameObject* panel, Gameplay::EndGameBoard& board) {
    GameObject* victory = Widget("bannerVictory", panel, {0.5f, 0.5f}, {0, 350}, {960, 260});
    AddImage(victory, "UI/board/banner_victory");
    MakeLabel("title", victory, {0, 14}, {560, 110}, "Victory", 88, Color::FromRgb(0x5a3804));
    GameObject* defeat = Widget("bannerDefeat", panel, {0.5f, 0.5f}, {0, 350}, {960, 260});
    AddImage(defeat, "UI/board/banner_defeat");
    MakeLabel("title", defeat, {0, -22}, {560, 110}, "Defeat", 88, Color::FromRgb(0xf1f4f8));
    board.bannerVictory = victory->Ref();
    board.bannerDefeat = defeat->Ref();
}

void BuildStars(GameObject* panel, Gameplay::EndGameBoard& board) {
    struct Slot {
        Vec2 pos;
        float size;
    };
    // The middle star stands higher and larger, as on a podium.
    const Slot slots[] = {{{-240, 120}, 180}, {{0, 155}, 220}, {{240, 120}, 180}};
    // Creation order is drawing order inside this row: empty slots first, then the flash, then the
    // full stars that cover the slots.
    GameObject* row = StretchedWidget("stars", panel);
    for (const Slot& s : slots)
        AddImage(Widget("slot", row, {0.5f, 0.5f}, s.pos, {s.size, s.size}), "UI/board/star_slot");
    // Behind the stars, so each lands in front of its own flash.
    GameObject* effect = Widget("starEffect", row, {0.5f, 0.5f}, {0, 0}, {360, 360});
    auto* burst = effect->AddComponent<Gameplay::StarBurst>();
    burst->image = AddImage(effect, "UI/board/star_burst");
    effect->SetActive(false);
    board.starEffect = burst;
    // One index ties everything for a star together: i = 0 gives the left slot, object "star0",
    // board.stars[0] and the clip "star_1". Clip names count from one, objects from zero.
    for (size_t i = 0; i < 3; ++i) {
        const Slot& s = slots[i];
        GameObject* star =
            Widget(("star" + std::to_string(i)).c_str(), row, {0.5f, 0.5f}, s.pos, {s.size, s.size});
        AddImage(star, "UI/board/star_full");
        auto* anim = star->AddComponent<engine::Animator>("ui_board_star");
        // Unscaled time lets the star's clip play even when the game's time scale is zero.
        anim->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
        star->AddComponent<Gameplay::StarPop>();
        star->SetActive(false);
        board.stars[i] = star->Ref();
        // The sound sources sit on the panel and not on the stars, which start inactive, so a
        // source does not depend on its star being switched on.
        auto* sound = panel->AddComponent<engine::AudioSource>();
        sound->clip = "star_" + std::to_string(i + 1);
        board.soundStar[i] = sound;
    }
}

void BuildGems(GameObject* panel, Gameplay::EndGameBoard& board) {
    GameObject* row = Widget("gems", panel, {0.5f, 0.5f}, {0, -75}, {520, 120});
    AddImage(Widget("icon", row, {0.5f, 0.5f}, {-70, 0}, {104, 104}), "UI/hud_gem");
    // The left-middle pivot at the row's centre makes the number grow to the right. The icon ends
    // at -18, so a gap of 18 stays whatever the number's length.
    board.gemText = AddText(Widget("gemText", row, {0.5f, 0.5f}, {0, 0.5f}, {0, 0}, {300, 110}), "", 84, kInk,
                            engine::ui::TextAnchor::MiddleLeft);
}

// The button must already carry a Button component, since the lookup is used without a null check.
// Taking a member pointer lets one table row describe a whole button.
void Bind(GameObject* button, Gameplay::EndGameBoard* board, void (Gameplay::EndGameBoard::*op)()) {
    button->GetComponent<engine::ui::Button>()->onClick.AddListener([board, op] { (board->*op)(); }, board);
}

void BuildButtons(GameObject* panel, Gameplay::EndGameBoard& board) {
    using B = Gameplay::EndGameBoard;
    struct Choice {
        const char* name;
        const char* icon;
        float x;
        void (B::*op)();
    };
    // Buttons of 170 at steps of 210 leave gaps of 40, and the row is symmetric about x = 0.
    const Choice row[] = {{"ButtonHome", "UI/board/icon_home", -315, &B::Home},
                          {"ButtonReplay", "UI/board/icon_replay", -105, &B::Replay},
                          {"ButtonShop", "UI/board/icon_shop", 105, &B::Shop},
                          {"ButtonRate", "UI/board/icon_rate", 315, &B::OnClickButtonRate}};
    for (const Choice& c : row)
        Bind(MakeRoundButton(c.name, panel, {c.x, -270}, 170, RoundStyle::Blue, c.icon), &board, c.op);
    // Going on is the victory's own, larger button beside the gems.
    GameObject* next =
        MakeRoundButton("ButtonNext", panel, {445, -75}, 200, RoundStyle::Green, "UI/board/icon_next");
    Bind(next, &board, &B::NextMission);
    // The lock is a child of the button, so it disappears with it, yet its own reference lets the
    // board switch it separately.
    GameObject* lock = Widget("lock", next, {0.5f, 0.5f}, {58, 58}, {88, 88});
    AddImage(lock, "UI/board/icon_lock");
    board.buttonNext = next->Ref();
    board.nextLock = lock->Ref();
}

}  // namespace

Gameplay::EndGameBoard* BuildEndBoard(GameObject* canvas) {
    PopupFrame f = MakePopupFrame("endGameBoard", canvas, kPanel, "UI/board/panel", "ui_board");
    // Only y is replaced. The panel's top edge goes from 400 to 350 above the centre, and the
    // banner's top from 480 to 430.
    f.panel->GetComponent<engine::ui::RectTransform>()->anchoredPosition.y = -kPanelDrop;
    auto* board = f.root->AddComponent<Gameplay::EndGameBoard>();
    board->myAnim = f.root->GetComponent<engine::Animator>();
    BuildBanners(f.panel, *board);
    BuildStars(f.panel, *board);
    BuildGems(f.panel, *board);
    BuildButtons(f.panel, *board);
    // Switched off last, once every part is in place and every reference is stored.
    f.root->SetActive(false);
    return board;
}

}  // namespace content
