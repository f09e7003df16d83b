#pragma once
#include <optional>
#include <string>

#include "data/ReadError.h"
#include "foundation/Singleton.h"

namespace Data {

// Whether the tables the whole run relies on (units, upgrades) were read in full. A reader that
// stops part-way logs where: the file, row and column, beside its own message. A game on
// half-read tables is worse than none, so the boot refuses to go on when this holds a failure.
class TableReadStatus : public Singleton<TableReadStatus> {
public:
    // Logs the line naming the place and keeps the first failure.
    void Record(const ReadError& error);
    const std::optional<std::string>& Failure() const { return failure_; }

    // "Parameters/tower_0.csv row 3 column "reload": <detail>"
    static std::string Describe(const ReadError& error);

private:
    std::optional<std::string> failure_;
};

}  // namespace Data
