#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine::ui {
class Graphic;
}

namespace Gameplay {

// A short red flash on the health counter each time a life is lost, fading back over real time
// (it shows at once whatever the speed, and a defeat's frozen field still sees the last one).
class HealthFlash : public engine::ComponentT<HealthFlash> {
public:
    CK_CLASS_NAME(HealthFlash);

    engine::Ref<engine::ui::Graphic> text;  // the number
    engine::Ref<engine::ui::Graphic> icon;  // the heart beside it
    engine::Color flashColor = engine::Color::FromRgb(0xff3b30);
    float seconds = 0.45f;

    bool Flashing() const { return left_ > 0; }

    void Start() override;
    void Update() override;
    void RemapReferences(engine::RefRemapper& remap) override;

private:
    void Paint(float k);
    engine::Color textRest_{};
    engine::Color iconRest_{};
    int seen_ = 0;
    float left_ = 0;
};

}  // namespace Gameplay
