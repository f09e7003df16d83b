/*
 * Resolves an object name or a slash-separated path to an active widget or tap area and its screen
 * point. FindWidgetByName looks for the first part in the whole world, then descends with
 * FindBelow. Only the last part has to be a widget, which is decided by whether WidgetScreenCenter
 * yields a point.
 */
#include "engine/ui/WidgetFinder.h"

#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TapArea.h"

namespace engine::ui {
namespace {

bool Usable(const GameObject& obj) {
    return obj.activeInHierarchy() && !obj.IsDestroyed() && !obj.IsTemplate();
}

// Active descendants named `name`, depth first in child order, until `accept` takes one.
template <typename Accept>
GameObject* FindBelow(const GameObject& root, std::string_view name, const Accept& accept) {
    for (ObjectRef r : root.Children()) {
        GameObject* c = r.Get();
        // Skipping an unusable child also skips everything below it.
        if (!c || !Usable(*c)) continue;
        if (c->name == name && accept(*c)) return c;
        if (GameObject* found = FindBelow(*c, name, accept)) return found;
    }
    return nullptr;
}

// The first made active object with the name that `accept` takes.
template <typename Accept>
GameObject* FindAnywhere(std::string_view name, const Accept& accept) {
    GameObject* best = nullptr;
    World::Get().ForEachObject([&](GameObject& o) {
        if (o.name != name || !Usable(o) || !accept(o)) return;
        // The lowest creation id decides, so the result does not depend on the order in which
        // objects are visited.
        if (!best || o.CreationId() < best->CreationId()) best = &o;
    });
    return best;
}

}  // namespace

std::optional<Vec2> WidgetScreenCenter(const GameObject& obj) {
    // An enabled tap area takes precedence over a rectangle; a disabled one falls through to the
    // widget test.
    if (const TapArea* area = obj.GetComponent<TapArea>(); area && area->enabled()) {
        const Camera* cam = Camera::main();
        if (!cam) return std::nullopt;
        return cam->WorldToScreenPoint(Vec3(area->WorldCenter(), 0));
    }
    // LayoutOf also serves objects without a RectTransform, so without this test a plain grouping
    // object below a canvas would count as a widget.
    if (!obj.GetComponent<RectTransform>() && !obj.GetComponent<Graphic>() && !obj.GetComponent<Button>())
        return std::nullopt;
    auto layout = RectTransform::LayoutOf(obj);
    if (!layout) return std::nullopt;
    return layout->ScreenRect().Center();
}

std::optional<FoundWidget> FindWidgetByName(std::string_view name) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t slash = name.find('/', start);
        // With no slash left, npos as the length takes the rest of the name. "A/B/NAME" gives
        // three parts; "A/" gives "A" and an empty one.
        parts.push_back(name.substr(start, slash == std::string_view::npos ? slash : slash - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    auto isWidget = [](const GameObject& o) { return WidgetScreenCenter(o).has_value(); };
    auto any = [](const GameObject&) { return true; };

    GameObject* found = nullptr;
    if (parts.size() == 1) {
        found = FindAnywhere(parts[0], isWidget);
    } else {
        GameObject* scope = FindAnywhere(parts[0], any);
        // Walks the middle parts only, settling for the first match at each level without going
        // back: a NAME that exists only below a second B is not found.
        for (size_t i = 1; scope && i + 1 < parts.size(); ++i)
            scope = FindBelow(*scope, parts[i], any);
        if (scope) found = FindBelow(*scope, parts.back(), isWidget);
    }
    if (!found) return std::nullopt;
    // Dereferenced without a test because `isWidget` has already obtained a point for this object.
    return FoundWidget{found, *WidgetScreenCenter(*found)};
}

}  // namespace engine::ui
