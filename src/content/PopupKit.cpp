/*
 * Makes the parts that popups are assembled from: the full-screen frame, round buttons and centred
 * labels. MakePopupFrame connects the backdrop and the panel to a PopupTransition on the root and
 * leaves the popup in its hidden state, ready for the caller to add a controller and content.
 */
#include "content/PopupKit.h"

#include "content/WidgetKit.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "widgets/ButtonFrame.h"
#include "widgets/PopupTransition.h"

namespace content {

PopupFrame MakePopupFrame(const char* name, engine::GameObject* parent, engine::Vec2 panelSize,
                          const char* panelSprite, const char* controller) {
    PopupFrame f;
    f.root = StretchedWidget(name, parent);
    engine::ui::Image* dim = AddImage(StretchedWidget("dim", f.root), "", true);
    // Alpha starts at 0, so the backdrop is clear until it is faded in; as a raycast target it is
    // still made to take taps.
    dim->color = engine::Color(0.04f, 0.06f, 0.1f, 0);
    f.panel = Widget("panel", f.root, {0.5f, 0.5f}, {0, 0}, panelSize);
    AddImage(f.panel, panelSprite, true);
    auto* anim = f.root->AddComponent<engine::Animator>(controller);
    anim->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    auto* look = f.root->AddComponent<PopupTransition>();
    look->panel = f.panel->Ref();
    look->dim = dim;
    // Outside a scene build the transition woke before it knew its panel, and hid the root.
    f.root->localScale = {1, 1, 1};
    // Must come after panel and dim are assigned, since the transition needs both to put them in
    // the hidden pose.
    look->SnapHidden();
    return f;
}

engine::GameObject* MakeRoundButton(const char* name, engine::GameObject* parent, engine::Vec2 pos,
                                    float size, RoundStyle style, const char* icon) {
    const char* normal = "UI/button_round_normal";
    const char* pressed = "UI/button_round_pressed";
    if (style == RoundStyle::Green) {
        normal = "UI/board/button_green_normal";
        pressed = "UI/board/button_green_pressed";
    } else if (style == RoundStyle::Red) {
        normal = "UI/board/button_red_normal";
        pressed = "UI/board/button_red_pressed";
    }
    engine::GameObject* b = Widget(name, parent, {0.5f, 0.5f}, pos, {size, size});
    AddImage(b, normal, true);
    b->AddComponent<engine::ui::Button>();
    auto* frame = b->AddComponent<ButtonFrame>();
    frame->normalSprite = normal;
    frame->pressedSprite = pressed;
    // The dome sits a little above the rim's shadow.
    AddImage(Widget("icon", b, {0.5f, 0.5f}, {0, size * 0.03f}, {size * 0.56f, size * 0.56f}), icon);
    return b;
}

engine::ui::Text* MakeLabel(const char* name, engine::GameObject* parent, engine::Vec2 pos, engine::Vec2 size,
                            const char* text, float fontSize, engine::Color color, bool bold) {
    return AddText(Widget(name, parent, {0.5f, 0.5f}, pos, size), text, fontSize, color,
                   engine::ui::TextAnchor::MiddleCenter, bold);
}

}  // namespace content
