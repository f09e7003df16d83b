#pragma once
#include <string>

#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace engine::ui {

// A fresh world at the reference screen size, with helpers to lay out widgets and to tap.
class UiTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Input::Reset();
    }
    void TearDown() override {
        Input::Reset();
        EngineTest::TearDown();
    }
    static void SetScreen(int w, int h) {
        Screen::width = w;
        Screen::height = h;
    }

    Canvas* Overlay(const std::string& name, int sortingOrder = 0) {
        auto* c = world().CreateObject(name)->AddComponent<Canvas>();
        c->sortingOrder = sortingOrder;
        return c;
    }
    // A widget of `size` whose centre sits at `pos` from the parent's centre.
    GameObject* Widget(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
        GameObject* o = world().CreateObject(name, parent);
        auto* rt = o->AddComponent<RectTransform>();
        rt->anchoredPosition = pos;
        rt->sizeDelta = size;
        return o;
    }
    GameObject* ImageWidget(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
        GameObject* o = Widget(parent, name, pos, size);
        o->AddComponent<Image>();
        return o;
    }
    // A button that counts its clicks into `*clicks`.
    Button* ButtonWidget(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, int* clicks) {
        GameObject* o = ImageWidget(parent, name, pos, size);
        auto* b = o->AddComponent<Button>();
        b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }

    void Press(Vec2 p) {
        Input::PointerDown(p);
        Tick();
    }
    void Move(Vec2 p) {
        Input::PointerMove(p);
        Tick();
    }
    void Release(Vec2 p) {
        Input::PointerUp(p);
        Tick();
    }
    void Tap(Vec2 p) {
        Press(p);
        Release(p);
    }
};

}  // namespace engine::ui
