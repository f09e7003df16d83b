#include "content/SaveNoticeBuilder.h"

#include "content/WidgetKit.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screens/SaveFailedNotice.h"

namespace content {
namespace {
constexpr int kNoticeOrder = 1100;  // above the curtain: a scene change must not hide it
}

SaveFailedNotice* MakeSaveFailedNotice() {
    engine::GameObject* root = engine::World::Get().CreateObject("SaveFailedNotice");
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    canvas->sortingOrder = kNoticeOrder;
    root->AddComponent<engine::ui::RectTransform>();
    engine::World::Get().DontDestroyOnLoad(root);

    // A dark band near the top, clear of the head-up display's corners; no raycast target, so
    // play goes on under it.
    engine::GameObject* panel = Widget("panel", root, {0.5f, 1.0f}, {0.5f, 1.0f}, {0, -170}, {1640, 120});
    AddImage(panel, "")->color = engine::Color{0.08f, 0.09f, 0.14f, 0.88f};
    engine::GameObject* label = StretchedWidget("text", panel);
    AddText(label, SaveFailedNotice::kText, 44, engine::Color{1, 0.93f, 0.75f, 1});
    panel->SetActive(false);

    auto* notice = root->AddComponent<SaveFailedNotice>();
    notice->panel = panel->Ref();
    return notice;
}

}  // namespace content
