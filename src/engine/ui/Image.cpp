#include "engine/ui/Image.h"

#include "engine/GameObject.h"
#include "engine/Sprites.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

std::optional<Vec2> Image::NativeSize() const {
    if (sprite.empty()) return std::nullopt;
    return Sprites::PixelSize(sprite);
}

bool Image::SetNativeSize() {
    auto size = NativeSize();
    if (!size) return false;
    RectTransform* rt = rectTransform();
    if (!rt) rt = go().AddComponent<RectTransform>();
    // Anchors collapse onto anchorMin so that sizeDelta is the whole size.
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = *size;
    return true;
}

}  // namespace engine::ui
