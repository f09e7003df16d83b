#pragma once
#include <string>

#include "engine/Math.h"

namespace engine {
class GameObject;
}
class BasePopup;
class PopupTransition;

// Pieces the main menu, the world map and the encyclopedia share: pressable buttons and popup
// shells that ease in and out.
namespace content {

// The fixed camera of a menu scene, clearing to `background`.
engine::GameObject* MenuCamera(engine::Color background);
// A screen-overlay canvas filling the screen, the root of a menu scene's interface.
engine::GameObject* ScreenCanvas(const char* name);

// A button with normal and pressed frames (sprite + "_pressed"), so it visibly presses down.
engine::GameObject* FramedButton(const char* name, engine::GameObject* parent, engine::Vec2 anchor,
                                 engine::Vec2 pos, engine::Vec2 size, const std::string& sprite);
// The round button of the interface with a centred icon.
engine::GameObject* RoundIconButton(const char* name, engine::GameObject* parent, engine::Vec2 anchor,
                                    engine::Vec2 pos, float size, const std::string& icon);
// A small caption under a button.
void Caption(engine::GameObject* button, const char* text, float width = 200);

// A popup over the whole screen: a dim backdrop that takes the taps behind it and a centred panel
// that pops in and shrinks away through the "open" and "close" clips (real time).
struct PopupShell {
    engine::GameObject* root = nullptr;   // the popup's object, named `name`, inactive until shown
    engine::GameObject* panel = nullptr;  // the panel to fill
    PopupTransition* transition = nullptr;
};
// Adds the popup component P to the root, wired to its animator.
template <typename P>
P* MakePopup(PopupShell& shell);
PopupShell PopupFrame(const char* name, engine::GameObject* canvas, engine::Vec2 panelSize,
                      const std::string& panelSprite, bool dim = true);
// The close button at the panel's top right corner.
engine::GameObject* CloseButton(const char* name, engine::GameObject* panel);

}  // namespace content

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "widgets/BasePopup.h"

namespace content {
template <typename P>
P* MakePopup(PopupShell& shell) {
    auto* popup = shell.root->AddComponent<P>();
    popup->useAnimation = true;
    popup->myAnim = shell.root->GetComponent<engine::Animator>();
    return popup;
}
}  // namespace content
