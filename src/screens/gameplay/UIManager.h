#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "screens/UIManagerSingleton.h"

namespace engine::ui {
class Text;
}

namespace Unit::Tower {
class UnitInfomationController;
}

namespace Gameplay {

class OptionController;
class QuitPopupController;
class RestartPopupController;
class ButtonPauseController;
class EndGameBoard;
class MoreItemPopupController;

// The battle scene's interface: head-up texts, the start-wave button, the pause button with its
// popups, and the end board. It shows what the running mission and the battle manager announce
// (GameData's value events, BattleEvents); nothing writes to it directly.
class UIManager : public engine::ComponentT<UIManager>, public UIManagerSingleton<UIManager> {
public:
    CK_CLASS_NAME(UIManager);

    engine::Ref<engine::ui::Text> textMissionName;
    engine::Ref<engine::ui::Text> textWaveStatus;
    engine::Ref<engine::ui::Text> textHealthStatus;
    engine::Ref<engine::ui::Text> textCrystal;
    engine::Ref<OptionController> option;
    engine::Ref<QuitPopupController> quitPopup;
    engine::Ref<RestartPopupController> restartPopup;
    engine::Ref<ButtonPauseController> buttonPause;
    engine::ObjectRef buttonStartWave;
    engine::Ref<EndGameBoard> endGameBoard;
    engine::Ref<MoreItemPopupController> moreItem;
    engine::Ref<Unit::Tower::UnitInfomationController> unitInfomation;

    void SetTextMissionName(int missionId);
    void SetTextWaveStatus(int currentWave, int totalWave);
    void SetTextWaveStatus(int currentWave);
    void SetHealthStatus(int currentHealth, int totalHealth);
    void SetHealthStatus(int currentHealth);
    void SetCrystal(int crystal);
    void ShowOptionPopup();
    void HideOptionPopup();
    void ShowQuitPopup();
    void HideQuitPopup();
    void ShowRestartPopup();
    void HideRestartPopup();
    void ShowMoreItemPopup();
    void HideMoreItemPopup();
    void OnClickButtonMoreItem();
    void ShowUnitInfoPopup();
    void HideUnitInfoPopup();
    void ShowVictoryBoard(int star);
    void ShowDefeatBoard();
    void Reset();

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(engine::RefRemapper& remap) override;

    // What the texts say now, for the state dump and tests.
    int TotalWave() const { return totalWave; }
    int TotalHealth() const { return totalHealth; }

private:
    int totalWave = 0;
    int totalHealth = 0;
};

}  // namespace Gameplay
