/*
 * Builds a canvas of its own for the popup, then a separate object for the press handler. The
 * popup comes ready-made from BuildUnitInfoPopup; this code only moves it, resizes it and adds a
 * title. The same controller goes to both the HUD and the press handler, so the two act on one
 * popup.
 */
#include "content/UnitInfoBuilder.h"

#include "content/TowerMenuBuilder.h"
#include "content/WidgetKit.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "screens/gameplay/TowerInfoPress.h"
#include "screens/gameplay/UIManager.h"
#include "towers/UnitInfomationController.h"

namespace content {
namespace {
// Over the tower menu, under the pause popups.
constexpr int kUnitInfoOrder = 3;
}  // namespace

void BuildUnitInfo(Gameplay::UIManager& hud) {
    engine::GameObject* canvas = engine::World::Get().CreateObject("UnitInfoCanvas");
    canvas->AddComponent<engine::ui::Canvas>()->sortingOrder = kUnitInfoOrder;
    canvas->AddComponent<engine::ui::RectTransform>();
    Unit::Tower::UnitInfomationController* info = BuildUnitInfoPopup(canvas);
    // Below the mission ribbon, with room for the tower's name over its stats.
    if (auto* rect = info->go().GetComponent<engine::ui::RectTransform>()) {
        // Anchor and pivot both sit at the top centre, so -150 is the distance from the parent's
        // top edge to the popup's. The width set by the popup's own builder is kept.
        rect->anchorMin = rect->anchorMax = {0.5f, 1};
        rect->pivot = {0.5f, 1};
        rect->anchoredPosition = {0, -150};
        rect->sizeDelta = {rect->sizeDelta.x, 200};
    }
    if (engine::GameObject* stats = info->go().Find("stats")) {
        if (auto* r = stats->GetComponent<engine::ui::RectTransform>()) r->anchoredPosition = {0, -30};
    }
    auto* title = AddText(Widget("title", &info->go(), {0.5f, 1}, {0, -44}, {500, 70}), "", 46,
                          engine::Color::FromRgb(0xfff4c8));
    // The title takes no pointer hits, so it cannot get in the way of the press.
    title->raycastTarget = false;
    hud.unitInfomation = info;

    auto* press =
        engine::World::Get().CreateObject("TowerInfoPress")->AddComponent<Gameplay::TowerInfoPress>();
    press->popup = info;
    press->title = title;
}

}  // namespace content
