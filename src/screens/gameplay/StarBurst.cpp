/*
 * Runs two motions on the object together, one growing its scale and one fading the image, and
 * hides the object when the fade ends.
 */
#include "screens/gameplay/StarBurst.h"

#include "engine/GameObject.h"
#include "engine/MotionSystem.h"
#include "engine/RefRemapper.h"
#include "engine/ui/Image.h"

namespace Gameplay {

void StarBurst::RemapReferences(engine::RefRemapper& remap) {
    remap(image);
}

void StarBurst::Play() {
    engine::GameObject* obj = gameObject();
    obj->SetActive(true);
    // Clears motions left from an earlier Play, which would otherwise fight the new ones over
    // scale and alpha.
    engine::Motions().Kill(obj);
    obj->localScale = {fromScale, fromScale, 1};
    engine::Motions().Scale(obj, toScale, seconds).SetEase(engine::EaseType::OutQuad).SetRealTime();
    // The callbacks hold references and look them up on each use, so an image or object destroyed
    // midway is skipped.
    engine::Ref<engine::ui::Image> ref = image;
    if (engine::ui::Image* img = ref.Get()) img->color.a = 1;
    engine::ObjectRef self = obj->Ref();
    engine::Motions()
        .Value(obj, 1, 0, seconds,
               [ref](float a) {
                   if (engine::ui::Image* img = ref.Get()) img->color.a = a;
               })
        .SetEase(engine::EaseType::InQuad)
        .SetRealTime()
        .OnComplete([self] {
            if (engine::GameObject* o = self.Get()) o->SetActive(false);
        });
}

}  // namespace Gameplay
