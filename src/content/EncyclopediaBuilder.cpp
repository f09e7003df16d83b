/*
 * Builds the encyclopedia popup: one page for each regular tower kind, then pages of enemy cards,
 * with tabs and arrows to move between them. Names, figures and descriptions are read from the
 * same templates the battle units come from, so a change there shows up here without a second
 * table. BuildEncyclopedia adds the pages to the book in order, and the tabs refer to them by
 * index, so that order matters. TowerPage and EnemyPage work out positions, while TowerCard and
 * EnemyCard fill in one card each.
 */
#include "content/EncyclopediaBuilder.h"

#include <string>
#include <vector>

#include "battle/EnemyController.h"
#include "content/MenuWidgets.h"
#include "content/UnitTemplates.h"
#include "content/WidgetKit.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Constant.h"
#include "screens/worldmap/EncyclopediaBook.h"
#include "screens/worldmap/EncyclopediaController.h"
#include "screens/worldmap/encyclopedia/ButtonBackController.h"
#include "screens/worldmap/encyclopedia/ButtonPageController.h"
#include "towers/BaseTower.h"
#include "towers/StatText.h"
#include "towers/ZapTower.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::ui::TextAnchor;
using Unit::Enemy::EnemyController;
using Unit::Tower::BaseTower;
namespace Stat = Unit::Tower::StatText;

const Color kCream = Color::FromRgb(0xfff4d6);
const Color kSoft = Color::FromRgb(0xc9d8ee);
const Color kGold = Color::FromRgb(0xffd965);
constexpr Vec2 kPanel{1840, 1040};
constexpr float kContentTop = -150;  // below the title and the tabs
constexpr Vec2 kTowerCard{560, 224};

struct Kind {
    const char* title;
    const char* icon;
};
// Indexed by the kind number that is also passed to TowerLine, so the rows must keep that order.
// If kRegularTowerKinds grew without a new row, the extra entry would hold null pointers.
constexpr Kind kKinds[kRegularTowerKinds] = {
    {"Archer towers", "worldmap/icon_archer"},
    {"Liquid towers", "worldmap/icon_liquid"},
    {"Lightning towers", "worldmap/icon_lightning"},
    {"Artillery", "worldmap/icon_artillery"},
};

std::string Number(float v) {
    return Stat::Number(v);
}

// Each page gets the same place and size on the panel, so they overlap and the book has to show
// one at a time.
GameObject* Page(GameObject* panel, const std::string& name) {
    GameObject* page = Widget(name.c_str(), panel, {0.5f, 1}, {0.5f, 1}, {0, kContentTop}, {1760, 800});
    return page;
}

// Anchor and pivot are both the upper left corner, so topLeft is measured from the page's own
// corner and y goes negative on the way down.
GameObject* Card(GameObject* page, const char* name, Vec2 topLeft, Vec2 size, const char* sprite) {
    GameObject* c = Widget(name, page, {0, 1}, {0, 1}, topLeft, size);
    AddImage(c, sprite);
    return c;
}

// The box is one line high, 1.3 times the text size: 24 gives 31.2. Longer text needs wrap and a
// taller box, which the caller sets on the returned text.
engine::ui::Text* Line(GameObject* card, const char* name, Vec2 topLeft, float width, const std::string& text,
                       float size, Color color, bool bold) {
    auto* t = AddText(Widget(name, card, {0, 1}, {0, 1}, topLeft, {width, size * 1.3f}), text, size, color,
                      TextAnchor::UpperLeft, bold);
    return t;
}

// Null when the template is missing or has no BaseTower, and callers must check for it.
const BaseTower* TowerTemplate(const Data::TowerInfo& id) {
    GameObject* tpl = engine::Templates::TryGet(Constant::PrefabPath::Tower(id.id, id.level, id.branch));
    return tpl ? tpl->GetComponent<BaseTower>() : nullptr;
}

