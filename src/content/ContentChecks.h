#pragma once
#include <functional>
#include <string>
#include <vector>

#include "content/ContentReport.h"

namespace content {

// The named checks that `--check-content` runs over the game's data. Each piece of content
// (tables, maps, animations, sprites, sounds) registers its own.
class ContentChecks {
public:
    using Check = std::function<void(ContentReport&)>;

    // Adds a check, or replaces the one with the same name; checks run in registration order.
    static void Register(std::string name, Check check);
    static std::vector<std::string> Names();
    static void RunAll(ContentReport& report);
};

// Registers every check the game has. Safe to call more than once.
void RegisterContentChecks();

}  // namespace content
