#pragma once
#include <optional>
#include <string_view>

#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

struct FoundWidget {
    GameObject* object = nullptr;
    Vec2 screenCenter;  // pixels, origin top left
};

// Finds an active widget or tap area by object name, for automation ("tap-name NAME"). Among
// several with the name, the first made wins. "POPUP/NAME" looks for NAME below the active object
// named POPUP (any number of levels may be given: "A/B/NAME").
std::optional<FoundWidget> FindWidgetByName(std::string_view name);

// The screen centre of a widget (its rectangle's centre) or of a tap area (through the main camera).
std::optional<Vec2> WidgetScreenCenter(const GameObject& obj);

}  // namespace engine::ui
