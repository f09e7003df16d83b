/*
 * Builds the tower card and the unit information popup from their real builders, writes the
 * longest expected values straight into their text widgets and measures them with the text
 * renderer. The first test compares text widths with cell widths on both boards. The second adds
 * the card's current values and checks that the pieces of the row stay apart. Nothing is shown on
 * a screen: the renderer draws into a small surface in memory.
 */
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/TowerMenuBuilder.h"
#include "content/UnitTemplates.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "engine/sdl/TextRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "towers/ActionDescription.h"
#include "towers/TowerOption.h"
#include "towers/UnitInfomationController.h"

namespace {

// The stat row of the tower card and of the unit information popup, measured with the game's own
// fonts: the longest values the tables give never run past their cell into the next picture.
class StatRowTextTest : public ::testing::Test {
protected:
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;

    // World and built templates are cleared before registering, so nothing built by an earlier
    // test is reused. The font library has to be running before a test creates its TextRenderer.
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0);
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
        engine::World::Reset();
        engine::Templates::ForgetBuilt();
        content::RegisterUnitTemplates();
    }
    // The renderer draws into the surface, so it is destroyed first and the surface after it.
    void TearDown() override {
        engine::World::Reset();
        engine::Templates::ForgetBuilt();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        TTF_Quit();
    }
};

TEST_F(StatRowTextTest, TheLongestValuesFitTheirCells) {
    Unit::Tower::TowerOption* menu = content::BuildTowerMenu();
    Unit::Tower::ActionDescription* board = menu->actDes.Get();
    Unit::Tower::UnitInfomationController* info = content::BuildUnitInfoPopup(&menu->go());
    ASSERT_NE(board, nullptr);
    ASSERT_NE(info, nullptr);
    // A local on purpose of lifetime: it uses the fixture's renderer and is gone before TearDown
    // destroys that renderer.
    engine::sdl::TextRenderer fonts(renderer);
    struct Cell {
        engine::ui::Text* text;
        const char* value;
    };
    // Card and popup have cells of their own for the same four values, so each value is measured
    // in both places.
    const Cell cells[] = {
        {board->damage.Get(), "1000"},    {board->range.Get(), "medium"},  {board->speed.Get(), "0.75"},
        {board->duration.Get(), "0.75s"}, {info->damage.Get(), "1000"},    {info->range.Get(), "medium"},
        {info->speed.Get(), "0.75"},      {info->duration.Get(), "0.75s"},
    };
    for (const Cell& c : cells) {
        ASSERT_NE(c.text, nullptr);
        c.text->text = c.value;
        const float room = c.text->go().GetComponent<engine::ui::RectTransform>()->RectSize().x;
        const auto layout =
            fonts.LayOut(*c.text, static_cast<int>(c.text->fontSize), 10000, engine::Color::White());
        EXPECT_LE(layout.width, room) << c.value << " in " << c.text->go().Parent()->name;
        // A layout of width 0 would pass the check above without measuring anything, so the text
        // must also have some width.
        EXPECT_GT(layout.width, 0) << "the fonts were found";
    }
}

// The comparisons are strict, so rectangles that merely touch do not overlap: one from x = 0 with
// width 10 and one starting at x = 10 give 10 < 10, which is false.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The upgrade card's "now" line under each value: its longest texts fit, and no text or picture
// of the row overlaps another.
TEST_F(StatRowTextTest, TheCurrentValuesFitUnderTheNewOnesWithoutOverlap) {
    Unit::Tower::TowerOption* menu = content::BuildTowerMenu();
    Unit::Tower::ActionDescription* board = menu->actDes.Get();
    ASSERT_NE(board, nullptr);
    board->Show();
    engine::sdl::TextRenderer fonts(renderer);
    struct Cell {
        engine::ui::Text* value;
        engine::ui::Text* current;
        const char* longest;
    };
    const Cell cells[] = {
        {board->damage.Get(), board->currentDamage.Get(), "1000"},
        {board->range.Get(), board->currentRange.Get(), "medium"},
        {board->speed.Get(), board->currentSpeed.Get(), "0.75"},
        {board->duration.Get(), board->currentDuration.Get(), "0.75s"},
    };
    std::vector<engine::Rect> pieces;
    auto rectOf = [](const engine::GameObject& o) {
        return o.GetComponent<engine::ui::RectTransform>()->GetScreenRect();
    };
    for (const Cell& c : cells) {
        ASSERT_NE(c.value, nullptr);
        ASSERT_NE(c.current, nullptr);
        c.value->text = c.longest;
        // The prefix takes room too, so the widest current text is "now medium" or the like,
        // measured against its own cell and not the value's.
        c.current->text = std::string("now ") + c.longest;
        for (const engine::ui::Text* t : {c.value, c.current}) {
            const float room = t->go().GetComponent<engine::ui::RectTransform>()->RectSize().x;
            const auto layout =
                fonts.LayOut(*t, static_cast<int>(t->fontSize), 10000, engine::Color::White());
            EXPECT_LE(layout.width, room) << t->text << " in " << t->go().Parent()->name;
            EXPECT_GT(layout.width, 0) << "the fonts were found";
        }
        // These are the widgets' rectangles, not the drawn letters. Together with the width check
        // they keep each text from running sideways into its neighbour.
        pieces.push_back(rectOf(c.value->go()));
        pieces.push_back(rectOf(c.current->go()));
        // The icon is looked up beside the value, so the value's parent must have a child named
        // "icon"; the result is dereferenced at once.
        pieces.push_back(rectOf(*c.value->go().Parent()->Find("icon")));
    }
    // Four cells give 12 pieces. Starting j after i tests each of the 66 pairs once and no piece
    // against itself.
    for (size_t i = 0; i < pieces.size(); ++i)
        for (size_t j = i + 1; j < pieces.size(); ++j)
            EXPECT_FALSE(Overlap(pieces[i], pieces[j])) << "pieces " << i << " and " << j;
}

}  // namespace
