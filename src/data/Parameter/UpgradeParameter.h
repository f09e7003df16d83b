#pragma once
#include <vector>

#include "data/Parameter/Upgrade.h"
#include "foundation/Singleton.h"

namespace Parameter {

// The upgrade table as tracks of levels.
class UpgradeParameter : public Singleton<UpgradeParameter> {
public:
    std::vector<std::vector<Upgrade>> listUpgrade;  // [track][level]

    // Inserts the row at its level of its track, opening the track if it is the next one.
    // Throws std::out_of_range when the track or level is beyond the end (rows out of order).
    void SetUpgradeParameter(const Upgrade& upgrade);
    // The row at [id][level], or an empty record outside the table.
    Upgrade GetUpgrade(int id, int level) const;
};

}  // namespace Parameter
