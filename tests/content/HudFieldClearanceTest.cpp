#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/CameraController.h"
#include "content/HudBuilder.h"
#include "content/ItemBarBuilder.h"
#include "content/MapLayout.h"
#include "content/UnitTemplates.h"
#include "data/GameData.h"
#include "data/ReadMapData.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ApplicationEvent.h"
#include "screens/gameplay/UIManager.h"
#include "support/BattleCamera.h"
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
        Data::GameData::ResetInstance();
        ApplicationEvent::ClearAllListeners();
        EngineTest::TearDown();
    }
};

struct Shape {
    int w, h;
};
constexpr Shape kShapes[] = {{1024, 768}, {2048, 1152}, {2520, 1080}};
constexpr float kStep = 0.05f;          // world units walked between looks
constexpr float kFarAlong = 12;         // further than any line runs before it shows
constexpr float kLongestHidden = 3.0f;  // world units a newcomer may walk under the HUD
constexpr float kShortHidden = 0.5f;    // the same for the lines held to the stricter rule below

// Lines whose newcomers come out from under the HUD at once from the first view at every shape,
// the widest included (map file, line).
struct ClearLine {
    int map;
    size_t line;
};
constexpr ClearLine kClearFromTheStart[] = {{3, 0}};

bool ClearFromTheStart(int map, size_t line) {
    for (const ClearLine& c : kClearFromTheStart)
        if (c.map == map && c.line == line) return true;
    return false;
}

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

engine::Rect ScreenRectOf(const char* name) {
    return engine::World::Get().FindByName(name)->GetComponent<engine::ui::RectTransform>()->GetScreenRect();
}

// The pieces that stay on screen through a wave: the stats panel, the pause and speed buttons,
// the item bag, and the start-wave button with the bonus on offer and the next wave's preview
// beside it (shown through most of each wave, as wide as the mission's widest wave makes it).
std::vector<engine::Rect> HudThroughAWave(int map) {
    Data::ReadMapData::ReadMapByID(map);  // the mission played on this map
    Gameplay::UIManager* manager = BuildBattleHud();
    RegisterUnitTemplates();
    BuildItemBar(*manager, nullptr);
    std::vector<engine::Rect> hud;
    for (const char* p : {"panelStats", "buttonPause", "buttonSpeed", "buttonMoreItem", "buttonStartWave"})
        hud.push_back(ScreenRectOf(p));
    hud.push_back(manager->buttonStartWave->Find("bonusOffer")
                      ->GetComponent<engine::ui::RectTransform>()
                      ->GetScreenRect());
    engine::Rect preview{};
    Data::GameData& g = Data::GameData::Instance();
    for (int wave = -1; wave + 1 < g.TotalWave; ++wave) {
        g.CurrentWave = wave;
        engine::World::Get().Tick();
        const engine::Rect r = ScreenRectOf("nextWavePanel");
        if (r.w > preview.w) preview = r;
    }
    hud.push_back(preview);
    engine::World::Get().Tick();
    return hud;
}

// What a player must reach on every map at every screen shape: each build point, each main tower
// point, the keep (where the lines end) and each line's entrance can be seen clear of the head-up
// display that stays on screen through a wave, from the battle's first view or after a pan within
// the camera's limits. An entrance is seen when an enemy's body (0.35 units around its centre)
// one world unit down the line from the map's edge is whole on the screen and under no HUD piece:
// a newcomer is seen within its first steps on the field, not first met halfway to a tower. And
// from the first view, newcomers do not walk far under the HUD (below).
TEST_F(HudFieldClearanceTest, BuildPointsTheKeepAndEachEntranceCanBeSeenClearOfTheHud) {
    for (int map = 0; map < 10; ++map) {
        const MapLayout layout = LoadMapLayout(map);
        for (const Shape& shape : kShapes) {
            SetUp();
            ApplicationEvent::ClearAllListeners();
            Data::GameData::ResetInstance();
            CameraController* camera = testing_support::MakeBattleCamera(shape.w, shape.h, layout);
            const engine::Camera* cam = camera->go().GetComponent<engine::Camera>();
            const std::vector<engine::Rect> hud = HudThroughAWave(map);
            const float w = static_cast<float>(shape.w), h = static_cast<float>(shape.h);
            const float pxPerUnit = h / (2 * cam->orthographicSize);
            // The first view, then the far ends of the travel.
            std::vector<engine::Vec3> views{{0, 0, 0}};
            for (float x : {camera->LeftLimit(), 0.0f, camera->RightLimit()})
                for (float y : {camera->BottomLimit(), 0.0f, camera->TopLimit()})
                    views.push_back({x, y, 0});
            auto onScreen = [&](const engine::Rect& box) {
                return box.x >= 0 && box.y >= 0 && box.x + box.w <= w && box.y + box.h <= h;
            };
            auto bodyAt = [&](engine::Vec2 p, float radius) {
                const engine::Vec2 s = cam->WorldToScreenPoint({p.x, p.y, 0});
                const float r = radius * pxPerUnit;
                return engine::Rect{s.x - r, s.y - r, 2 * r, 2 * r};
            };
            auto underTheHud = [&](const engine::Rect& box) {
                for (const engine::Rect& piece : hud)
                    if (Overlap(box, piece)) return true;
                return false;
            };
            auto clear = [&](engine::Vec2 p, float radius) {
                for (const engine::Vec3& v : views) {
                    camera->MoveTo(v);
                    const engine::Rect box = bodyAt(p, radius);
                    if (onScreen(box) && !underTheHud(box)) return true;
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
            // Where the first view shows most of the map (4:3 and 16:9, whose pans are short), a
            // newcomer that walks onto the screen there is out from under the HUD within three
            // units: a line may cross under a corner piece, never run along under one. On wider
            // screens the first view is a band of the map that the player pans over anyway. The
            // lines listed above are held to half a unit at every shape.
            const bool wide = static_cast<float>(shape.w) / static_cast<float>(shape.h) >= 2;
            {
                camera->MoveTo({0, 0, 0});
                for (size_t l = 0; l < layout.lines.size(); ++l) {
                    const bool strict = ClearFromTheStart(map, l);
                    if (wide && !strict) continue;
                    const float allowed = strict ? kShortHidden : kLongestHidden;
                    float along = 0;
                    while (along < kFarAlong &&
                           !onScreen(bodyAt(StepsIntoTheMap(layout, layout.lines[l], along), 0.35f)))
                        along += kStep;
                    if (along >= kFarAlong) continue;  // the line stays off this view
                    const float seen = along;
                    while (along < seen + allowed &&
                           underTheHud(bodyAt(StepsIntoTheMap(layout, layout.lines[l], along), 0.35f)))
                        along += kStep;
                    EXPECT_LT(along - seen, allowed)
                        << "map " << map << " line " << l << " runs under the HUD from the first view" << at;
                }
            }
            TearDown();
        }
    }
}

}  // namespace
}  // namespace content
