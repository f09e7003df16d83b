#pragma once
#include "widgets/BasePopup.h"

namespace Gameplay {

// Asks before leaving the mission for the world map.
class QuitPopupController : public engine::ComponentT<QuitPopupController, BasePopup> {
public:
    CK_CLASS_NAME(QuitPopupController);
};

}  // namespace Gameplay
