#pragma once
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "app/core/ReferencePlayer.h"

namespace app {

// Plays `order` once on mission `mission` (as players count) in a fresh headless game.
MissionResult PlayMission(int mission, const BuildOrder& order, uint64_t seed);

// `--balance-report FILE`: every mission (or only `mission`) with every build order of the
// report on `seeds` seeds, written as a page of tables; progress lines go to `log`. 0 on success.
int WriteBalanceReport(const std::string& path, int seeds, std::optional<int> mission, std::ostream& log);

}  // namespace app
