#pragma once
#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "towers/Archer.h"
#include "towers/BaseTower.h"

namespace Unit::Tower {

// Regular kind 0. The tower deals no damage itself: at each attack the archer figures standing
// on it shoot in turn, aiming down or up by where the target is.
class ArcherTower : public engine::ComponentT<ArcherTower, BaseTower> {
public:
    CK_CLASS_NAME(ArcherTower);

    static constexpr float kFigureInterval = 0.1f;  // seconds between two figures' shots

    float slowTime = 0;                         // seconds a slowing arrow slows
    float slowScale = 0;                        // share of speed the slow removes
    std::vector<engine::Ref<Archer>> myArcher;  // in shooting order

    void Attack() override;
    void RemapReferences(engine::RefRemapper& remap) override;
    void ReadRow(const Data::CSVTable& table, size_t row) override;

private:
    // The figures one after the other; not tied to the reload, so two volleys may overlap.
    static engine::Routine Volley(engine::Ref<ArcherTower> tower, bool down);
};

}  // namespace Unit::Tower
