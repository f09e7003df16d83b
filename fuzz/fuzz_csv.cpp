// fuzz-sources: src/data/CSVReader.cpp src/engine/Log.cpp src/engine/Resources.cpp
// Tables come from files a modder may edit: the reader must take any bytes without crashing and
// keep its promises about the cells it makes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/CSVReader.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> lines = Data::CSVReader::SplitLines(text);
    Data::CSVTable table = Data::CSVReader::Parse(text);
    Check(table.size() + 1 <= lines.size() || table.empty());
    size_t columns = lines.empty() ? 0 : Data::CSVReader::SplitFields(lines[0]).size();
    for (const Data::CSVRow& row : table) {
        Check(!row.empty() && row.size() <= columns);
        for (const auto& [name, value] : row) {
            if (const auto* s = std::get_if<std::string>(&value)) {
                // Quotes are trimmed before backslashes go, so a cell may still end in a quote.
                Check(s->find('\\') == std::string::npos);
                int32_t i = 0;
                Check(!Data::CSVReader::TryParseInt(*s, i));
            }
        }
    }
    // An integer written back reads as itself.
    int32_t value = 0;
    if (Data::CSVReader::TryParseInt(text, value)) {
        int32_t again = 0;
        Check(Data::CSVReader::TryParseInt(std::to_string(value), again) && again == value);
    }
    return 0;
}
