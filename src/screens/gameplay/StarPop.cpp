/*
 * Restarts a scale motion from fromScale down to 1, timed by the playing clip; the OutBack ease
 * dips a little past 1 before settling.
 */
#include "screens/gameplay/StarPop.h"

#include "engine/GameObject.h"
#include "engine/MotionSystem.h"
#include "widgets/ClipLength.h"

namespace Gameplay {

void StarPop::Pop() {
    engine::GameObject* obj = gameObject();
    engine::Motions().Kill(obj);
    obj->localScale = {fromScale, fromScale, 1};
    engine::Motions()
        .Scale(obj, 1.0f, PlayingClipSeconds(*obj, 0.35f))
        .SetEase(engine::EaseType::OutBack)
        .SetRealTime();
}

}  // namespace Gameplay
