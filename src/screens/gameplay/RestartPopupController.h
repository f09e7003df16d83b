#pragma once
#include "widgets/BasePopup.h"

namespace Gameplay {

// Asks before starting the mission over.
class RestartPopupController : public engine::ComponentT<RestartPopupController, BasePopup> {
public:
    CK_CLASS_NAME(RestartPopupController);
};

}  // namespace Gameplay
