/*
 * Registers the table checks and supplies the helpers they read cells with. LoadTable reports a
 * missing file, CheckColumns reports cells that cannot be read, and CellInt stays silent on the
 * same errors so that a bad cell is listed once.
 */
#include "content/DataContentChecks.h"

#include "content/ContentChecks.h"
#include "content/ValueRangeChecks.h"
#include "data/ReadError.h"
#include "engine/Resources.h"

namespace content {

void RegisterDataContentChecks() {
    ContentChecks::Register("unit tables", CheckUnitTables);
    ContentChecks::Register("mission files", CheckMissionFiles);
    ContentChecks::Register("upgrade table", CheckUpgradeTable);
    ContentChecks::Register("value ranges", CheckValueRanges);
}

std::optional<Data::CSVTable> LoadTable(ContentReport& report, const std::string& path) {
    // Counted before the read, so a missing file is still part of the number checked.
    report.Checked();
    try {
        // Only a missing resource becomes a problem here; anything else the reader throws goes on
        // to the caller.
        return Data::CSVReader::Read(path);
    } catch (const engine::ResourceError&) {
        report.Add(path + ".csv", -1, "the file does not exist");
        return std::nullopt;
    }
}

void CheckColumns(ContentReport& report, const std::string& path, const Data::CSVTable& table, size_t row,
                  const std::vector<std::string_view>& ints, const std::vector<std::string_view>& texts) {
    // The values are thrown away, since only the failure matters. Each cell has its own try, so a
    // row with two bad integers adds two problems.
    for (std::string_view column : ints) {
        try {
            Data::CSVReader::Int(table, row, column);
        } catch (const Data::ReadError& e) {
            report.Add(path + ".csv", static_cast<int>(row), e.what());
        }
    }
    for (std::string_view column : texts) {
        try {
            Data::CSVReader::Text(table, row, column);
        } catch (const Data::ReadError& e) {
            report.Add(path + ".csv", static_cast<int>(row), e.what());
        }
    }
}

std::optional<int> CellInt(const Data::CSVTable& table, size_t row, std::string_view column) {
    try {
        return Data::CSVReader::Int(table, row, column);
    } catch (const Data::ReadError&) {
        return std::nullopt;
    }
}

}  // namespace content
