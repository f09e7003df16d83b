/*
 * Keeps one process-wide list of named checks and runs them in order against a single report.
 * RegisterContentChecks fills the list, and RunAll covers what was registered before it was
 * called.
 */
#include "content/ContentChecks.h"

#include "content/DataContentChecks.h"
#include "content/EngineContentChecks.h"
#include "content/MapChecks.h"
#include "content/TowerKindChecks.h"
#include "content/TowerMenuChecks.h"

namespace content {
namespace {

struct Entry {
    std::string name;
    ContentChecks::Check check;
};

// Built on first use, so a registration made during static initialisation also finds a live list.
std::vector<Entry>& Registry() {
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

void ContentChecks::Register(std::string name, Check check) {
    // A repeated name overwrites the check in its old slot, so registering twice neither runs a
    // check twice nor changes the order.
    for (Entry& e : Registry()) {
        if (e.name == name) {
            e.check = std::move(check);
            return;
        }
    }
    Registry().push_back({std::move(name), std::move(check)});
}

std::vector<std::string> ContentChecks::Names() {
    std::vector<std::string> names;
    for (const Entry& e : Registry())
        names.push_back(e.name);
    return names;
}

void ContentChecks::RunAll(ContentReport& report) {
    for (const Entry& e : Registry())
        e.check(report);
}

void RegisterContentChecks() {
    RegisterDataContentChecks();
    RegisterEngineContentChecks();
    RegisterMapChecks();
    RegisterTowerMenuChecks();
    RegisterTowerKindChecks();
}

}  // namespace content
