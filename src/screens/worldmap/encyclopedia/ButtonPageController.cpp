/*
 * Moves the book to a page on a tap; with no book set, neither the page nor this click sound
 * follows.
 */
#include "screens/worldmap/encyclopedia/ButtonPageController.h"

#include "audio/UISoundManager.h"
#include "engine/RefRemapper.h"
#include "screens/worldmap/EncyclopediaBook.h"

namespace WorldMap::Encyclopedia {

void ButtonPageController::OnClick() {
    BaseButton::OnClick();
    EncyclopediaBook* b = book.Get();
    if (!b) return;
    // Page 0 counts as set, so a tab can lead to the first page, while the default of -1 leaves
    // the button to step.
    if (page >= 0) {
        b->ShowPage(page);
    } else {
        b->Turn(step);
    }
    UISoundManager::Play(&UISoundManager::PlaySFXUIClick);
}

void ButtonPageController::RemapReferences(engine::RefRemapper& remap) {
    remap(book);
}

}  // namespace WorldMap::Encyclopedia
