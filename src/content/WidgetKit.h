#pragma once
#include <string>

#include "engine/Math.h"
#include "engine/ui/Text.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

// Small helpers for laying out interface objects in scene builders.
namespace content {

// A widget object with its rectangle: equal anchors at `anchor`, the pivot there too unless given.
engine::GameObject* Widget(const char* name, engine::GameObject* parent, engine::Vec2 anchor,
                           engine::Vec2 pos, engine::Vec2 size);
engine::GameObject* Widget(const char* name, engine::GameObject* parent, engine::Vec2 anchor,
                           engine::Vec2 pivot, engine::Vec2 pos, engine::Vec2 size);
// A widget that fills its parent.
engine::GameObject* StretchedWidget(const char* name, engine::GameObject* parent);

engine::ui::Image* AddImage(engine::GameObject* obj, std::string sprite, bool raycastTarget = false);
engine::ui::Text* AddText(engine::GameObject* obj, std::string text, float size, engine::Color color,
                          engine::ui::TextAnchor alignment = engine::ui::TextAnchor::MiddleCenter,
                          bool bold = true);

}  // namespace content
