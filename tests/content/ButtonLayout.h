#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "screens/VideoAdsPopup.h"
#include "widgets/BasePopup.h"

namespace content_test {

// Every active button of the scene outside closed or parked popups and below `skip` (a popup parked out of
// view): on the screen, at least 110 reference pixels each way, and clear of the others.
inline void ExpectButtonsClear(const std::string& what, const engine::GameObject* skip = nullptr) {
    std::vector<engine::ui::Button*> buttons;
    engine::World::Get().FindObjectsOfType(buttons);
    std::erase_if(buttons, [skip](engine::ui::Button* b) {
        for (const engine::GameObject* g = &b->go(); g; g = g->Parent()) {
            if (const auto* p = g->GetComponent<BasePopup>(); p && !p->IsShow()) return true;
            // The reward popup parks out of view instead of closing.
            if (const auto* v = g->GetComponent<VideoAdsPopup>(); v && !v->IsInView()) return true;
        }
        return skip && b->go().IsDescendantOf(skip);
    });
    ASSERT_FALSE(buttons.empty()) << what;
    const float perUnit = engine::ui::Canvas::ScaleFactor();
    const auto w = static_cast<float>(engine::Screen::width);
    const auto h = static_cast<float>(engine::Screen::height);
    std::vector<engine::Rect> rects;
    for (const engine::ui::Button* b : buttons) {
        const engine::Rect r = b->go().GetComponent<engine::ui::RectTransform>()->GetScreenRect();
        const std::string name = what + " " + b->go().name;
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= w && r.y + r.h <= h) << name;
        EXPECT_GE(std::min(r.w, r.h) / perUnit, 110) << name;
        rects.push_back(r);
    }
    for (size_t i = 0; i < rects.size(); ++i) {
        for (size_t j = i + 1; j < rects.size(); ++j) {
            const engine::Rect& a = rects[i];
            const engine::Rect& b = rects[j];
            const bool overlap = a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
            EXPECT_FALSE(overlap) << what << " " << buttons[i]->go().name << " and " << buttons[j]->go().name;
        }
    }
}

struct ScreenShape {
    const char* what;
    int w, h;
};
inline constexpr ScreenShape kShapes[] = {{"4:3", 1024, 768}, {"16:9", 1280, 720}, {"21:9", 2560, 1080}};

}  // namespace content_test
