#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/CameraController.h"
#include "content/MapLayout.h"
#include "content/TowerMenuBuilder.h"
#include "content/UnitTemplates.h"
#include "data/GameData.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/ui/RectTransform.h"
#include "support/BattleCamera.h"
#include "support/EngineFixture.h"
#include "towers/ActionDescription.h"
#include "towers/TowerOption.h"

namespace content {
namespace {

namespace T = Unit::Tower;

bool Inside(const engine::Rect& inner, float w, float h) {
    return inner.x >= -0.5f && inner.y >= -0.5f && inner.x + inner.w <= w + 0.5f &&
           inner.y + inner.h <= h + 0.5f;
}

class TowerMenuReachTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Input::Reset();
        RegisterUnitTemplates();
        Data::GameData::ResetInstance();
    }
};

// Every build point and main tower point of every map, at every screen shape: opened from the
// battle's first view, the menu pans the camera as far as the map allows so that the menu with its
// price tags and the board beside it are whole on the screen.
TEST_F(TowerMenuReachTest, EveryPointsMenuAndBoardComeWholeOnTheScreen) {
    struct Shape {
        int w, h;
    };
    const Shape shapes[] = {{1024, 768}, {2048, 1152}, {2520, 1080}, {800, 600}};
    for (int map = 0; map < 10; ++map) {
        const MapLayout layout = LoadMapLayout(map);
        std::vector<engine::Vec2> points = layout.towerPoints;
        points.insert(points.end(), layout.mainTowerPoints.begin(), layout.mainTowerPoints.end());
        for (const Shape& shape : shapes) {
            SetUp();
            CameraController* camera = testing_support::MakeBattleCamera(shape.w, shape.h, layout);
            T::TowerOption* menu = BuildTowerMenu();
            Tick();
            T::ActionDescription* board = menu->actDes.Get();
            for (size_t i = 0; i < points.size(); ++i) {
                camera->MoveTo({0, 0, CameraController::kCameraZ});
                menu->Show();
                board->ShowTitle("x");
                board->myRectTransform->sizeDelta.y = board->cardHeight;  // the tallest it gets
                menu->OpenAt({points[i].x, points[i].y, 0});
                TickSeconds(T::TowerOption::kOpenSeconds + 0.2);
                const auto fw = static_cast<float>(shape.w), fh = static_cast<float>(shape.h);
                const std::string where = "map " + std::to_string(map) + " point " + std::to_string(i) +
                                          " at " + std::to_string(shape.w) + "x" + std::to_string(shape.h);
                EXPECT_TRUE(Inside(menu->myRectTransform->GetScreenRect(), fw, fh)) << where;
                EXPECT_TRUE(Inside(board->myRectTransform->GetScreenRect(), fw, fh)) << where;
                menu->Hide();
            }
            TearDown();
        }
    }
}

}  // namespace
}  // namespace content
