/*
 * Keeps a row of enemy icons in step with the coming wave. Update compares the wave, map and wave
 * total with the values Refresh last stored and rebuilds the row only when one differs. The
 * panel's visibility is checked separately each frame, because the button can come and go without
 * the wave changing.
 */
#include "screens/gameplay/NextWavePreview.h"

#include <algorithm>
#include <string>

#include "data/GameData.h"
#include "engine/GameObject.h"
#include "engine/RefRemapper.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Gameplay {

void NextWavePreview::Start() {
    Refresh();
}

void NextWavePreview::Update() {
    const Data::GameData& g = Data::GameData::Instance();
    if (g.CurrentWave + 1 != shownWave_ || g.MapId != shownMap_ || g.TotalWave != shownTotal_) Refresh();
    const engine::GameObject* b = button.Get();
    // An empty preview hides the panel even while the button is up.
    const bool show = b && b->activeInHierarchy() && preview_.Size() > 0;
    if (engine::GameObject* p = panel.Get(); p && p->activeSelf() != show) p->SetActive(show);
}

void NextWavePreview::Refresh() {
    const Data::GameData& g = Data::GameData::Instance();
    // Stored in the same plus-one form that Update compares: before the first wave CurrentWave is
    // -1 and this holds 0.
    shownWave_ = g.CurrentWave + 1;
    shownMap_ = g.MapId;
    shownTotal_ = g.TotalWave;
    preview_.Read();
    for (size_t i = 0; i < slots.size(); ++i) {
        Slot& s = slots[i];
        engine::GameObject* root = s.root.Get();
        if (!root) continue;
        // Groups fill the slots in order; slots left over are hidden, and groups beyond the last
        // slot are not drawn.
        const bool used = i < preview_.Size();
        root->SetActive(used);
        if (!used) continue;
        const WavePreview::Group& grp = preview_[i];
        if (engine::ui::Image* icon = s.icon.Get())
            icon->sprite = "Enemies/enemy_" + std::to_string(grp.id) + "_move_left_0";
        if (engine::ui::Text* t = s.count.Get()) t->text = "×" + std::to_string(grp.count);
        if (engine::GameObject* m = s.flyMark.Get()) m->SetActive(grp.flying);
        if (engine::GameObject* m = s.bossMark.Get()) m->SetActive(grp.boss);
    }
    if (engine::GameObject* p = panel.Get()) {
        if (auto* rt = p->GetComponent<engine::ui::RectTransform>()) {
            // Three groups with the default sizes give 24 * 2 + 120 * 3 = 408. Capping at the slot
            // count keeps the backing from growing past the icons.
            const size_t shown = std::min(preview_.Size(), slots.size());
            rt->sizeDelta.x = panelPadding * 2 + slotWidth * static_cast<float>(shown);
        }
    }
}

void NextWavePreview::RemapReferences(engine::RefRemapper& remap) {
    remap(button);
    remap(panel);
    for (Slot& s : slots) {
        remap(s.root);
        remap(s.icon);
        remap(s.count);
        remap(s.flyMark);
        remap(s.bossMark);
    }
}

}  // namespace Gameplay
