/*
 * Collects problems in the order they are found and turns a failed table read into the same kind
 * of record.
 */
#include "content/ContentReport.h"

#include "data/ReadError.h"

namespace content {

void ContentReport::Add(std::string file, int row, std::string text) {
    problems_.push_back({std::move(file), row, std::move(text)});
}

void ContentReport::Add(const Data::ReadError& error) {
    std::string text = error.what();
    // The column is added only when the message does not already hold it in quotes, so it is not
    // named twice.
    if (!error.column.empty() && text.find('"' + error.column + '"') == std::string::npos) {
        text += " (column \"" + error.column + "\")";
    }
    Add(error.path.empty() ? "?" : error.path + ".csv", error.row, std::move(text));
}

}  // namespace content
