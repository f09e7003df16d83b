#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}

// A short notice, once a run, when the player's progress could not be saved (a full or read-only
// data folder): every failed write is logged, but the player would otherwise never know. It shows
// for a few seconds of real time and closes itself; it takes no taps.
class SaveFailedNotice : public engine::ComponentT<SaveFailedNotice> {
public:
    CK_CLASS_NAME(SaveFailedNotice);

    static constexpr float kShownSeconds = 4.0f;
    static constexpr const char* kText = "Your progress cannot be saved on this device right now.";

    engine::ObjectRef panel;

    void Update() override;
    void RemapReferences(engine::RefRemapper& remap) override;

    bool HasShown() const { return shown_; }

private:
    bool shown_ = false;
    float remaining_ = 0;
};
