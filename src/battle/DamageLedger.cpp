/*
 * Sums lost health in a table by group and id, under whichever source is current. A Scope swaps
 * its source into the one shared State and its destructor restores the previous one, so scopes
 * must end in reverse order.
 */
#include "battle/DamageLedger.h"

namespace Gameplay {
namespace {
struct State {
    DamageLedger::Totals totals{};
    DamageLedger::Group group = DamageLedger::Group::Unnamed;
    int id = 0;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

DamageLedger::Scope::Scope(Group group, int id) : prevGroup_(S().group), prevId_(S().id) {
    S().group = group;
    S().id = id;
}

DamageLedger::Scope::~Scope() {
    S().group = prevGroup_;
    S().id = prevId_;
}

void DamageLedger::Record(double dealt) {
    // Written as a negation so that NaN is dropped along with zero and heals.
    if (!(dealt > 0)) return;
    State& s = S();
    size_t id = s.id >= 0 && static_cast<size_t>(s.id) < kIdsPerGroup ? static_cast<size_t>(s.id) : 0;
    // An id outside 0 to 4 is counted under Unnamed, slot 0, so the total still includes it.
    const Group g = s.id >= 0 && static_cast<size_t>(s.id) < kIdsPerGroup ? s.group : Group::Unnamed;
    s.totals[static_cast<size_t>(g)][id] += dealt;
}

DamageLedger::Source DamageLedger::Current() {
    return {S().group, S().id};
}

const DamageLedger::Totals& DamageLedger::Get() {
    return S().totals;
}

double DamageLedger::Total() {
    double t = 0;
    for (const auto& group : S().totals)
        for (double v : group)
            t += v;
    return t;
}

void DamageLedger::Clear() {
    // Leaves the current source alone, so an open Scope stays in force.
    S().totals = {};
}

}  // namespace Gameplay
