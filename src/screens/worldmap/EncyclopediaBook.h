#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine::ui {
class Text;
}

namespace WorldMap {

// The encyclopedia's pages: one shows at a time; turning past either end wraps round. Sections
// (towers, enemies) are the first page of each.
class EncyclopediaBook : public engine::ComponentT<EncyclopediaBook> {
public:
    CK_CLASS_NAME(EncyclopediaBook);

    std::vector<engine::ObjectRef> pages;
    engine::Ref<engine::ui::Text> pageNumber;  // "3 / 8"

    void ShowPage(int index);
    void Turn(int step);
    int CurrentPage() const { return current; }
    int PageCount() const { return static_cast<int>(pages.size()); }

    void Start() override;
    void RemapReferences(engine::RefRemapper& remap) override;

private:
    int current = 0;
};

}  // namespace WorldMap
