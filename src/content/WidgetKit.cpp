/*
 * Creates interface objects under a parent and fills in their rectangle, image or text, so scene
 * builders can lay out a widget in one call. The Widget and StretchedWidget helpers return the new
 * object, which is then passed to AddImage or AddText.
 */
#include "content/WidgetKit.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace content {

engine::GameObject* Widget(const char* name, engine::GameObject* parent, engine::Vec2 anchor,
                           engine::Vec2 pos, engine::Vec2 size) {
    // Passing the anchor as pivot too makes a widget anchored at a corner grow inwards from it.
    return Widget(name, parent, anchor, anchor, pos, size);
}

engine::GameObject* Widget(const char* name, engine::GameObject* parent, engine::Vec2 anchor,
                           engine::Vec2 pivot, engine::Vec2 pos, engine::Vec2 size) {
    engine::GameObject* o = engine::World::Get().CreateObject(name, parent);
    auto* rt = o->AddComponent<engine::ui::RectTransform>();
    // Both anchors share one point, so the widget keeps its given size however large the parent
    // is.
    rt->anchorMin = rt->anchorMax = anchor;
    rt->pivot = pivot;
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return o;
}

engine::GameObject* StretchedWidget(const char* name, engine::GameObject* parent) {
    engine::GameObject* o = engine::World::Get().CreateObject(name, parent);
    o->AddComponent<engine::ui::RectTransform>()->Stretch();
    return o;
}

engine::ui::Image* AddImage(engine::GameObject* obj, std::string sprite, bool raycastTarget) {
    auto* img = obj->AddComponent<engine::ui::Image>();
    img->sprite = std::move(sprite);
    img->raycastTarget = raycastTarget;
    return img;
}

engine::ui::Text* AddText(engine::GameObject* obj, std::string text, float size, engine::Color color,
                          engine::ui::TextAnchor alignment, bool bold) {
    auto* t = obj->AddComponent<engine::ui::Text>();
    t->text = std::move(text);
    t->fontSize = size;
    t->color = color;
    t->alignment = alignment;
    t->fontStyle = bold ? engine::ui::FontStyle::Bold : engine::ui::FontStyle::Normal;
    // Text stays on one line, so callers must choose a size that fits.
    t->wrap = false;
    return t;
}

}  // namespace content
