/*
 * Stores upgrade rows as one list per track, with bounds checks on both insertion and lookup. Rows
 * have to arrive with tracks and levels counting up from 0, because a position past the end
 * throws.
 */
#include "data/Parameter/UpgradeParameter.h"

#include <stdexcept>
#include <string>

namespace Parameter {
namespace {

template <typename T>
void InsertAt(std::vector<T>& list, int index, T value, const char* what) {
    if (index < 0 || static_cast<size_t>(index) > list.size()) {
        throw std::out_of_range(std::string(what) + " " + std::to_string(index) + " is beyond the end (" +
                                std::to_string(list.size()) + ")");
    }
    list.insert(list.begin() + index, std::move(value));
}

}  // namespace

void UpgradeParameter::SetUpgradeParameter(const Upgrade& upgrade) {
    if (upgrade.id >= 0 && static_cast<size_t>(upgrade.id) < listUpgrade.size()) {
        InsertAt(listUpgrade[static_cast<size_t>(upgrade.id)], upgrade.level, upgrade, "level");
        return;
    }
    // The first row of a new track must have level 0. The track is filled before it joins the
    // table, so a wrong level leaves no empty track behind.
    std::vector<Upgrade> track;
    InsertAt(track, upgrade.level, upgrade, "level");
    InsertAt(listUpgrade, upgrade.id, std::move(track), "track");
}

Upgrade UpgradeParameter::GetUpgrade(int id, int level) const {
    if (id < 0 || level < 0 || static_cast<size_t>(id) >= listUpgrade.size()) return {};
    const std::vector<Upgrade>& track = listUpgrade[static_cast<size_t>(id)];
    if (static_cast<size_t>(level) >= track.size()) return {};
    return track[static_cast<size_t>(level)];
}

}  // namespace Parameter
