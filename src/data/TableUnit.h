#pragma once
#include <cstddef>

#include "data/CSVReader.h"
#include "engine/Component.h"

namespace Data {

// The permanent upgrades the upgrade screen sells, each a percent that compounds.
enum class UnitUpgrade { Damage, Range, StunTime, AttackSpeed, AreaOfEffect };

// A unit kind whose template is filled from one row of its table (towers, enemies, items). Each
// kind reads its own columns, so a new kind touches its own file and its wiring in content/; the
// tables only know where the rows go.
class TableUnit : public engine::Component {
public:
    // Writes this kind's columns of `row` into the template; throws ReadError on a missing or
    // badly typed cell.
    virtual void ReadRow(const CSVTable& table, size_t row) = 0;
    // Compounds a permanent upgrade into the template; false when the kind has no such value.
    virtual bool TakeUpgrade(UnitUpgrade /*what*/, int /*percent*/) { return false; }
};

}  // namespace Data
