#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/ContentReport.h"
#include "data/CSVReader.h"

// Checks of the game's tables and mission files, each read through the game's own readers and
// then row by row for what the readers cannot see (rows feeding the wrong template, identities
// and enemy ids that name nothing, rows out of order).
namespace content {

// Registers the three checks below.
void RegisterDataContentChecks();

void CheckUnitTables(ContentReport& report);
void CheckMissionFiles(ContentReport& report);
void CheckUpgradeTable(ContentReport& report);

constexpr int kMissionCount = 20;

// Shared by the checks: the table, or a problem when it does not exist.
std::optional<Data::CSVTable> LoadTable(ContentReport& report, const std::string& path);
// Every row must hold each of `ints` as an integer and each of `texts` as text.
void CheckColumns(ContentReport& report, const std::string& path, const Data::CSVTable& table, size_t row,
                  const std::vector<std::string_view>& ints, const std::vector<std::string_view>& texts);
// The integer cell, or nothing (the type problem is reported by CheckColumns).
std::optional<int> CellInt(const Data::CSVTable& table, size_t row, std::string_view column);

}  // namespace content
