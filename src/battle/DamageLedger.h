#pragma once
#include <array>
#include <cstddef>

namespace Gameplay {

// Who dealt the health an enemy lost: a regular tower kind, a main tower, a battle item, or
// nobody the hitting code named. Hit sites name their source for the length of the hit with a
// Scope; the balance measurements read the totals. Counting is a few additions per hit and never
// changes the battle.
class DamageLedger {
public:
    enum class Group { Tower = 0, MainTower = 1, Item = 2, Unnamed = 3 };
    static constexpr size_t kIdsPerGroup = 5;
    static constexpr size_t kGroups = 4;
    using Totals = std::array<std::array<double, kIdsPerGroup>, kGroups>;
    struct Source {
        Group group = Group::Unnamed;
        int id = 0;
    };

    // Names the source of every hit inside its lifetime (nests: the inner one wins).
    class Scope {
    public:
        Scope(Group group, int id);
        explicit Scope(Source source) : Scope(source.group, source.id) {}
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Group prevGroup_;
        int prevId_;
    };

    // The source named now: what is made during a hit (an explosion, a status) keeps it and names
    // it again when it does its own harm later.
    static Source Current();
    // The group of a tower by its identity: main towers stand at level 5, regular ones below.
    static Group TowerGroup(int level) { return level >= 5 ? Group::MainTower : Group::Tower; }

    // Health actually taken off an enemy by the current source (heals are not damage).
    static void Record(double dealt);
    static const Totals& Get();
    static double Total();
    static void Clear();
};

}  // namespace Gameplay
