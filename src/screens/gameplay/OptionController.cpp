/*
 * Remaps the base popup's references first, then the pause button link added here.
 */
#include "screens/gameplay/OptionController.h"

#include "engine/RefRemapper.h"
#include "screens/gameplay/ButtonPauseController.h"

namespace Gameplay {

void OptionController::RemapReferences(engine::RefRemapper& remap) {
    BasePopup::RemapReferences(remap);
    remap(pauseButton);
}

}  // namespace Gameplay
