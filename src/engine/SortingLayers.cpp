/*
 * Orders layers by group number first and compares names only between two unknown layers.
 */
#include "engine/SortingLayers.h"

#include "engine/SpriteRenderer.h"

namespace engine {

int SortingLayers::Group(std::string_view layer) {
    if (layer == SpriteRenderer::kDefaultLayer) return 0;
    if (layer == SpriteRenderer::kTowerAndEnemyLayer) return 2;
    if (layer == SpriteRenderer::kBulletLayer) return 3;
    return 1;
}

int SortingLayers::Compare(std::string_view a, std::string_view b) {
    const int ga = Group(a), gb = Group(b);
    if (ga != gb) return ga < gb ? -1 : 1;
    // Groups 0, 2 and 3 hold one name each, so equal groups there mean the same layer.
    if (ga != 1) return 0;
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace engine
