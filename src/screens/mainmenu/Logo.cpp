/*
 * Adds up frame time until it reaches delayTime, then fires the trigger and counts from zero
 * again.
 */
#include "screens/mainmenu/Logo.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace MainMenu {

void Logo::Update() {
    if (countTime >= delayTime) {
        countTime = 0;
        if (auto* anim = go().GetComponent<engine::Animator>()) anim->SetTrigger("light");
    } else {
        countTime += engine::Time::deltaTime;
    }
}

}  // namespace MainMenu
