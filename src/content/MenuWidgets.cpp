/*
 * Builds the shared pieces of menu screens: a camera, a canvas, two styles of button, captions and
 * a popup frame. The buttons combine an image, a Button and a ButtonFrame that holds the normal
 * and pressed sprite names; what a press does is left to the caller. PopupFrame returns a hidden
 * popup whose transition is already linked to its panel and backdrop, ready for the caller to
 * fill.
 */
#include "content/MenuWidgets.h"

#include "content/WidgetKit.h"
#include "engine/Camera.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "widgets/ButtonFrame.h"
#include "widgets/PopupTransition.h"

namespace content {

engine::GameObject* MenuCamera(engine::Color background) {
    engine::GameObject* cam = engine::World::Get().CreateObject("Main Camera");
    cam->localPosition = {0, 0, -10};
    cam->AddComponent<engine::Camera>()->backgroundColor = background;
    return cam;
}

engine::GameObject* ScreenCanvas(const char* name) {
    engine::GameObject* canvas = engine::World::Get().CreateObject(name);
    canvas->AddComponent<engine::ui::Canvas>();
    canvas->AddComponent<engine::ui::RectTransform>();
    return canvas;
}

using engine::GameObject;
using engine::Vec2;

// The pressed picture is found by name, so the art for `sprite` needs a partner with the same name
// plus "_pressed".
GameObject* FramedButton(const char* name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size,
                         const std::string& sprite) {
    GameObject* b = Widget(name, parent, anchor, {0.5f, 0.5f}, pos, size);
    AddImage(b, sprite, true);
    b->AddComponent<engine::ui::Button>();
    auto* frame = b->AddComponent<ButtonFrame>();
    frame->normalSprite = sprite;
    frame->pressedSprite = sprite + "_pressed";
    return b;
}

// The icon scales with the button: at size 120 it is 67.2 across and sits 3.6 above the centre.
GameObject* RoundIconButton(const char* name, GameObject* parent, Vec2 anchor, Vec2 pos, float size,
                            const std::string& icon) {
    GameObject* b = Widget(name, parent, anchor, {0.5f, 0.5f}, pos, {size, size});
    AddImage(b, "UI/button_round_normal", true);
    b->AddComponent<engine::ui::Button>();
    auto* frame = b->AddComponent<ButtonFrame>();
    frame->normalSprite = "UI/button_round_normal";
    frame->pressedSprite = "UI/button_round_pressed";
    // The dome sits a little above the frame's centre (its shadow is below).
    AddImage(Widget("icon", b, {0.5f, 0.5f}, {0, size * 0.03f}, {size * 0.56f, size * 0.56f}), icon);
    return b;
}

// The badge's top edge is pinned 10 units above the button's bottom edge, so of its 52 units of
// height 10 overlap the button and 42 hang below.
void Caption(GameObject* button, const char* text, float width) {
    // On a dark badge, so it reads over clouds and grass alike.
    GameObject* label = Widget("caption", button, {0.5f, 0}, {0.5f, 1}, {0, 10}, {width, 52});
    AddImage(label, "UI/hud_badge");
    AddText(label, text, 32, engine::Color::FromRgb(0xfff4d6));
}

PopupShell PopupFrame(const char* name, GameObject* canvas, Vec2 panelSize, const std::string& panelSprite,
                      bool dim) {
    PopupShell s;
    s.root = StretchedWidget(name, canvas);
    // Stays null when `dim` is false, and the transition is then given that null.
    engine::ui::Image* backdrop = nullptr;
    if (dim) {
        // Created before the panel so it lies behind it. It starts fully transparent, with its
        // alpha at 0.
        backdrop = AddImage(StretchedWidget("dim", s.root), "", true);
        backdrop->color = engine::Color(0.04f, 0.07f, 0.13f, 0);
    }
    s.panel = Widget("panel", s.root, {0.5f, 0.5f}, {0, 0}, panelSize);
    // The panel takes taps itself, so a tap on its empty parts does not reach what is behind.
    AddImage(s.panel, panelSprite, true);
    auto* anim = s.root->AddComponent<engine::Animator>("ui_popup");
    // Unscaled time keeps the popup moving even while game time is paused.
    anim->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    s.transition = s.root->AddComponent<PopupTransition>();
    s.transition->panel = s.panel->Ref();
    s.transition->dim = backdrop;
    // Hidden only after everything is wired up; the caller has to activate the root to show the
    // popup.
    s.root->SetActive(false);
    return s;
}

// The centre lies 30 units in from the panel's top right corner on both axes. With a radius of 60,
// the button sticks out 30 past each of those edges.
GameObject* CloseButton(const char* name, GameObject* panel) {
    return RoundIconButton(name, panel, {1, 1}, {-30, -30}, 120, "worldmap/icon_close");
}

}  // namespace content
