#pragma once
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "foundation/SceneSingleton.h"

namespace engine {
class Animator;
}

// The cloud curtain that hides every change of scene. One lives for the whole run; a copy that
// a scene brings along removes itself. Buttons read isCLosing to ignore taps during a change.
class ChangeSceneEffect : public engine::ComponentT<ChangeSceneEffect>,
                          public SceneSingleton<ChangeSceneEffect> {
public:
    CK_CLASS_NAME(ChangeSceneEffect);

    engine::Ref<engine::Animator> myAnim;
    bool isCLosing = false;  // closing or closed

    void CloseCloud();
    void OpenCloud();

    // Closes the curtain, waits `seconds` of real time (the slow segment, so it also runs while
    // the game is frozen) and loads `scene`, asynchronously or at once.
    static engine::RoutineId ChangeScene(std::string scene, float seconds, bool async);

    void Awake() override;
    void RemapReferences(engine::RefRemapper& remap) override;

private:
    static engine::Routine IEChangeScene(std::string scene, float seconds, bool async);
};
