#pragma once
#include <functional>

namespace Gameplay {

// The calls the battle manager makes into pieces wired elsewhere: the map's path guides, the
// cloud curtain, the pools of towers, projectiles, explosions and items, the item popup, the ads
// and the phone. Each piece sets its own member when it is wired (in content/, or when its class
// first runs); an empty member does nothing, so a battle runs before those pieces exist.
struct BattleHooks {
    // MapController::Instance()->TurnDirector(show): the path guides.
    static inline std::function<void(bool show)> turnDirector;
    // ChangeSceneEffect's OpenCloud(): the curtain opens on the field.
    static inline std::function<void()> openCloud;
    // MoreItemPopupController::Reload() of the battle's item popup.
    static inline std::function<void()> reloadItemPopup;
    // The field clearing of a restart or a next mission, in this order (enemies come between the
    // towers and the projectiles and are the manager's own):
    //   every build point whose tower exists, is active and enabled: TowerSpawner.PushTower(tower),
    //   then Reset2() on the build point;
    static inline std::function<void()> pushTowers;
    //   every active projectile: BulletSpawner.PushBullet;
    static inline std::function<void()> pushBullets;
    //   every active explosion: Reset2(), then ExplosionSpawner.PushExplosion;
    static inline std::function<void()> pushExplosions;
    //   every active battle item: Reset(), which returns it to its pool once.
    static inline std::function<void()> pushItems;
    // ManagerAdsInGame's ShowInterstitialAds() after a victory or a defeat.
    static inline std::function<void()> showInterstitialAds;
    // The phone's vibration, on every arrival.
    static inline std::function<void()> vibrate;

    // Empties every member (tests that start over in one process).
    static void Clear() {
        turnDirector = nullptr;
        openCloud = reloadItemPopup = pushTowers = pushBullets = pushExplosions = pushItems = nullptr;
        showInterstitialAds = vibrate = nullptr;
    }
};

}  // namespace Gameplay
