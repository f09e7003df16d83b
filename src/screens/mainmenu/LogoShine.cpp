/*
 * Flashes the logo: Awake() hides the glint and the sheen, and Shine() runs one motion that raises
 * and lowers both together.
 */
#include "screens/mainmenu/LogoShine.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/MotionSystem.h"
#include "engine/RefRemapper.h"
#include "engine/ui/Image.h"

namespace MainMenu {

void LogoShine::Awake() {
    if (engine::GameObject* g = glint.Get()) g->localScale = {0, 0, 1};
    if (engine::ui::Image* s = sheen.Get()) s->color.a = 0;
}

void LogoShine::RemapReferences(engine::RefRemapper& remap) {
    remap(glint);
    remap(sheen);
}

void LogoShine::Shine() {
    // One value from 0 to 1 drives both: up to full in the first half, back down in the second.
    engine::ObjectRef g = glint;
    // The motion captures copies of both handles and resolves them on each step, so a part that is
    // gone is skipped.
    engine::Ref<engine::ui::Image> s = sheen;
    engine::Motions().Kill(gameObject());
    engine::Motions()
        .Value(gameObject(), 0, 1, seconds,
               [g, s](float t) {
                   // Half a sine wave: t = 0.25 gives about 0.71, 0.5 gives 1 and 1 gives about 0,
                   // so the sheen peaks at an alpha of 0.55.
                   const float bump = std::sin(t * 3.14159265f);
                   if (engine::GameObject* o = g.Get()) {
                       o->localScale = {bump, bump, 1};
                   }
                   if (engine::ui::Image* img = s.Get()) img->color.a = 0.55f * bump;
               })
        .SetEase(engine::EaseType::Linear)
        .SetRealTime();
}

}  // namespace MainMenu
