/*
 * Polls the journal's failure count each frame; the first failure opens the panel and starts a
 * countdown, and since `shown_` is never cleared, later ones don't reopen it.
 */
#include "screens/SaveFailedNotice.h"

#include "engine/GameObject.h"
#include "engine/RefRemapper.h"
#include "engine/SaveJournal.h"
#include "engine/Time.h"

void SaveFailedNotice::Update() {
    engine::GameObject* shown = panel.Get();
    if (!shown_ && engine::SaveJournal::FailureCount() > 0) {
        shown_ = true;
        remaining_ = kShownSeconds;
        if (shown) shown->SetActive(true);
        return;
    }
    // Covers both the time before a failure and after closing.
    if (remaining_ <= 0) return;
    // Real time: the notice closes while the game is paused too.
    remaining_ -= engine::Time::unscaledDeltaTime;
    if (remaining_ <= 0 && shown) shown->SetActive(false);
}

void SaveFailedNotice::RemapReferences(engine::RefRemapper& remap) {
    remap(panel);
}