void TowerCard(GameObject* page, const Data::TowerInfo& id, Vec2 topLeft, bool branch) {
    const BaseTower* t = TowerTemplate(id);
    // No template means no card. The others stay where they are, because positions come from level
    // and branch and not from a running count.
    if (!t) return;
    GameObject* c =
        Card(page, "card", topLeft, kTowerCard, branch ? "worldmap/card_branch" : "worldmap/card");
    // The tower as it stands on the field, beside its name and figures.
    if (const auto* art = t->go().GetComponent<engine::SpriteRenderer>(); art && !art->sprite.empty())
        AddImage(Widget("picture", c, {0, 1}, {0, 1}, {10, -8}, {112, 112}), art->sprite)->preserveAspect =
            true;
    // The picture covers x 10 to 122, so text starts at 132; 560 - 132 - 12 leaves it 416 wide.
    constexpr float kText = 132, kTextWidth = kTowerCard.x - kText - 12;
    Line(c, "name", {kText, -14}, kTextWidth, t->myName, 32, kCream, true);
    // A ZapTower, or a class derived from it, has its damage shown per second, so the reload time
    // is left off its card.
    const bool beam = dynamic_cast<const Unit::Tower::ZapTower*>(t) != nullptr;
    std::string stats = "Damage <color=#ffd965>" + Number(t->damage) + (beam ? "/s" : "") +
                        "</color>  Range " + Number(t->rangeRadius);
    if (!beam) stats += "  Reload " + Number(t->reloadTime) + " s";
    Line(c, "stats", {kText, -56}, kTextWidth, stats, 22, kSoft, false);
    const bool air = t->CheckType(EnemyController::ENEMY_TYPE::FLY);
    Line(c, "cost", {kText, -88}, kTextWidth,
         "Cost <color=#ffd965>" + std::to_string(t->cost) + "</color> gold  " +
             (air ? "Hits flyers" : "Ground only"),
         22, kSoft, false);
    // Line gives a box of one line, so wrapping and height are set afterwards. From -128 a height
    // of 90 ends at -218, just inside the 224 high card.
    auto* desc = Line(c, "description", {24, -128}, 512, t->description, 24, kCream, false);
    desc->wrap = true;
    desc->rectTransform()->sizeDelta = {512, 90};
}

// A gold arrow in the gap between two cards: what follows what.
void Arrow(GameObject* page, Vec2 centre, const char* glyph) {
    AddText(Widget("arrow", page, {0, 1}, {0.5f, 0.5f}, centre, {60, 60}), glyph, 48, kGold);
}

// Levels 0 to 2 fill the left column and higher levels go to the column of their branch. Past
// level 2 the branch must be 0 or 1, because it indexes kCol.
GameObject* TowerPage(GameObject* panel, int kind) {
    GameObject* page = Page(panel, "towers" + std::to_string(kind));
    const std::vector<Data::TowerInfo> line = TowerLine(kind);
    // The shared start of the line on the left, then each branch in its own column.
    constexpr float kCol[3] = {20, 600, 1180};
    // Cards are 224 high, so rows of 240 leave a gap of 16; the arrows at y + 8 sit in the middle
    // of it.
    constexpr float kRow = 240;
    AddImage(Widget("icon", page, {0, 1}, {0, 1}, {kCol[1] + 10, 6}, {84, 84}), kKinds[kind].icon);
    Line(page, "heading", {kCol[1] + 110, 10}, 1000, kKinds[kind].title, 52, kGold, true);
    Line(page, "hint", {kCol[1] + 110, -70}, 1000,
         "Build it, upgrade it twice, then choose one of the two branches.", 27, kSoft, false);
    std::string forkName;
    int lastShared = -1;
    // Keeps the name of the highest shared level, whatever order the line comes in. A level
    // without a template leaves the earlier name standing.
    for (const Data::TowerInfo& id : line) {
        if (id.level <= 2 && id.level > lastShared) {
            lastShared = id.level;
            if (const BaseTower* t = TowerTemplate(id)) forkName = t->myName;
        }
    }
    for (size_t i = 0; i < line.size(); ++i) {
        const Data::TowerInfo& id = line[i];
        if (id.level <= 2) {
            const float y = -kRow * static_cast<float>(id.level);
            TowerCard(page, id, {kCol[0], y}, false);
            // Level 0 starts the column, so it has no arrow above it.
            if (id.level > 0) Arrow(page, {kCol[0] + kTowerCard.x / 2, y + 8}, "↓");
        } else {
            // The top row of the branch columns is left for the heading: level 3 lands at -240,
            // beside shared level 1, and level 4 at -480.
            const float col = kCol[1 + id.branch];
            const float y = -kRow * static_cast<float>(id.level - 2);
            TowerCard(page, id, {col, y}, true);
            if (id.level > 3) Arrow(page, {col + kTowerCard.x / 2, y + 8}, "↓");
        }
    }
    // Each branch says where it starts: both grow out of the last shared level.
    if (!forkName.empty()) {
        // At -160 the caption falls between the hint above it and the first branch cards at -240.
        for (int b = 0; b < 2; ++b) {
            Line(page, "fork", {kCol[1 + b] + 10, -160}, kTowerCard.x - 20,
                 "↓ Branch " + std::to_string(b + 1) + ", after " + forkName, 25, kGold, true);
        }
        // The left column ends at 580 and the next starts at 600, so x 590 is the middle of the
        // gap; y -472 is level with the top of the last shared card.
        Arrow(page, {kCol[1] - 10, -kRow * 2 + 8}, "↗");
    }
    return page;
}

