#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/CameraController.h"
#include "content/HudBuilder.h"
#include "content/MapLayout.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace content {
namespace {

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class HudFieldClearanceTest : public testing_support::EngineTest {
protected:
    void TearDown() override {
        engine::Screen::width = 2048;
        engine::Screen::height = 1152;
        EngineTest::TearDown();
    }
};

// What a player must reach on every map at every screen shape: each build point, each main tower
// point and the keep (where the lines end) can be seen clear of the head-up display that stays on
// screen through a wave, from the battle's first view or after a pan within the camera's limits.
TEST_F(HudFieldClearanceTest, BuildPointsAndTheKeepCanBeSeenClearOfTheHud) {
    struct Shape {
        int w, h;
    };
    const Shape shapes[] = {{1024, 768}, {2048, 1152}, {2520, 1080}};
    const char* hudPieces[] = {"panelStats", "buttonPause", "buttonSpeed"};
    for (int map = 0; map < 10; ++map) {
        const MapLayout layout = LoadMapLayout(map);
        for (const Shape& shape : shapes) {
            SetUp();
            engine::Screen::width = shape.w;
            engine::Screen::height = shape.h;
            engine::GameObject* camObj = world().CreateObject("Main Camera");
            camObj->localPosition = {0, 0, CameraController::kCameraZ};
            auto* cam = camObj->AddComponent<engine::Camera>();
            cam->orthographicSize = CameraController::kMaxSize * CameraController::ScreenShapeRatio();
            auto* camera = camObj->AddComponent<CameraController>();
            camera->leftBound = layout.left;
            camera->rightBound = layout.right;
            camera->bottomBound = layout.bottom;
            camera->topBound = layout.top;
            BuildBattleHud();
            Tick();
            std::vector<engine::Rect> hud;
            for (const char* p : hudPieces)
                hud.push_back(engine::World::Get()
                                  .FindByName(p)
                                  ->GetComponent<engine::ui::RectTransform>()
                                  ->GetScreenRect());
            const float w = static_cast<float>(shape.w), h = static_cast<float>(shape.h);
            const float pxPerUnit = h / (2 * cam->orthographicSize);
            // The first view, then the far ends of the travel.
            std::vector<engine::Vec3> views{{0, 0, 0}};
            for (float x : {camera->LeftLimit(), 0.0f, camera->RightLimit()})
                for (float y : {camera->BottomLimit(), 0.0f, camera->TopLimit()})
                    views.push_back({x, y, 0});
            auto clear = [&](engine::Vec2 p, float radius) {
                for (const engine::Vec3& v : views) {
                    camera->MoveTo(v);
                    const engine::Vec2 s = cam->WorldToScreenPoint({p.x, p.y, 0});
                    const float r = radius * pxPerUnit;
                    const engine::Rect box{s.x - r, s.y - r, 2 * r, 2 * r};
                    if (box.x < 0 || box.y < 0 || box.x + box.w > w || box.y + box.h > h) continue;
                    bool under = false;
                    for (const engine::Rect& piece : hud)
                        under = under || Overlap(box, piece);
                    if (!under) return true;
                }
                return false;
            };
            const std::string at = " at " + std::to_string(shape.w) + "x" + std::to_string(shape.h);
            for (size_t i = 0; i < layout.towerPoints.size(); ++i)
                EXPECT_TRUE(clear(layout.towerPoints[i], 0.45f))
                    << "map " << map << " build point " << i << at;
            for (size_t i = 0; i < layout.mainTowerPoints.size(); ++i)
                EXPECT_TRUE(clear(layout.mainTowerPoints[i], 0.6f))
                    << "map " << map << " main point " << i << at;
            for (size_t l = 0; l < layout.lines.size(); ++l)
                EXPECT_TRUE(clear(layout.lines[l].back(), 0.8f))
                    << "map " << map << " keep, line " << l << at;
            TearDown();
        }
    }
}

}  // namespace
}  // namespace content
