#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "content/ContentReport.h"

namespace content {

// The valid range of one numeric column of a table, as the tables store it (milliseconds,
// hundredths, whole percent). Every row holding the column must lie inside; a column a row does
// not hold is the column checks' business, not this one's.
struct ValueRange {
    std::string column;
    int64_t min;
    int64_t max;
    int row = -1;  // only this data row (the item table keeps each item's own columns on its row)
    // 0 is valid too on rows whose template is the beam tower, which has no reload.
    bool zeroForBeam = false;
};

// One table's ranges.
struct TableRanges {
    std::string path;  // resource path without ".csv"
    std::vector<ValueRange> ranges;
};

// Every unit, item and upgrade table with its ranges. A new kind adds its table and rows in
// ValueRangeChecks.cpp, beside the others.
std::vector<TableRanges> ValueRangeTables();

// Reports each cell outside its range, naming the file, row and column.
void CheckValueRanges(ContentReport& report);

}  // namespace content
