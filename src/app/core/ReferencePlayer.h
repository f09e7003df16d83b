#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace app {

// A plan for the build points, as a player would make one before the first wave: which kinds go
// where, in which order gold is spent, where each line forks, and what else the player does.
struct BuildOrder {
    enum class Shape {
        Wide,         // every point built first, then every tower one level up, and so on
        Interleaved,  // a new tower, then an upgrade, then a new tower …
        FewEarly      // three towers taken to the top first, then the rest wide
    };
    std::string name;
    Shape shape = Shape::Wide;
    std::vector<int> kinds{0};                  // the kind of the i-th point used, repeating
    std::array<int, 4> forks{1, 0, 0, 0};       // branch taken at each kind's fork
    int points = 99;                            // how many build points it uses at most
    int topLevel = 4;                           // the highest level it upgrades to
    int mainTower = -1;                         // the main tower it builds (-1: none) …
    int mainTowerAfter = 4;                     // … once this many steps of the plan are done
    int mainTowerMode = -1;                     // the mode it keeps on it (-1: picked by the situation)
    bool earlyCalls = true;                     // calls the next wave early when the field is clear
    bool items = true;                          // drops items when a wave threatens the keep …
    std::array<bool, 2> itemKinds{true, true};  // … of these kinds: meteor shower, freeze
    bool idle = false;                          // builds nothing: starts the first wave and watches
};

// What one mission came to.
struct MissionResult {
    bool played = false;  // the battle opened and the player could act
    bool won = false;
    int stars = 0;
    int health = 0;
    int totalHealth = 0;
    int waves = 0;       // waves of the mission
    int lostAtWave = 0;  // 1-based wave running at the defeat; 0 when won
    double seconds = 0;  // game time from the first wave to the end
    int startGold = 0;
    int income = 0;                 // gold from kills and early calls over the mission
    std::vector<int> healthAtWave;  // health as each wave began
    int earlyCalls = 0;
    int itemsUsed = 0;
    int mainModesSeen = 0;               // bit m: the main tower stood in mode m at one of the player's looks
    bool flagPlanted = false;            // the autobot's rally flag was planted
    std::array<int, 8> spent{};          // gold spent: kinds 0-3, then main towers 0-3
    std::array<double, 8> damage{};      // health taken off enemies by the same eight
    std::array<double, 2> itemDamage{};  // by the meteor shower and the freeze
    double unnamedDamage = 0;            // by sources the hit code did not name
};

// The reference player: plays the battle that is open through the automation commands a script
// has, and sees only what a player sees (the field, gold, health, the menu with its prices and
// padlocks, the wave counter and its button). It follows one build order, reads no table and
// never looks at the random numbers, so its results say what the content makes of a plan.
class ReferencePlayer {
public:
    struct Hands {
        std::function<bool(const std::string& script)> act;  // automation commands
        std::function<nlohmann::ordered_json()> look;        // the state a dump shows
        std::function<void(const std::string&)> trace;       // optional: each script it runs
    };

    ReferencePlayer(Hands hands, BuildOrder order);
    // Plays until the battle is decided (or `maxSeconds` of game time have passed).
    MissionResult Play(double maxSeconds = 3600);

    // The plan's steps for `points` build points: {point index, level}; level 0 builds. The
    // main tower step is point index -1.
    static std::vector<std::array<int, 2>> Plan(const BuildOrder& order, int points);

private:
    struct Point {
        std::string name;
        float x = 0, y = 0;
        double seen = 0;  // length of road within reach
    };
    bool Act(const std::string& script);
    void ReadField();
    // Pans until the object (or world point) stands at least `margin` pixels inside the screen.
    bool Show(const std::string& objectName);
    bool ShowPoint(float x, float y, float margin);
    void CloseMenu();
    // One step of the plan; false while it has to wait (gold, a build in progress).
    bool TryStep(const std::array<int, 2>& step);
    bool BuildAt(const std::string& pointName, int buttonIndex, bool main, int costSlot, int& costOut,
                 bool& locked);
    bool UpgradeAt(size_t slot, int level);
    void MaybeCallEarly();
    // The main tower's mode for what is on the field and coming; the rally flag with it.
    int WantedMode(int mainTower) const;
    void MaybeChangeMode();
    bool PlantFlag(const Point& tower);
    void MaybeUseItem();
    bool PopupOpen(const std::string& name) const;

    Hands hands_;
    BuildOrder order_;
    nlohmann::ordered_json view_;
    std::vector<Point> points_;      // regular points, best first
    std::vector<Point> mainPoints_;  // main points, best first
    std::vector<int> slotKind_;      // the kind each used point holds
    std::vector<bool> slotClosed_;   // its line stops here (a padlock)
    std::vector<std::array<int, 2>> plan_;
    std::map<int, int> prices_;  // what the menu showed, by kind and step
    size_t next_ = 0;
    bool mainPending_ = false;  // the main tower's turn has come
    bool mainBuilt_ = false;
    bool flagPlanted_ = false;
    int modeWave_ = -2;                         // the wave the mode was last thought over in
    std::vector<std::array<double, 2>> gates_;  // where each line reaches the keep
    std::array<int, 2> itemWave_{};             // the wave each item was last dropped in
    std::array<bool, 2> itemUnusable_{};
    uint64_t seenKinds_ = 0;  // enemy kinds met on the field, by id
    int lastWave_ = -1;
    int healthAtWaveStart_ = 0;
    MissionResult result_;
};

}  // namespace app
