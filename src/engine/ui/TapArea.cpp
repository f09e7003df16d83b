/*
 * Hit-tests the touchable areas of world objects against a world point. FrontmostAt goes through
 * the areas the world finds and asks ContainsWorldPoint of the enabled ones, which measures the
 * distance from WorldCenter.
 */
#include "engine/ui/TapArea.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {

void TapArea::OnEnable() {
    EventSystem::Install();
}

Vec2 TapArea::WorldCenter() const {
    const Vec3 s = go().LossyScale();
    const Vec3 p = go().Position();
    return {p.x + offset.x * s.x, p.y + offset.y * s.y};
}

bool TapArea::ContainsWorldPoint(Vec2 world) const {
    const Vec3 s = go().LossyScale();
    const Vec2 d = world - WorldCenter();
    if (shape == TapShape::Circle) {
        // The larger axis scale counts, so the area stays a circle under uneven scaling: radius
        // 0.5 at scale (2, -3) reaches 1.5.
        const float r = radius * std::max(std::abs(s.x), std::abs(s.y));
        return d.SqrLength() <= r * r;
    }
    return std::abs(d.x) <= size.x * std::abs(s.x) * 0.5f && std::abs(d.y) <= size.y * std::abs(s.y) * 0.5f;
}

TapArea* TapArea::FrontmostAt(Vec2 world) {
    std::vector<TapArea*> areas;
    World::Get().FindObjectsOfType(areas);
    TapArea* best = nullptr;
    float bestZ = 0;
    for (TapArea* a : areas) {  // creation order, so a tie goes to the later one
        if (!a->enabled() || !a->ContainsWorldPoint(world)) continue;
        const float z = a->go().Position().z;
        // `bestZ` means nothing until `best` is set; without the null test its initial 0 would
        // shut out an area at z = 5.
        if (!best || z <= bestZ) {
            best = a;
            bestZ = z;
        }
    }
    return best;
}

}  // namespace engine::ui
