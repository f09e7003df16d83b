#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace Data {

// One cell: a 32-bit integer, a 32-bit float or text.
using CSVValue = std::variant<int32_t, float, std::string>;
// One data row: column name to cell.
using CSVRow = std::unordered_map<std::string, CSVValue>;
using CSVTable = std::vector<CSVRow>;

// Comma-separated tables with a header line. Knows nothing of what the columns mean.
//
// Lines break at CR LF, LF CR, LF or CR. A line splits at every comma that is followed by an even
// number of double quotes up to the end of the line, so quoted commas stay inside their field.
// Cells lose their leading and trailing double quotes and every backslash, then become an
// integer if they read as one, else a float if they read as one, else text. Lines whose first
// field is empty are skipped; fields beyond the header's are dropped.
class CSVReader {
public:
    // Loads the table resource at `file` ("Parameters/map_0", no extension) and parses it.
    // Throws engine::ResourceError when there is none.
    static CSVTable Read(std::string_view file);
    // Parses the text of a table.
    static CSVTable Parse(std::string_view text);

    // The pieces of the parse, for readers that cut cells further.
    static std::vector<std::string_view> SplitLines(std::string_view text);
    static std::vector<std::string_view> SplitFields(std::string_view line);
    // Whole text is a decimal 32-bit integer: optional sign, white space around it.
    static bool TryParseInt(std::string_view text, int32_t& out);
    // Whole text is a decimal number with an optional point and exponent, white space around it.
    static bool TryParseFloat(std::string_view text, float& out);
    static CSVValue TypeCell(std::string_view field);

    // Lookups for the readers: each throws ReadError (with row and column) when the row or cell is
    // missing or of another kind.
    static const CSVRow& RowAt(const CSVTable& table, size_t row);
    static int32_t Int(const CSVTable& table, size_t row, std::string_view column);
    static const std::string& Text(const CSVTable& table, size_t row, std::string_view column);
    // An integer cell in smaller units (milliseconds, hundredths), as a float: cell / divisor.
    static float Scaled(const CSVTable& table, size_t row, std::string_view column, float divisor) {
        return static_cast<float>(Int(table, row, column)) / divisor;
    }
    // An integer cell as a float.
    static float Float(const CSVTable& table, size_t row, std::string_view column) {
        return static_cast<float>(Int(table, row, column));
    }
};

}  // namespace Data