// With no default label the compiler can warn about a size that is not handled. The empty text is
// for a value outside the enum.
const char* SizeWord(EnemyController::EnemySize s) {
    switch (s) {
        case EnemyController::EnemySize::Small:
            return "Small";
        case EnemyController::EnemySize::Normal:
            return "Medium";
        case EnemyController::EnemySize::Large:
            return "Large";
        case EnemyController::EnemySize::Boss:
            return "Boss";
    }
    return "";
}

// Each bound belongs to the slower word: exactly 0.6 is slow and exactly 1.1 is medium.
const char* SpeedWord(float unitsPerSecond) {
    if (unitsPerSecond <= 0.6f) return "slow";
    if (unitsPerSecond <= 1.1f) return "medium";
    return "fast";
}

void EnemyCard(GameObject* page, int id, Vec2 topLeft) {
    const EnemyController* e = nullptr;
    if (GameObject* tpl = engine::Templates::TryGet(Constant::PrefabPath::Enemy(id)))
        e = tpl->GetComponent<EnemyController>();
    // A missing template leaves a hole in the grid, and the cards after it keep their places.
    if (!e) return;
    constexpr Vec2 kSize{560, 340};
    GameObject* c = Card(page, "card", topLeft, kSize, "worldmap/card");
    // The portrait is a single animation frame found by name, so enemy 7 needs a sprite called
    // "Enemies/enemy_7_move_right_0".
    AddImage(Widget("portrait", c, {0, 1}, {0, 1}, {8, -12}, {176, 176}),
             "Enemies/enemy_" + std::to_string(id) + "_move_right_0")
        ->preserveAspect = true;
    Line(c, "name", {190, -18}, 350, e->myName, 34, kCream, true);
    const bool fly = e->MY_TYPE == EnemyController::ENEMY_TYPE::FLY;
    Line(c, "kind", {190, -60}, 350, std::string(fly ? "Flying" : "Ground") + ", " + SizeWord(e->enemySize),
         25, kSoft, false);
    Line(c, "health", {190, -94}, 350, "Health <color=#ff8a7a>" + Number(e->totalHealthPoint) + "</color>",
         25, kSoft, false);
    Line(c, "speed", {190, -128}, 350,
         std::string("Speed ") + SpeedWord(e->originSpeed) + "   Gold <color=#ffd965>" +
             std::to_string(e->goldBonus) + "</color>",
         25, kSoft, false);
    // Wrapped text again: from -196 a height of 130 ends at -326, inside the 340 high card.
    auto* desc = Line(c, "description", {24, -196}, 512, e->description, 24, kCream, false);
    desc->wrap = true;
    desc->rectTransform()->sizeDelta = {512, 130};
}

