#pragma once
#include <string>

#include "data/GameData.h"
#include "engine/AnimationController.h"
#include "engine/Animator.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace screens_test {

// A fresh world at the reference screen size with the game's own animation files, and helpers to
// lay out widgets and tap them as a player would.
class ScreensTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Input::Reset();
        engine::AnimationController::ClearCache();
        Data::GameData::ResetInstance();
    }
    void TearDown() override {
        engine::Input::Reset();
        Data::GameData::ResetInstance();
        EngineTest::TearDown();
    }

    engine::GameObject* Canvas(const std::string& name = "canvas") {
        engine::GameObject* o = world().CreateObject(name);
        o->AddComponent<engine::ui::Canvas>();
        return o;
    }
    // A widget of `size` centred `pos` from its parent's centre.
    engine::GameObject* Widget(engine::GameObject* parent, const std::string& name, engine::Vec2 pos = {},
                               engine::Vec2 size = {200, 200}) {
        engine::GameObject* o = world().CreateObject(name, parent);
        auto* rt = o->AddComponent<engine::ui::RectTransform>();
        rt->anchoredPosition = pos;
        rt->sizeDelta = size;
        return o;
    }
    // A widget with an image and a button, ready for a BaseButton to be added.
    engine::GameObject* ButtonObject(engine::GameObject* parent, const std::string& name,
                                     engine::Vec2 pos = {}) {
        engine::GameObject* o = Widget(parent, name, pos);
        o->AddComponent<engine::ui::Image>();
        o->AddComponent<engine::ui::Button>();
        return o;
    }
    // Presses and releases the primary pointer on the centre of a widget.
    void Tap(const engine::GameObject& widget) {
        const engine::Rect r = widget.GetComponent<engine::ui::RectTransform>()->GetScreenRect();
        const engine::Vec2 p{r.x + r.w / 2, r.y + r.h / 2};
        engine::Input::PointerDown(p);
        Tick();
        engine::Input::PointerUp(p);
        Tick();
    }
};

}  // namespace screens_test
