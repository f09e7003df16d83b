/*
 * Connects the battle's state to its interface: labels, popups, the start button and the end
 * board. Awake subscribes to GameData's change events and to BattleEvents, and each listener reads
 * the current values afresh rather than receiving them. The missionShown listener fills every
 * label at once, and the single-value events then refresh their own. Victory and defeat raise the
 * end board, and attemptReset puts the whole interface back to its starting state.
 */
#include "screens/gameplay/UIManager.h"

#include <algorithm>

#include "audio/UISoundManager.h"
#include "battle/BattleEvents.h"
#include "battle/GameplayManager.h"
#include "data/GameData.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/RefRemapper.h"
#include "engine/ui/Text.h"
#include "screens/gameplay/ButtonPauseController.h"
#include "screens/gameplay/EndGameBoard.h"
#include "screens/gameplay/MoreItemPopupController.h"
#include "screens/gameplay/OptionController.h"
#include "screens/gameplay/QuitPopupController.h"
#include "screens/gameplay/RestartPopupController.h"
#include "towers/UnitInfomationController.h"

namespace Gameplay {
namespace {
void SetText(const engine::Ref<engine::ui::Text>& t, std::string s) {
    // A label not set in the scene, or already gone, is skipped, so the setters below work with
    // any of them missing.
    if (engine::ui::Text* text = t.Get()) text->text = std::move(s);
}
}  // namespace

void UIManager::Awake() {
    Data::GameData& g = Data::GameData::Instance();
    // Passing this as the second argument marks the listener's owner, which is the key OnDestroy
    // uses to remove it.
    g.healthChanged.AddListener(
        [this] {
            const Data::GameData& m = Data::GameData::Instance();
            SetHealthStatus(m.CurrentHealth(), m.TotalHealth());
        },
        this);
    // Before the first wave (-1) the wave text already reads 1.
    g.waveChanged.AddListener(
        [this] { SetTextWaveStatus(std::max(1, Data::GameData::Instance().CurrentWave + 1)); }, this);
    g.goldChanged.AddListener([this] { SetCrystal(Data::GameData::Instance().Gold()); }, this);

    BattleEvents& battle = BattleEvents::Get();
    battle.missionShown.AddListener(
        [this] {
            const Data::GameData& m = Data::GameData::Instance();
            // Maps count from 0 and the label from 1, so MapId 0 reads "Mission 1".
            SetTextMissionName(m.MapId + 1);
            // Among these listeners this one supplies the wave total; waveChanged passes only the
            // wave and relies on the total stored here.
            SetTextWaveStatus(m.CurrentWave + 1, m.TotalWave);
            SetHealthStatus(m.CurrentHealth(), m.TotalHealth());
            SetCrystal(m.Gold());
        },
        this);
    battle.startButtonChanged.AddListener(
        [this] {
            const GameplayManager* manager = GameplayManager::Existing();
            // Without a manager there is no wave to start, so the button is hidden.
            if (engine::GameObject* b = buttonStartWave.Get())
                b->SetActive(manager && manager->IsStartButtonShown());
        },
        this);
    battle.victory.AddListener(
        [this] {
            const GameplayManager* manager = GameplayManager::Existing();
            // With no manager to ask, the victory still shows, with 0 stars.
            ShowVictoryBoard(manager ? manager->StarRate() : 0);
        },
        this);
    battle.defeat.AddListener([this] { ShowDefeatBoard(); }, this);
    battle.attemptReset.AddListener([this] { Reset(); }, this);
}

void UIManager::OnDestroy() {
    // GameData's listeners captured this object, so they must go before it does, or the next
    // change would call into a destroyed manager.
    Data::GameData& g = Data::GameData::Instance();
    g.healthChanged.RemoveListeners(this);
    g.waveChanged.RemoveListeners(this);
    g.goldChanged.RemoveListeners(this);
}

void UIManager::RemapReferences(engine::RefRemapper& remap) {
    remap(textMissionName);
    remap(textWaveStatus);
    remap(textHealthStatus);
    remap(textCrystal);
    remap(option);
    remap(quitPopup);
    remap(restartPopup);
    remap(buttonPause);
    remap(buttonStartWave);
    remap(endGameBoard);
    remap(moreItem);
    remap(unitInfomation);
}

void UIManager::SetTextMissionName(int missionId) {
    SetText(textMissionName, "Mission " + std::to_string(missionId));
}

void UIManager::SetTextWaveStatus(int currentWave, int total) {
    // Kept for the overload that takes only the wave: with a total of 10 stored, a CurrentWave of
    // 2 arrives as 3 and reads "Wave 3/10".
    totalWave = total;
    SetText(textWaveStatus, "Wave " + std::to_string(currentWave) + "/" + std::to_string(totalWave));
}

void UIManager::SetTextWaveStatus(int currentWave) {
    SetTextWaveStatus(currentWave, totalWave);
}

void UIManager::SetHealthStatus(int currentHealth, int total) {
    // The total is remembered for the shorter overload but not shown; the label carries the
    // current health alone.
    totalHealth = total;
    SetText(textHealthStatus, std::to_string(currentHealth));
}

void UIManager::SetHealthStatus(int currentHealth) {
    SetHealthStatus(currentHealth, totalHealth);
}

void UIManager::SetCrystal(int crystal) {
    SetText(textCrystal, std::to_string(crystal));
}

void UIManager::ShowOptionPopup() {
    // The popups here open and close through the shared ShowPopup, HidePopup and TogglePopup, so a
    // change to how popups behave belongs there and not in these wrappers.
    ShowPopup(option.Get());
}
void UIManager::HideOptionPopup() {
    HidePopup(option.Get());
}
void UIManager::ShowQuitPopup() {
    ShowPopup(quitPopup.Get());
}
void UIManager::HideQuitPopup() {
    HidePopup(quitPopup.Get());
}
void UIManager::ShowRestartPopup() {
    ShowPopup(restartPopup.Get());
}
void UIManager::HideRestartPopup() {
    HidePopup(restartPopup.Get());
}

void UIManager::ShowMoreItemPopup() {
    ShowPopup(moreItem.Get());
}

void UIManager::HideMoreItemPopup() {
    HidePopup(moreItem.Get());
}

void UIManager::OnClickButtonMoreItem() {
    TogglePopup(moreItem.Get());
}

void UIManager::ShowUnitInfoPopup() {
    ShowPopup(unitInfomation.Get());
}

void UIManager::HideUnitInfoPopup() {
    HidePopup(unitInfomation.Get());
}

void UIManager::ShowVictoryBoard(int star) {
    EndGameBoard* board = endGameBoard.Get();
    // Without a board the method ends here, so neither the animation nor the victory sound plays.
    if (!board) return;
    board->Show();
    // Set before ShowOutcome and the "win" clip, so the star count is in place by the time either
    // runs.
    board->numOfStar = star;
    board->ShowOutcome(true);
    if (engine::Animator* a = board->myAnim.Get()) a->Play("win");
    UISoundManager::Play(&UISoundManager::PlaySFXUIVictory);
}

void UIManager::ShowDefeatBoard() {
    EndGameBoard* board = endGameBoard.Get();
    if (!board) return;
    board->Show();
    // A defeat leaves numOfStar as it was; the false outcome is what tells the board apart from a
    // win.
    board->ShowOutcome(false);
    if (engine::Animator* a = board->myAnim.Get()) a->Play("lose");
    UISoundManager::Play(&UISoundManager::PlaySFXUIDefeat);
}

// Closes whatever the last attempt may have left open, so a restart can come from any popup or
// from the end board.
void UIManager::Reset() {
    HideMoreItemPopup();
    HideUnitInfoPopup();
    HideOptionPopup();
    HideQuitPopup();
    HideRestartPopup();
    if (EndGameBoard* board = endGameBoard.Get()) board->Hide();
    // The restart may come from a paused battle, so the button is given its pause picture again.
    if (ButtonPauseController* pause = buttonPause.Get()) pause->SetSprite(pause->spritePause);
    // Shown directly, without asking the manager as the startButtonChanged listener does: a fresh
    // attempt begins by waiting for the first wave.
    if (engine::GameObject* b = buttonStartWave.Get()) b->SetActive(true);
}

}  // namespace Gameplay
