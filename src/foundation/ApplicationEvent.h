#pragma once
#include "foundation/WorldEvent.h"

// Application-wide parameterless events, grouped in bundles. Listeners added with an owner
// component are skipped once that component is destroyed; the others last for the run. The
// events belong to the world (WorldEvent): a new world starts without listeners.
//
//   ApplicationEvent::ReadData::ReadMissionDataDone.AddListener([this] { OnReadMapDone(); }, this);
class ApplicationEvent {
public:
    struct ReadData {
        static constexpr WorldEvent<struct ReadDataReadMissionDataDoneTag> ReadMissionDataDone{};
        static constexpr WorldEvent<struct ReadDataReadTowerParameterDoneTag> ReadTowerParameterDone{};
    };
    struct ConfigEvent {
        static constexpr WorldEvent<struct ConfigEventTurnOnSoundTag> TurnOnSound{};
        static constexpr WorldEvent<struct ConfigEventTurnOffSoundTag> TurnOffSound{};
        static constexpr WorldEvent<struct ConfigEventTurnOnMusicTag> TurnOnMusic{};
        static constexpr WorldEvent<struct ConfigEventTurnOffMusicTag> TurnOffMusic{};
        // A switch was set: the configuration is to be stored.
        static constexpr WorldEvent<struct ConfigEventChangedTag> Changed{};
    };
    struct BackgroundMusic {
        static constexpr WorldEvent<struct BackgroundMusicStopTag> Stop{};
    };
    struct EnemySound {
        static constexpr WorldEvent<struct EnemySoundSmallDeadTag> SmallDead{};
        static constexpr WorldEvent<struct EnemySoundNormalDeadTag> NormalDead{};
        static constexpr WorldEvent<struct EnemySoundLargeDeadTag> LargeDead{};
        static constexpr WorldEvent<struct EnemySoundBossDeadTag> BossDead{};
    };
    struct TowerPointSound {
        static constexpr WorldEvent<struct TowerPointSoundStartBuildTag> StartBuild{};
        static constexpr WorldEvent<struct TowerPointSoundFinishBuildTag> FinishBuild{};
    };
    struct BulletSound {
        static constexpr WorldEvent<struct BulletSoundArrowTag> Arrow{};
        static constexpr WorldEvent<struct BulletSoundBombTag> Bomb{};
        static constexpr WorldEvent<struct BulletSoundStunTag> Stun{};
        static constexpr WorldEvent<struct BulletSoundMageTag> Mage{};
    };
    // The battle's moments that are heard but belong to no single unit.
    struct BattleSound {
        static constexpr WorldEvent<struct BattleSoundArriveTag> Arrive{};
        static constexpr WorldEvent<struct BattleSoundWaveStartTag> WaveStart{};
        static constexpr WorldEvent<struct BattleSoundGoldTag> Gold{};
        static constexpr WorldEvent<struct BattleSoundGemsTag> Gems{};
        static constexpr WorldEvent<struct BattleSoundSellTag> Sell{};
        static constexpr WorldEvent<struct BattleSoundUpgradeTag> Upgrade{};
    };
    struct Popup {
        static constexpr WorldEvent<struct PopupShowComingSoonTag> ShowComingSoon{};
    };

    // Drops every listener of every event (tools that start over in one world).
    static void ClearAllListeners();
};
