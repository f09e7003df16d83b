/*
 * Builds a small scene by hand that exercises sprites, a line, particles, text, sound and a
 * button. RegisterDemoScene only files BuildDemo under the name "Demo"; the objects are made when
 * that builder runs. On the button, DemoCounter joins the parts: a tap goes from onClick to
 * Tapped, which counts it, plays the click and rewrites the label.
 */
#include "content/DemoScene.h"

#include <string>

#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/LineRenderer.h"
#include "engine/ParticleEmitter.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::World;

// Counts taps on the demo button and answers each with a click.
class DemoCounter : public engine::ComponentT<DemoCounter> {
public:
    CK_CLASS_NAME(DemoCounter);
    // Checked on each tap: without a label the count still goes up and the click still plays.
    engine::Ref<engine::ui::Text> label;
    int taps = 0;
    void Awake() override {
        // The Button is looked up once, here, so it must already be on the object when this
        // component awakes; without one no listener is added.
        if (auto* b = go().GetComponent<engine::ui::Button>())
            b->onClick.AddListener([this] { Tapped(); }, this);
    }
    void Tapped() {
        ++taps;
        if (auto* a = go().GetComponent<engine::AudioSource>()) a->Play();
        // The singular is for a count of exactly one: "Tapped 1 time", then "Tapped 2 times".
        if (auto* t = label.Get())
            t->text = "Tapped " + std::to_string(taps) + (taps == 1 ? " time" : " times");
    }
};

// Both anchors are the same point, so the widget does not stretch with its parent and size is its
// full width and height.
GameObject* Widget(const char* name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size) {
    GameObject* o = World::Get().CreateObject(name, parent);
    auto* rt = o->AddComponent<engine::ui::RectTransform>();
    rt->anchorMin = rt->anchorMax = anchor;
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return o;
}

void BuildDemo() {
    World& w = World::Get();
    GameObject* cam = w.CreateObject("Main Camera");
    // Set back on z, so that the sprites at z 0 and -1 both lie in front of the camera.
    cam->localPosition = {0, 0, -10};
    auto* c = cam->AddComponent<engine::Camera>();
    // Half the visible height: 5.76 shows 11.52 world units from top to bottom.
    c->orthographicSize = 5.76f;
    c->backgroundColor = Color::FromRgb(0x27435e);

    // Two sprites on one layer: the one with the smaller z is drawn in front.
    GameObject* star = w.CreateObject("DemoSprite");
    star->localPosition = {-5, 0.5f, 0};
    star->localScale = {2, 2, 1};
    auto* s = star->AddComponent<engine::SpriteRenderer>();
    s->sprite = "demo/star";
    s->sortingLayer = engine::SpriteRenderer::kTowerAndEnemyLayer;
    GameObject* coin = w.CreateObject("DemoCoin");
    // At z -1 against the star's 0, the coin is the one drawn in front.
    coin->localPosition = {-4.6f, 1.3f, -1};
    coin->localScale = {1.5f, 1.5f, 1};
    auto* cs = coin->AddComponent<engine::SpriteRenderer>();
    cs->sprite = "demo/coin";
    cs->color = Color(0.45f, 0.8f, 1.0f);  // tinted, so a screenshot tells it from the star
    cs->sortingLayer = engine::SpriteRenderer::kTowerAndEnemyLayer;

    GameObject* path = w.CreateObject("DemoLine");
    auto* line = path->AddComponent<engine::LineRenderer>();
    const engine::Vec3 points[] = {{-8, -4, 0}, {-3, -3, 0}, {0, -4.5f, 0}, {4, -2.5f, 0}, {8, -3.5f, 0}};
    line->SetPositions(points);
    line->startWidth = line->endWidth = 0.35f;
    line->startColor = Color::FromRgb(0xe8d7a8);
    line->endColor = Color::FromRgb(0xc9a86a);

    GameObject* sparks = w.CreateObject("DemoParticles");
    sparks->localPosition = {5, 0, 0};
    auto* p = sparks->AddComponent<engine::ParticleEmitter>();
    p->rate = 40;
    p->lifeMin = 0.6f;
    p->lifeMax = 1.2f;
    p->speedMin = 1;
    p->speedMax = 2.5f;
    p->spread = 60;
    p->startColor = Color::FromRgb(0xffd34d);
    // The last value is alpha, so a particle fades to nothing over its life instead of vanishing
    // at full strength.
    p->endColor = Color(1, 0.5f, 0.2f, 0);
    p->startSize = 0.25f;
    p->endSize = 0.05f;
    p->playOnEnable = true;

    GameObject* canvasObj = w.CreateObject("DemoCanvas");
    canvasObj->AddComponent<engine::ui::Canvas>();
    canvasObj->AddComponent<engine::ui::RectTransform>()->Stretch();
    // Y grows upwards: -90 from the top edge moves the title down into view, while the button's
    // 200 is measured up from the bottom edge.
    GameObject* title = Widget("DemoTitle", canvasObj, {0.5f, 1}, {0, -90}, {1400, 120});
    auto* t = title->AddComponent<engine::ui::Text>();
    // One string holds a bold tag, a hex colour and a named colour, so the title shows all three
    // forms of markup.
    t->text = "<b>Cloudkeep</b> engine demo: <color=#ffcc33>gold</color> and <color=green>green</color>";
    t->fontSize = 64;
    t->alignment = engine::ui::TextAnchor::MiddleCenter;

    GameObject* button = Widget("DemoButton", canvasObj, {0.5f, 0}, {0, 200}, {520, 150});
    auto* img = button->AddComponent<engine::ui::Image>();
    img->color = Color::FromRgb(0x3f9b4b);
    auto* b = button->AddComponent<engine::ui::Button>();
    b->targetGraphic = img;
    auto* audio = button->AddComponent<engine::AudioSource>();
    audio->clip = "ui_click";
    GameObject* label = Widget("DemoButtonLabel", button, {0.5f, 0.5f}, {0, 0}, {500, 130});
    auto* lt = label->AddComponent<engine::ui::Text>();
    lt->text = "Tap me";
    lt->fontSize = 56;
    lt->fontStyle = engine::ui::FontStyle::Bold;
    lt->alignment = engine::ui::TextAnchor::MiddleCenter;
    // Added after the Button and the AudioSource, because Awake looks for the Button. The label
    // can be set once AddComponent has returned, since Awake does not read it and only a tap does.
    button->AddComponent<DemoCounter>()->label = lt;
}

}  // namespace

void RegisterDemoScene() {
    World::Get().RegisterScene("Demo", BuildDemo);
}

}  // namespace content
