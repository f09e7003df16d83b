/*
 * Builds the tower menu with BuildTowerMenu on four screen shapes and measures the resulting
 * rectangles in screen space. For each shape the fixture is set up afresh, the screen size is set,
 * a camera and the menu are created, and the menu is opened at four places across the field. At
 * each place the sets of buttons that belong together are checked against the menu's area and
 * against one another. The description board is then placed and checked against the menu and the
 * screen.
 */
#include "content/TowerMenuBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/UnitTemplates.h"
#include "data/GameData.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"
#include "towers/ActionDescription.h"
#include "towers/MainTowerFunction.h"
#include "towers/TowerButton.h"
#include "towers/TowerOption.h"

namespace content {
namespace {

namespace T = Unit::Tower;
using Action = T::TowerOption::ButtonAction;

// Edges that merely touch do not count as an overlap: if a spans x 0 to 10 and b starts at 10, the
// comparison 10 < 10 fails.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Shared edges count as inside, so a button may reach exactly to the rim of the menu.
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

engine::Rect RectOf(const engine::GameObject& obj) {
    return obj.GetComponent<engine::ui::RectTransform>()->GetScreenRect();
}

class TowerMenuBuilderTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Input::Reset();
        RegisterUnitTemplates();
        Data::GameData::ResetInstance();
    }
};

// On every screen shape: each button is wider than a fingertip, the buttons shown together (with
// their price tags) never overlap and stay inside the menu's area, and the board beside the menu
// neither covers it nor leaves the screen.
TEST_F(TowerMenuBuilderTest, ButtonsAreFingerSizedApartAndClearOfTheBoard) {
    struct Shape {
        int w, h;
    };
    const Shape shapes[] = {{2048, 1152}, {1024, 768}, {2560, 1080}, {1280, 720}};
    for (const Shape& shape : shapes) {
        // Each shape has its own set-up and tear-down, so a menu built for one screen size does
        // not carry over to the next.
        SetUp();
        engine::Screen::width = shape.w;
        engine::Screen::height = shape.h;
        engine::GameObject* cam = world().CreateObject("Main Camera");
        cam->localPosition = {0, 0, -10};
        cam->AddComponent<engine::Camera>();
        T::TowerOption* menu = BuildTowerMenu();
        menu->Show();
        // RectOf gives screen pixels, so the limit of 110 canvas units is scaled to pixels before
        // the two are compared.
        const float fingertip = 110 * engine::ui::Canvas::ScaleFactor();
        for (float x : {-6.0f, -1.0f, 0.5f, 6.0f}) {
            menu->OpenAt({x, 0, 0});
            // Runs the clock past the opening time, so the rectangles are not measured while the
            // menu is still opening.
            TickSeconds(T::TowerOption::kOpenSeconds + 0.1);

            const std::vector<std::vector<Action>> layouts = {
                {Action::BUILD1, Action::BUILD2, Action::BUILD3, Action::BUILD4},
                {Action::UPGRADE, Action::SELL},
                {Action::UPGRADE_1, Action::UPGRADE_2, Action::SELL},
            };
            const engine::Rect area = RectOf(menu->go());
            // Collects each button's rectangle, followed directly by that of its price tag if it
            // has one. When the buttons have tags, the buttons land on even indices and the tags
            // on odd ones, and the pair loop below depends on that.
            auto check = [&](const std::vector<engine::GameObject*>& shown) {
                std::vector<engine::Rect> parts;
                for (engine::GameObject* b : shown) {
                    const engine::Rect r = RectOf(*b);
                    EXPECT_GE(std::min(r.w, r.h), fingertip - 0.01f) << b->name;
                    EXPECT_TRUE(Inside(r, area)) << b->name;
                    parts.push_back(r);
                    if (engine::GameObject* tag = b->Find("costBoard")) {
                        EXPECT_TRUE(Inside(RectOf(*tag), area)) << b->name;
                        parts.push_back(RectOf(*tag));
                    }
                }
                for (size_t i = 0; i < parts.size(); ++i) {
                    for (size_t j = i + 1; j < parts.size(); ++j) {
                        // A button's own tag hangs over its rim; everything else stays apart.
                        const bool ownTag = shown.size() < parts.size() && i % 2 == 0 && j == i + 1;
                        // Parts 0 and 1 are a button and its own tag, so they are skipped; parts 1
                        // and 2 are a tag and the next button, so they are compared. A button
                        // without a tag has to come last in its layout, or the even indices would
                        // stop being buttons.
                        if (ownTag) continue;
                        EXPECT_FALSE(Overlap(parts[i], parts[j])) << shape.w << " parts " << i << ", " << j;
                    }
                }
            };
            for (const auto& layout : layouts) {
                std::vector<engine::GameObject*> shown;
                for (Action a : layout)
                    shown.push_back(&menu->ButtonFor(a)->go());
                check(shown);
            }
            std::vector<engine::GameObject*> modes;
            for (const auto& f : menu->mainTowerFunction)
                modes.push_back(&f->go());
            check(modes);

            T::ActionDescription* board = menu->actDes.Get();
            board->ShowTower(nullptr);
            board->ShowTitle("x");
            // The height is set before PlaceDesBoard runs, so the board is positioned and measured
            // at its card height.
            board->myRectTransform->sizeDelta.y = board->cardHeight;
            menu->PlaceDesBoard();
            const engine::Rect boardRect = RectOf(board->go());
            EXPECT_FALSE(Overlap(boardRect, area)) << shape.w << "x" << shape.h << " at " << x;
            EXPECT_TRUE(Inside(boardRect, {0, 0, static_cast<float>(shape.w), static_cast<float>(shape.h)}))
                << shape.w << "x" << shape.h << " at " << x;
        }
        TearDown();
    }
}

}  // namespace
}  // namespace content
