#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace ck::bench {

// The busiest battle a player can reach, through the real game: the hardest mission's battle
// scene, a top tower on every build point (the regular kinds' tops in turn, a main tower on each
// main point) and the mission's largest wave released on its own schedule. Once everything has
// spawned, Tick keeps the field that full: an enemy that dies or arrives is replaced by one of
// the wave's kinds, so every measured frame has the whole wave, the towers firing and whatever
// their shots leave behind (projectiles, statuses, explosions, bots) on screen. The base never
// falls. Headless: drawing, if any, is the caller's.
class BusiestBattle {
public:
    // Boots the game in a fresh world with its own data folder. The screen size must be set
    // first (the battle camera fits the map to it).
    BusiestBattle();
    ~BusiestBattle();
    BusiestBattle(const BusiestBattle&) = delete;
    BusiestBattle& operator=(const BusiestBattle&) = delete;

    bool Ready() const { return ready_; }
    // Ticks until the whole wave is on the field and a few seconds of fighting have passed.
    void WarmUp();
    // One fixed tick with the field kept full.
    void Tick();

    size_t WaveSize() const { return wave_.size(); }
    int TowersBuilt() const { return towers_; }
    int EnemiesOnField() const;

private:
    void Refill();

    std::string dataDir_;
    std::vector<int> wave_;
    size_t next_ = 0;
    int towers_ = 0;
    bool ready_ = false;
};

}  // namespace ck::bench
