#include <gtest/gtest.h>

#include <cmath>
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

struct Shape {
    int w, h;
};
constexpr Shape kShapes[] = {{1024, 768}, {2048, 1152}, {2520, 1080}};

// The first point `along` world units down the line past where it crosses into the map's bounds
// (the line's last node when it is shorter than that).
engine::Vec2 StepsIntoTheMap(const MapLayout& layout, const std::vector<engine::Vec2>& line, float along) {
    auto inside = [&](engine::Vec2 p) {
        return p.x >= layout.left && p.x <= layout.right && p.y >= layout.bottom && p.y <= layout.top;
    };
    bool entered = false;
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        engine::Vec2 a = line[i];
        const engine::Vec2 b = line[i + 1];
        const float dx = b.x - a.x, dy = b.y - a.y;
        const float len = std::sqrt(dx * dx + dy * dy);
        if (len <= 0) continue;
        float t0 = 0;
        if (!entered) {
            if (!inside(b) && !inside(a)) continue;
            // Walk in small steps to the edge: accurate enough for a visibility check.
            while (t0 < 1 && !inside({a.x + dx * t0, a.y + dy * t0}))
                t0 += 0.01f / len;
            entered = true;
        }
        const float rest = (1 - t0) * len;
        if (rest >= along) {
            const float t = t0 + along / len;
            return {a.x + dx * t, a.y + dy * t};
        }
        along -= rest;
    }
    return line.back();
}

// What a player must reach on every map at every screen shape: each build point, each main tower
// point, the keep (where the lines end) and each line's entrance can be seen clear of the head-up
// display that stays on screen through a wave, from the battle's first view or after a pan within
// the camera's limits. An entrance is seen when an enemy's body (0.35 units around its centre)
// one world unit down the line from the map's edge is whole on the screen and under no HUD piece:
// a newcomer is seen within its first steps on the field, not first met halfway to a tower.
TEST_F(HudFieldClearanceTest, BuildPointsTheKeepAndEachEntranceCanBeSeenClearOfTheHud) {
    const char* hudPieces[] = {"panelStats", "buttonPause", "buttonSpeed"};
    for (int map = 0; map < 10; ++map) {
        const MapLayout layout = LoadMapLayout(map);
        for (const Shape& shape : kShapes) {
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
            for (size_t l = 0; l < layout.lines.size(); ++l) {
                const engine::Vec2 p = StepsIntoTheMap(layout, layout.lines[l], 1.0f);
                EXPECT_TRUE(clear(p, 0.35f))
                    << "map " << map << " entrance of line " << l << " (" << p.x << ", " << p.y << ")" << at;
            }
            TearDown();
        }
    }
}

}  // namespace
}  // namespace content
