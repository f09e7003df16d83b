/*
 * Shows one page of the book by switching the page objects on and off, and writes the page number.
 * Start and Turn both go through ShowPage, which wraps the index.
 */
#include "screens/worldmap/EncyclopediaBook.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/RefRemapper.h"
#include "engine/ui/Text.h"

namespace WorldMap {

void EncyclopediaBook::Start() {
    ShowPage(current);
}

void EncyclopediaBook::RemapReferences(engine::RefRemapper& remap) {
    remap(pages);
    remap(pageNumber);
}

void EncyclopediaBook::ShowPage(int index) {
    const int n = PageCount();
    // Without pages the modulo below would divide by zero.
    if (n == 0) return;
    // In C++ a negative index leaves a negative remainder, so n is added and the modulo taken
    // again: with 8 pages, -1 becomes 7 (the last page) and 8 becomes 0.
    current = ((index % n) + n) % n;
    for (int i = 0; i < n; ++i) {
        if (engine::GameObject* p = pages[static_cast<size_t>(i)].Get()) p->SetActive(i == current);
    }
    if (engine::ui::Text* t = pageNumber.Get())
        t->text = std::to_string(current + 1) + " / " + std::to_string(n);
}

void EncyclopediaBook::Turn(int step) {
    ShowPage(current + step);
}

}  // namespace WorldMap
