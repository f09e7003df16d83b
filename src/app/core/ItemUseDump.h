#pragma once
#include <nlohmann/json.hpp>

namespace app {

// The battle section's `itemUse`: the item chosen on the item bar (its id, or null), whether one
// is under the finger, and the items out on the field with their positions.
nlohmann::ordered_json ItemUseDump();

}  // namespace app
