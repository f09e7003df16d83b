#pragma once
#include "engine/Math.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}

// Pieces every popup of the game is made of, for the scene builders.
namespace content {

// A popup laid over its whole canvas: a dark backdrop that fades in and takes every tap behind
// it, and a centred panel that eases in and out. The root carries the animator (real time, so it
// plays while the game is frozen) and the PopupTransition that its clips call; the caller adds
// the popup component.
struct PopupFrame {
    engine::GameObject* root = nullptr;
    engine::GameObject* panel = nullptr;
};
PopupFrame MakePopupFrame(const char* name, engine::GameObject* parent, engine::Vec2 panelSize,
                          const char* panelSprite, const char* controller = "ui_popup");

// A round button that presses down (its frame swaps to the pressed picture and the widget shrinks),
// with an icon on its face, centred `pos` from its parent's centre.
enum class RoundStyle { Blue, Green, Red };
engine::GameObject* MakeRoundButton(const char* name, engine::GameObject* parent, engine::Vec2 pos,
                                    float size, RoundStyle style, const char* icon);

// A label centred `pos` from its parent's centre.
engine::ui::Text* MakeLabel(const char* name, engine::GameObject* parent, engine::Vec2 pos, engine::Vec2 size,
                            const char* text, float fontSize, engine::Color color, bool bold = true);

}  // namespace content
