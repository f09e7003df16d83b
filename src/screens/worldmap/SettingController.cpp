/*
 * Closes the settings popup when a tap ends outside its rectangle. Update goes through UIManager's
 * toggle instead of calling Hide, so the click sound plays as well.
 */
#include "screens/worldmap/SettingController.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/RectTransform.h"
#include "screens/worldmap/UIManager.h"

namespace WorldMap {

void SettingController::Hide() {
    isShow = false;
    go().SetActive(false);
}

void SettingController::OnEnable() {
    // A press left over from an earlier opening must not count in this one.
    pressedWhileOpen = false;
}

void SettingController::Update() {
    // Noted before the release is tested, so a press and release within one frame still count as a
    // tap.
    if (engine::Input::GetMouseButtonDown()) pressedWhileOpen = true;
    if (!engine::Input::GetMouseButtonUp() || !pressedWhileOpen) return;
    // The release uses up the press wherever it lands, inside the rectangle or out.
    pressedWhileOpen = false;
    const auto* rect = go().GetComponent<engine::ui::RectTransform>();
    if (rect && engine::ui::RectangleContainsScreenPoint(*rect, engine::Input::mousePosition())) return;
    UIManager::Instance()->OnClickSettingButton();
}

}  // namespace WorldMap
