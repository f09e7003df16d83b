#include "app/core/BuildOrders.h"

#include <string>

namespace app::BuildOrders {
namespace {

// Kinds by point, best-seeing point first: an archer where the road is busiest, artillery and
// lightning next, the liquid support between them.
const std::vector<int> kMixedKinds{0, 3, 2, 1, 0, 3, 2, 0, 1, 2};
const std::vector<int> kBurstKinds{2, 0, 3, 2, 1, 0, 3, 2, 0, 1};

BuildOrder Mixed(std::string name, BuildOrder::Shape shape, std::vector<int> kinds, std::array<int, 4> forks,
                 int mainTower) {
    BuildOrder o;
    o.name = std::move(name);
    o.shape = shape;
    o.kinds = std::move(kinds);
    o.forks = forks;
    o.mainTower = mainTower;
    // A wide plan takes its main tower early, out of the starting gold: saving for it once every
    // point is built leaves all of them at level 0 for waves on end.
    o.mainTowerAfter = shape == BuildOrder::Shape::Wide ? 4 : 10;
    return o;
}

}  // namespace

BuildOrder Idle() {
    BuildOrder o;
    o.name = "idle";
    o.idle = true;
    o.earlyCalls = false;
    o.items = false;
    return o;
}

BuildOrder Archers(int n, int topLevel) {
    BuildOrder o;
    o.name =
        std::to_string(n) + " archers" +
        (topLevel == 0 ? std::string(", never upgraded") : ", upgraded to level " + std::to_string(topLevel));
    o.points = n;
    o.topLevel = topLevel;
    o.earlyCalls = false;
    o.items = false;
    return o;
}

BuildOrder ArchersWide() {
    BuildOrder o;
    o.name = "archers, wide";
    return o;
}

BuildOrder ArchersFewEarly() {
    BuildOrder o;
    o.name = "archers, few upgraded early";
    o.shape = BuildOrder::Shape::FewEarly;
    return o;
}

std::vector<BuildOrder> Mixed() {
    using S = BuildOrder::Shape;
    return {
        Mixed("mixed, wide", S::Wide, kMixedKinds, {1, 0, 0, 0}, 0),
        Mixed("mixed, interleaved", S::Interleaved, kMixedKinds, {1, 0, 0, 0}, 2),
        Mixed("mixed, few upgraded early", S::FewEarly, kMixedKinds, {1, 0, 1, 0}, 1),
    };
}

BuildOrder MixedWideNoMainTower() {
    return Mixed("mixed, wide, no main tower", BuildOrder::Shape::Wide, kMixedKinds, {1, 0, 0, 0}, -1);
}

BuildOrder MainTowerFirst(int mainTower) {
    static const char* const kNames[4] = {"phoenix", "alchemy", "thunder", "autobot"};
    BuildOrder o = MixedWideNoMainTower();
    if (mainTower < 0 || mainTower > 3) return o;
    o.name = std::string("mixed, wide, ") + kNames[mainTower] + " first";
    o.mainTower = mainTower;
    o.mainTowerAfter = 0;
    return o;
}

BuildOrder WithItems(BuildOrder o, bool meteors, bool freeze) {
    o.items = meteors || freeze;
    o.itemKinds = {meteors, freeze};
    o.name += !o.items ? ", no items" : meteors && freeze ? "" : meteors ? ", meteors only" : ", freeze only";
    return o;
}

std::vector<BuildOrder> Report() {
    using S = BuildOrder::Shape;
    std::vector<BuildOrder> all{ArchersWide(), ArchersFewEarly()};
    for (BuildOrder& o : Mixed())
        all.push_back(std::move(o));
    all.push_back(Mixed("burst, wide, frost and beams", S::Wide, kBurstKinds, {0, 1, 1, 1}, 3));
    all.push_back(
        Mixed("burst, interleaved, volleys and chains", S::Interleaved, kBurstKinds, {1, 0, 0, 0}, 0));
    // The same wide plan with each main tower bought first, or none: what a main tower is worth.
    const BuildOrder none = MixedWideNoMainTower();
    for (int t = 0; t < 4; ++t)
        all.push_back(MainTowerFirst(t));
    all.push_back(none);
    // And what each item is worth: the plan without one of them, or without both.
    all.push_back(WithItems(none, false, true));
    all.push_back(WithItems(none, true, false));
    all.push_back(WithItems(none, false, false));
    return all;
}

}  // namespace app::BuildOrders
