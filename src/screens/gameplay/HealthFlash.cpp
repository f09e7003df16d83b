/*
 * Watches the health count each frame and, when it falls, tints two graphics and fades them back.
 * Start records the resting colours and the current count, which Update needs before it can
 * compare or paint. Update runs a countdown and hands its remaining share to Paint as the blend
 * strength.
 */
#include "screens/gameplay/HealthFlash.h"

#include <algorithm>

#include "data/GameData.h"
#include "engine/RefRemapper.h"
#include "engine/Time.h"
#include "engine/ui/Graphic.h"

namespace Gameplay {
namespace {

engine::Color Mix(engine::Color a, engine::Color b, float k) {
    // Alpha stays that of a, so a flash never changes how transparent the graphic is.
    return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, a.a};
}

}  // namespace

void HealthFlash::Start() {
    if (const engine::ui::Graphic* t = text.Get()) textRest_ = t->color;
    if (const engine::ui::Graphic* i = icon.Get()) iconRest_ = i->color;
    seen_ = Data::GameData::Instance().CurrentHealth();
}

void HealthFlash::Update() {
    const int health = Data::GameData::Instance().CurrentHealth();
    if (health < seen_) left_ = seconds;  // a restart's refill only resets the count
    seen_ = health;
    if (left_ <= 0) return;
    left_ = std::max(0.0f, left_ - engine::Time::unscaledDeltaTime);
    // With seconds at 0.45 and 0.09 left, k is 0.2; the last step gives 0, which puts back the
    // resting colours.
    Paint(seconds > 0 ? left_ / seconds : 0);
}

void HealthFlash::Paint(float k) {
    if (engine::ui::Graphic* t = text.Get()) t->color = Mix(textRest_, flashColor, k);
    if (engine::ui::Graphic* i = icon.Get()) i->color = Mix(iconRest_, flashColor, k);
}

void HealthFlash::RemapReferences(engine::RefRemapper& remap) {
    remap(text);
    remap(icon);
}

}  // namespace Gameplay
