#pragma once
#include "widgets/BasePopup.h"

namespace WorldMap {

// The encyclopedia: a popup whose pages are built from the unit tables (EncyclopediaBook turns
// them).
class EncyclopediaController : public engine::ComponentT<EncyclopediaController, BasePopup> {
public:
    CK_CLASS_NAME(EncyclopediaController);
};

}  // namespace WorldMap
