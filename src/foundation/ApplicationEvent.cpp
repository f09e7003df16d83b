/*
 * Empties the application-wide events in one sweep, going through a list of the event objects
 * behind them.
 */
#include "foundation/ApplicationEvent.h"

// The list is written by hand: an event added to the header must be added here too, or its
// listeners survive the sweep.
void ApplicationEvent::ClearAllListeners() {
    // Each event constant has its own tag type, so the loop works on the common engine::Event that
    // Get() gives. The addresses are fetched at each call and not kept, since the events belong to
    // the world and a new world has its own.
    for (engine::Event* e : {&ReadData::ReadMissionDataDone.Get(),
                             &ReadData::ReadTowerParameterDone.Get(),
                             &ConfigEvent::TurnOnSound.Get(),
                             &ConfigEvent::TurnOffSound.Get(),
                             &ConfigEvent::TurnOnMusic.Get(),
                             &ConfigEvent::TurnOffMusic.Get(),
                             &ConfigEvent::Changed.Get(),
                             &BackgroundMusic::Stop.Get(),
                             &EnemySound::SmallDead.Get(),
                             &EnemySound::NormalDead.Get(),
                             &EnemySound::LargeDead.Get(),
                             &EnemySound::BossDead.Get(),
                             &TowerPointSound::StartBuild.Get(),
                             &TowerPointSound::FinishBuild.Get(),
                             &BulletSound::Arrow.Get(),
                             &BulletSound::Bomb.Get(),
                             &BulletSound::Stun.Get(),
                             &BulletSound::Mage.Get(),
                             &BattleSound::Arrive.Get(),
                             &BattleSound::WaveStart.Get(),
                             &BattleSound::Gold.Get(),
                             &BattleSound::Gems.Get(),
                             &BattleSound::Sell.Get(),
                             &BattleSound::Upgrade.Get(),
                             &Popup::ShowComingSoon.Get()}) {
        e->Clear();
    }
}
