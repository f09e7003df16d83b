#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/MethodTable.h"

namespace engine::ui {
class Image;
}

namespace MainMenu {

// The look of the logo's "light" clip: a glint pops over the banner's corner and the
// banner's sheen brightens and fades, on real time. Called by the clip's "Shine" event.
class LogoShine : public engine::ComponentT<LogoShine> {
    CK_METHODS(LogoShine, Component, CK_METHOD(LogoShine, Shine))
public:
    CK_CLASS_NAME(LogoShine);

    engine::ObjectRef glint;               // a star sparkle, hidden between flashes
    engine::Ref<engine::ui::Image> sheen;  // a pale highlight over the banner
    float seconds = 0.8f;

    void Shine();

    void Awake() override;
    void RemapReferences(engine::RefRemapper& remap) override;
};

}  // namespace MainMenu
