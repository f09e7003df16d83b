#pragma once
#include "engine/Event.h"

// Application-wide parameterless events, grouped in bundles. Listeners added with an owner
// component are skipped once that component is destroyed; the others last for the run.
//
//   ApplicationEvent::ReadData::ReadMissionDataDone.AddListener([this] { OnReadMapDone(); }, this);
class ApplicationEvent {
public:
    struct ReadData {
        static inline engine::Event ReadMissionDataDone;
        static inline engine::Event ReadTowerParameterDone;
    };
    struct ConfigEvent {
        static inline engine::Event TurnOnSound;
        static inline engine::Event TurnOffSound;
        static inline engine::Event TurnOnMusic;
        static inline engine::Event TurnOffMusic;
    };
    struct BackgroundMusic {
        static inline engine::Event Stop;
    };
    struct EnemySound {
        static inline engine::Event SmallDead;
        static inline engine::Event NormalDead;
        static inline engine::Event LargeDead;
        static inline engine::Event BossDead;
    };
    struct TowerPointSound {
        static inline engine::Event StartBuild;
        static inline engine::Event FinishBuild;
    };
    struct BulletSound {
        static inline engine::Event Arrow;
        static inline engine::Event Bomb;
        static inline engine::Event Stun;
        static inline engine::Event Mage;
    };
    struct Popup {
        static inline engine::Event ShowComingSoon;
    };

    // Drops every listener of every event (tests and tools that start over in one process).
    static void ClearAllListeners();
};
