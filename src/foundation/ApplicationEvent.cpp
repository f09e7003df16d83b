#include "foundation/ApplicationEvent.h"

void ApplicationEvent::ClearAllListeners() {
    for (engine::Event* e :
         {&ReadData::ReadMissionDataDone, &ReadData::ReadTowerParameterDone, &ConfigEvent::TurnOnSound,
          &ConfigEvent::TurnOffSound, &ConfigEvent::TurnOnMusic, &ConfigEvent::TurnOffMusic,
          &BackgroundMusic::Stop, &EnemySound::SmallDead, &EnemySound::NormalDead, &EnemySound::LargeDead,
          &EnemySound::BossDead, &TowerPointSound::StartBuild, &TowerPointSound::FinishBuild,
          &BulletSound::Arrow, &BulletSound::Bomb, &BulletSound::Stun, &BulletSound::Mage,
          &Popup::ShowComingSoon}) {
        e->Clear();
    }
}
