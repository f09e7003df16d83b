/*
 * Leads to the world map in two steps: a tap only sets the "click" trigger, and LoadWorldMap()
 * later starts a routine that closes the curtain, waits and asks MainMenuManager for the scene.
 */
#include "screens/mainmenu/ButtonStartController.h"

#include "audio/UISoundManager.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "screens/ChangeSceneEffect.h"
#include "screens/mainmenu/MainMenuManager.h"

namespace MainMenu {

void ButtonStartController::OnClick() {
    BaseButton::OnClick();
    if (ChangeSceneEffect::Instance()->isCLosing) return;
    if (auto* anim = go().GetComponent<engine::Animator>()) anim->SetTrigger("click");
    UISoundManager::Play(&UISoundManager::PlaySFXUIConfirm);
}

void ButtonStartController::LoadWorldMap() {
    // Real time and no owner: the routine outlives the menu it leaves.
    engine::Routines().Run(IELoadWorldMap(), engine::Segment::SlowUpdate);
}

// Static, so it holds no pointer to a button that may be gone when it resumes.
engine::Routine ButtonStartController::IELoadWorldMap() {
    ChangeSceneEffect::Instance()->CloseCloud();
    co_await engine::WaitSeconds{kCloseSeconds};
    MainMenuManager::Instance()->LoadWorldMap();
}

}  // namespace MainMenu
