#pragma once
#include "engine/Handle.h"
#include "widgets/BaseButton.h"

namespace WorldMap {
class EncyclopediaBook;
}

namespace WorldMap::Encyclopedia {

// Turns the encyclopedia's pages: by `step` (the arrows), or to `page` when it is set (the
// section tabs).
class ButtonPageController : public engine::ComponentT<ButtonPageController, BaseButton> {
public:
    CK_CLASS_NAME(ButtonPageController);

    engine::Ref<EncyclopediaBook> book;
    int step = 1;
    int page = -1;

    void OnClick() override;
    void RemapReferences(engine::RefRemapper& remap) override;
};

}  // namespace WorldMap::Encyclopedia
