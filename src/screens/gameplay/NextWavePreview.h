#pragma once
#include <vector>

#include "battle/WavePreview.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace Gameplay {

// Beside the start-wave button: what its tap brings, an icon per enemy kind with its count,
// flyers and bosses marked. Shown while the button is; read again whenever the wave or the
// mission changes.
class NextWavePreview : public engine::ComponentT<NextWavePreview> {
public:
    CK_CLASS_NAME(NextWavePreview);

    struct Slot {
        engine::ObjectRef root;
        engine::Ref<engine::ui::Image> icon;
        engine::Ref<engine::ui::Text> count;
        engine::ObjectRef flyMark;
        engine::ObjectRef bossMark;
    };

    engine::ObjectRef button;  // the start-wave button it stands beside
    engine::ObjectRef panel;   // the backing, sized to the shown slots
    std::vector<Slot> slots;   // filled from the right, nearest the button first
    float slotWidth = 120;
    float panelPadding = 24;

    const WavePreview& Preview() const { return preview_; }

    void Start() override;
    void Update() override;
    void RemapReferences(engine::RefRemapper& remap) override;

private:
    void Refresh();
    WavePreview preview_;
    int shownWave_ = -2;
    int shownMap_ = -2;
    int shownTotal_ = -2;
};

}  // namespace Gameplay
