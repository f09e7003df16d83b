#include "screens/worldmap/Mission.h"

#include "engine/GameObject.h"
#include "engine/RefRemapper.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "progress/UserData.h"

namespace WorldMap {

void Mission::RemapReferences(engine::RefRemapper& remap) {
    remap(flag);
    remap(listMissionButton);
}

void Mission::Start() {
    listMissionState = Data::UserData::Instance().UserDataMission.Data;
    for (size_t i = 0; i < listMissionButton.size(); ++i) {
        ButtonMissionController* button = listMissionButton[i].Get();
        if (!button) continue;
        const Data::MissionState state =
            i < listMissionState.size() ? listMissionState[i] : Data::MissionState::Lock;
        button->Init(state);
        // The progression rule leaves at most one open mission not yet won; with every mission
        // won the flag keeps its configured state.
        if (state == Data::MissionState::Zero) PlantFlag(*button);
        if (i <= static_cast<size_t>(ButtonMissionController::kLastPlayable)) {
            if (auto* widget = button->go().GetComponent<engine::ui::Button>())
                widget->onClick.AddListener([this] { OnClickButtonMission(); }, this);
        }
    }
}

void Mission::OnClickButtonMission() {
    for (const auto& ref : listMissionButton) {
        if (ButtonMissionController* b = ref.Get()) {
            if (auto* widget = b->go().GetComponent<engine::ui::Button>()) widget->interactable = false;
        }
    }
}

void Mission::PlantFlag(const ButtonMissionController& button) {
    engine::GameObject* f = flag.Get();
    if (!f) return;
    auto* to = f->GetComponent<engine::ui::RectTransform>();
    const auto* from = button.go().GetComponent<engine::ui::RectTransform>();
    if (to && from) {
        // Both hang in the same map frame; the flag's pivot is at the foot of its pole.
        to->anchorMin = from->anchorMin;
        to->anchorMax = from->anchorMax;
        to->anchoredPosition = from->anchoredPosition;
    }
    f->SetActive(true);
}

}  // namespace WorldMap
