/*
 * Turns a ReadError into one readable line, logs it and keeps it as the run's failure if none is
 * held yet.
 */
#include "data/TableReadStatus.h"

#include <fmt/format.h>

#include "engine/Log.h"

namespace Data {

std::string TableReadStatus::Describe(const ReadError& error) {
    std::string where = error.path.empty() ? std::string("a table") : error.path + ".csv";
    // A negative row means no row is known; row 0 is real and is printed.
    if (error.row >= 0) where += fmt::format(" row {}", error.row);
    if (!error.column.empty()) where += fmt::format(" column \"{}\"", error.column);
    return fmt::format("{}: {} (rows count from 0 after the header)", where, error.what());
}

void TableReadStatus::Record(const ReadError& error) {
    std::string line = Describe(error);
    engine::Log::Error(line);
    if (!failure_) failure_ = std::move(line);
}

}  // namespace Data
