#pragma once
#include "widgets/BasePopup.h"

namespace MainMenu {

// The credits: a popup whose content is all scene art and text.
class CreditController : public engine::ComponentT<CreditController, BasePopup> {
public:
    CK_CLASS_NAME(CreditController);
};

}  // namespace MainMenu
