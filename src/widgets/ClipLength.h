#pragma once
#include "engine/Animator.h"
#include "engine/GameObject.h"

// The length of the clip the object's animator is playing, so a motion started by a clip's event
// lasts as long as the clip; `fallback` when there is none.
inline float PlayingClipSeconds(const engine::GameObject& obj, float fallback) {
    const engine::Animator* anim = obj.GetComponent<engine::Animator>();
    if (!anim || !anim->Controller()) return fallback;
    int state = anim->Controller()->FindState(anim->CurrentState());
    if (state < 0) return fallback;
    float length = anim->Controller()->StateAt(state).length;
    return length > 0 ? length : fallback;
}
