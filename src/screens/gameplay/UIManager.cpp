#include "screens/gameplay/UIManager.h"

#include "data/GameData.h"
#include "engine/GameObject.h"
#include "engine/RefRemapper.h"
#include "engine/ui/Text.h"

namespace Gameplay {
namespace {
void SetText(const engine::Ref<engine::ui::Text>& t, std::string s) {
    if (engine::ui::Text* text = t.Get()) text->text = std::move(s);
}
}  // namespace

void UIManager::Awake() {
    Data::GameData::Instance().SetHud(this);
}

void UIManager::OnDestroy() {
    Data::GameData& g = Data::GameData::Instance();
    if (g.Hud() == this) g.SetHud(nullptr);
}

void UIManager::RemapReferences(engine::RefRemapper& remap) {
    remap(textMissionName);
    remap(textWaveStatus);
    remap(textHealthStatus);
    remap(textCrystal);
    remap(buttonStartWave);
}

void UIManager::SetTextMissionName(int missionId) {
    SetText(textMissionName, "Mission " + std::to_string(missionId));
}

void UIManager::SetTextWaveStatus(int currentWave, int total) {
    totalWave = total;
    SetText(textWaveStatus, "Wave " + std::to_string(currentWave) + "/" + std::to_string(totalWave));
}

void UIManager::SetTextWaveStatus(int currentWave) {
    SetTextWaveStatus(currentWave, totalWave);
}

void UIManager::SetHealthStatus(int currentHealth, int total) {
    totalHealth = total;
    SetText(textHealthStatus, std::to_string(currentHealth));
}

void UIManager::SetHealthStatus(int currentHealth) {
    SetHealthStatus(currentHealth, totalHealth);
}

void UIManager::SetCrystal(int crystal) {
    SetText(textCrystal, std::to_string(crystal));
}

void UIManager::ShowVictoryBoard(int) {}
void UIManager::ShowDefeatBoard() {}

void UIManager::Reset() {
    if (engine::GameObject* b = buttonStartWave.Get()) b->SetActive(true);
}

}  // namespace Gameplay
