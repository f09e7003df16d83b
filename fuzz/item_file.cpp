// fuzz-sources: src/progress/SaveFormat.cpp
// The item file reader: any bytes give 5 quantities, none negative, and they write and read back clean.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "progress/SaveFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Data::SaveFormat;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<int32_t> current(Data::UserData::kItemCount, 1);
    SaveFormat::ItemRead read = SaveFormat::ReadItemText(text, current);
    if (read.quantities.size() != static_cast<size_t>(Data::UserData::kItemCount)) __builtin_trap();
    for (int32_t quantity : read.quantities) {
        if (quantity < 0) __builtin_trap();
    }
    SaveFormat::ItemRead again = SaveFormat::ReadItemText(SaveFormat::ItemText(read.quantities), {});
    if (!again.problem.empty() || again.quantities != read.quantities) __builtin_trap();
    return 0;
}