// Expects first to be a multiple of kEnemiesPerPage, since the division gives the number in the
// page's name.
GameObject* EnemyPage(GameObject* panel, int first) {
    GameObject* page = Page(panel, "enemies" + std::to_string(first / kEnemiesPerPage));
    // The second condition ends the last page early when the enemies run out.
    for (int k = 0; k < kEnemiesPerPage && first + k < kEnemyKinds; ++k) {
        // The fifth card, k = 4, falls in column 1 and row 1, which puts it at x 600 and y -352.
        const float x = 20 + 580.0f * static_cast<float>(k % 3);
        const int row = k / 3;  // three cards a row
        const float y = -360.0f * static_cast<float>(row);
        EnemyCard(page, first + k, {x, y + 8});
    }
    return page;
}

// The arrows give a step of -1 or 1 and a page of -1, while Tab sets a page on the same component
// and leaves step at its default.
GameObject* PageButton(const char* name, GameObject* panel, Vec2 anchor, Vec2 pos, const char* icon,
                       WorldMap::EncyclopediaBook* book, int step, int page) {
    GameObject* b = RoundIconButton(name, panel, anchor, pos, 120, icon);
    auto* c = b->AddComponent<WorldMap::Encyclopedia::ButtonPageController>();
    c->book = book;
    c->step = step;
    c->page = page;
    return b;
}

GameObject* Tab(const char* name, GameObject* panel, float x, const char* label,
                WorldMap::EncyclopediaBook* book, int page) {
    GameObject* b = FramedButton(name, panel, {0.5f, 1}, {x, -78}, {330, 116}, "worldmap/button_wide");
    AddText(Widget("label", b, {0.5f, 0.5f}, {0, 4}, {300, 70}), label, 44, kCream);
    auto* c = b->AddComponent<WorldMap::Encyclopedia::ButtonPageController>();
    c->book = book;
    c->page = page;
    return b;
}

}  // namespace

WorldMap::EncyclopediaController* BuildEncyclopedia(GameObject* canvas) {
    PopupShell shell = PopupFrame("encyclopedia", canvas, kPanel, "worldmap/panel");
    auto* popup = MakePopup<WorldMap::EncyclopediaController>(shell);
    GameObject* p = shell.panel;
    auto* book = p->AddComponent<WorldMap::EncyclopediaBook>();
    AddText(Widget("title", p, {0, 1}, {0, 1}, {60, -28}, {600, 100}), "Encyclopedia", 64, kCream,
            TextAnchor::MiddleLeft);

    // Towers go in first, so page index and tower kind are the same number and the Towers tab can
    // use 0.
    for (int kind = 0; kind < kRegularTowerKinds; ++kind)
        book->pages.push_back(TowerPage(p, kind)->Ref());
    // Must be read between the two loops: the count so far is the index the first enemy page will
    // get, 4 with the four kinds titled above.
    const int firstEnemyPage = static_cast<int>(book->pages.size());
    // Steps by whole pages, so the last one may be only partly filled.
    for (int first = 0; first < kEnemyKinds; first += kEnemiesPerPage)
        book->pages.push_back(EnemyPage(p, first)->Ref());

    Tab("ButtonTowers", p, 120, "Towers", book, 0);
    Tab("ButtonEnemies", p, 480, "Enemies", book, firstEnemyPage);
    PageButton("ButtonPrev", p, {0.5f, 0}, {-220, 74}, "worldmap/icon_arrow_left", book, -1, -1);
    PageButton("ButtonNext", p, {0.5f, 0}, {220, 74}, "worldmap/icon_arrow_right", book, 1, -1);
    // The text is only a starting value; the book keeps the reference so that the label can be
    // changed later.
    book->pageNumber = AddText(Widget("pageNumber", p, {0.5f, 0}, {0, 74}, {240, 70}), "1 / 1", 46, kCream);
    CloseButton("ButtonBack", p)->AddComponent<WorldMap::Encyclopedia::ButtonBackController>();
    return popup;
}

}  // namespace content
