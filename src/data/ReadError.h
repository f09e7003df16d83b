#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

namespace Data {

// A table that cannot be read: a missing resource, a missing row or column, a cell of the wrong
// kind, a value out of place. The readers log their own message; this carries the detail up to
// the caller (and to the content check, which prints where the problem is).
class ReadError : public std::runtime_error {
public:
    explicit ReadError(const std::string& detail, std::string path = {}, int row = -1,
                       std::string column = {})
        : std::runtime_error(detail), path(std::move(path)), row(row), column(std::move(column)) {}

    std::string path;    // table resource path without extension, when known
    int row = -1;        // 0-based data row (the header is not a row), when known
    std::string column;  // column name, when known
};

// The log line for a table that cannot be read; the unit tables give no path.
inline std::string TableErrorMessage(std::string_view path) {
    return "File " + std::string(path) + ".csv không tồn tại hoặc dữ liệu không đúng định dạng!";
}

}  // namespace Data
