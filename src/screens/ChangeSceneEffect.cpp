/*
 * Covers a scene change with a cloud animation: ChangeScene starts a routine that closes the
 * clouds, waits, then loads the scene. The routine never reopens them; that takes a separate
 * OpenCloud call.
 */
#include "screens/ChangeSceneEffect.h"

#include "engine/Animator.h"
#include "engine/RefRemapper.h"
#include "engine/Scheduler.h"
#include "engine/World.h"

void ChangeSceneEffect::Awake() {
    KeepFirstAcrossScenes(this);
}

void ChangeSceneEffect::RemapReferences(engine::RefRemapper& remap) {
    remap(myAnim);
}

void ChangeSceneEffect::CloseCloud() {
    isCLosing = true;
    if (engine::Animator* a = myAnim.Get()) a->Play("close");
}

void ChangeSceneEffect::OpenCloud() {
    isCLosing = false;
    if (engine::Animator* a = myAnim.Get()) a->Play("open");
}

engine::RoutineId ChangeSceneEffect::ChangeScene(std::string scene, float seconds, bool async) {
    // No owner: the routine must outlive the scene it leaves.
    return engine::Routines().Run(IEChangeScene(std::move(scene), seconds, async),
                                  engine::Segment::SlowUpdate);
}

// The name is taken by value so that the coroutine keeps its own copy across the wait; a reference
// could dangle by the time the scene loads.
engine::Routine ChangeSceneEffect::IEChangeScene(std::string scene, float seconds, bool async) {
    Instance()->CloseCloud();
    co_await engine::WaitSeconds{seconds};
    if (async) {
        engine::World::Get().LoadSceneAsync(scene);
    } else {
        engine::World::Get().LoadScene(scene);
    }
}
