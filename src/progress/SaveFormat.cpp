/*
 * Converts player progress between memory and stored text: counted lists for missions and items,
 * JSON for user data and sound settings. A counted list is a count line followed by values that
 * each end in "@", and it is read through SplitLines, ReadCount, SplitParts and ParseInt in that
 * order. The readers salvage what they can instead of refusing a damaged text, and describe what
 * they found wrong in a problem string returned with the result. An empty JSON text is no problem:
 * the record passed in just stays as it is.
 */
#include "progress/SaveFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

#include "foundation/Balance.h"

namespace Data {
namespace {

constexpr int kMissionCount = UserData::kMissionCount;
constexpr int kItemCount = UserData::kItemCount;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// A decimal int32 with optional sign and surrounding blanks (a file edited on another system may
// carry "\r").
std::optional<int32_t> ParseInt(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    // from_chars accepts a minus but no plus, so a plus is dropped first. Looking at the next
    // character keeps "+-5" from being read as -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text: "12x" gives nothing rather than 12, and so does a
    // value outside int32.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Both members are views into the text given to SplitLines, so they are valid only as long as that
// text is.
struct Lines {
    std::string_view count;
    std::string_view values;
};

Lines SplitLines(std::string_view text) {
    size_t end = text.find('\n');
    // No line break before the first "@": the break itself is damaged. The count takes the
    // digits in front and the states start after the one byte that stood for the break, when
    // that leaves a clean split; otherwise the whole text is the count line, and unreadable.
    const size_t at = text.find('@');
    if (at != std::string_view::npos && (end == std::string_view::npos || end > at)) {
        size_t digits = 0;
        while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9')
            ++digits;
        if (digits > 0 && digits + 1 < at) {
            std::string_view rest = text.substr(digits + 1);
            return {text.substr(0, digits + 1), rest.substr(0, rest.find('\n'))};
        }
    }
    if (end == std::string_view::npos) return {text, {}};
    std::string_view rest = text.substr(end + 1);
    return {text.substr(0, end), rest.substr(0, rest.find('\n'))};
}

// The line split at "@" into at most `wanted` + 1 parts, of which the first `wanted` are returned:
// whatever follows the last wanted "@" is not read.
std::vector<std::string_view> SplitParts(std::string_view line, int wanted) {
    std::vector<std::string_view> parts;
    if (line.empty()) return parts;  // an absent or empty line holds no entry
    // A short line that ends in "@" yields one empty last part: "0@1@" with 3 wanted gives "0",
    // "1" and "", and ParseInt then refuses the empty one. With the full number present, the loop
    // stops before reaching that empty rest.
    while (static_cast<int>(parts.size()) < wanted) {
        size_t at = line.find('@');
        if (at == std::string_view::npos) {
            parts.push_back(line);
            break;
        }
        parts.push_back(line.substr(0, at));
        line.remove_prefix(at + 1);
    }
    return parts;
}

void Note(std::string& problem, std::string_view text) {
    if (!problem.empty()) problem += "; ";
    problem += text;
}

// The count line: the expected count when it is wrong (so the entries are still salvaged).
int ReadCount(std::string_view line, int expected, bool allowFewer, std::string& problem) {
    std::optional<int32_t> count = ParseInt(line);
    if (!count && !line.empty()) {
        // The line break's stand-in byte is still on the count.
        std::string_view digits = line.substr(0, line.size() - 1);
        // The shortened number is accepted only when it equals the expected count: with 20
        // expected, "20?" passes and "2?" does not. The returned count is the same either way;
        // only the noted problem differs.
        if (std::optional<int32_t> front = ParseInt(digits); front && *front == expected) {
            Note(problem, "the line break after the count is damaged");
            return expected;
        }
    }
    if (!count) {
        Note(problem, "the count is not a number");
        return expected;
    }
    // With allowFewer, a count from 0 up to the expected one is used as it stands; without it,
    // only the exact count passes. The result therefore never exceeds the expected count, and
    // callers use it as an index bound.
    if (*count > expected || *count < (allowFewer ? 0 : expected)) {
        Note(problem, fmt::format("the count is {}, not {}", *count, expected));
        return expected;
    }
    return *count;
}

// Writes the count line and then "@" after every value, the last one included: count 2 with 3 and
// 0 gives "2", a line break and "3@0@". Places past the end of the list are written as 0, and
// values beyond the count are left out.
template <typename Value>
std::string CountedText(int count, const std::vector<Value>& values) {
    std::string text = fmt::format("{}\n", count);
    for (int i = 0; i < count; ++i) {
        const size_t at = static_cast<size_t>(i);
        fmt::format_to(std::back_inserter(text), "{}@",
                       at < values.size() ? static_cast<int32_t>(values[at]) : 0);
    }
    return text;
}

template <typename Record>
SaveFormat::RecordRead ReadRecord(std::string_view text, Record& record) {
    SaveFormat::RecordRead read;
    if (text.empty()) return read;
    std::optional<nlohmann::ordered_json> json = engine::JsonRecord::Parse(text);
    if (!json || !json->is_object()) {
        read.problem = json ? "not a JSON object" : "not JSON";
        return read;
    }
    // Set once the text proves to be a JSON object, so a record with some values of the wrong type
    // still counts as applied.
    read.applied = true;
    if (!FromJson(*json, record)) read.problem = "values of the wrong type were left as they were";
    return read;
}

// The whole-number part of a number, or of text holding one, held within int64; nothing for
// anything else.
std::optional<int64_t> WholeNumber(const nlohmann::ordered_json& j) {
    // Unsigned values are tested first because is_number_integer is true for them as well, and
    // reading one above INT64_MAX as int64 would turn it negative.
    if (j.is_number_unsigned()) {
        const uint64_t v = j.get<uint64_t>();
        return v > static_cast<uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(v);
    }
    if (j.is_number_integer()) return j.get<int64_t>();
    double v = 0;
    if (j.is_number_float()) {
        v = j.get<double>();
    } else if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        std::string_view t(s);
        while (!t.empty() && IsSpace(t.front()))
            t.remove_prefix(1);
        while (!t.empty() && IsSpace(t.back()))
            t.remove_suffix(1);
        if (!t.empty() && t.front() == '+') t.remove_prefix(1);
        auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), v);
        if (t.empty() || error != std::errc() || end != t.data() + t.size()) return std::nullopt;
    } else {
        return std::nullopt;
    }
    // from_chars also reads text such as "inf" and "nan" as numbers, and neither has a whole part.
    if (!std::isfinite(v)) return std::nullopt;
    v = std::trunc(v);
    // Converting a double outside the int64 range is undefined, so values are cut off slightly
    // inside it, the real limit being about 9.22e18. Smaller ones lose their fraction toward zero:
    // -3.7 becomes -3.
    if (v >= 9.2e18) return INT64_MAX;
    if (v <= -9.2e18) return INT64_MIN;
    return static_cast<int64_t>(v);
}

void ReadGem(const nlohmann::ordered_json& j, UserData& user, std::string& problem) {
    std::optional<int64_t> whole = WholeNumber(j);
    if (!whole) {
        Note(problem, "a gem value of the wrong type was left as it was");
        return;
    }
    const int32_t kept = static_cast<int32_t>(std::clamp<int64_t>(*whole, 0, Balance::kMaxGems));
    // A value can be noted even when its amount is unchanged: 12.0 or the text "12" is kept as 12,
    // but was not stored as an integer.
    if (!j.is_number_integer() || *whole != kept) {
        Note(problem,
             *whole < 0 ? std::string("a negative gem balance was stored as 0")
                        : fmt::format("the gem value {} was kept as {}", engine::JsonRecord::Dump(j), kept));
    }
    user.gem = kept;
}

// In-range entries are kept, one by one: a list of the wrong length or with one bad entry keeps
// every level it can.
void ReadLevels(const nlohmann::ordered_json& j, UserData& user, std::string& problem) {
    if (!j.is_array()) {
        Note(problem, "upgrade levels of the wrong type were left as they were");
        return;
    }
    if (j.size() != user.upgradeData.size()) {
        Note(problem, fmt::format("{} upgrade levels, not {}", j.size(), user.upgradeData.size()));
    }
    // Runs to the end of the shorter list. If the text holds 3 levels and the user 5, levels 3 and
    // 4 keep the values they had, and extra levels in the text are not read.
    for (size_t i = 0; i < user.upgradeData.size() && i < j.size(); ++i) {
        std::optional<int64_t> whole = WholeNumber(j[i]);
        if (!whole) {
            Note(problem, fmt::format("upgrade level {} is not a number and was stored as 0", i));
            // A bad entry inside the list becomes 0, whereas a list or a gem value of the wrong
            // type leaves the old value alone.
            user.upgradeData[i] = 0;
            continue;
        }
        if (*whole < 0) {
            Note(problem, "a negative upgrade level was stored as 0");
            user.upgradeData[i] = 0;
            continue;
        }
        // This only makes the level fit int32. The limit set by the upgrade table is applied
        // separately, in ReadUpgrade::ClampStoredLevels.
        const int32_t kept = static_cast<int32_t>(std::min<int64_t>(*whole, INT32_MAX));
        if (!j[i].is_number_integer() || *whole != kept)
            Note(problem, fmt::format("upgrade level {} was kept as {}", i, kept));
        user.upgradeData[i] = kept;
    }
}

}  // namespace

std::string SaveFormat::MissionText(const std::vector<MissionState>& data) {
    // Missing entries are written locked; the list always holds 20 in practice.
    std::vector<MissionState> full(data);
    // CountedText would write a missing entry as 0, which is MissionState::Zero, an unlocked
    // mission, so the list is filled with Lock beforehand.
    full.resize(kMissionCount, MissionState::Lock);
    return CountedText(kMissionCount, full);
}

std::string SaveFormat::FirstRunMissionText() {
    std::string text = MissionText(UserDataMission().Data);
    // Removes the final "@". The text still reads back in full, because SplitParts takes a last
    // part with no "@" behind it.
    text.pop_back();
    return text;
}

std::string SaveFormat::ItemText(const std::vector<int32_t>& quantities) {
    return CountedText(kItemCount, quantities);
}

SaveFormat::MissionRead SaveFormat::ReadMissionText(std::string_view text) {
    MissionRead read;
    // Starting from the first-run states means that an entry which is missing or unreadable below
    // keeps its first-run value.
    read.data = UserDataMission().Data;
    Lines lines = SplitLines(text);
    // Since fewer is not allowed here, this returns kMissionCount even for a wrong count, and at
    // most that many parts are written into the list.
    int count = ReadCount(lines.count, kMissionCount, false, read.problem);
    std::vector<std::string_view> parts = SplitParts(lines.values, count);
    if (static_cast<int>(parts.size()) < count) {
        Note(read.problem, fmt::format("only {} of {} states", parts.size(), count));
    }
    for (size_t i = 0; i < parts.size(); ++i) {
        std::optional<int32_t> value = ParseInt(parts[i]);
        if (!value || *value < static_cast<int32_t>(MissionState::Lock) ||
            *value > static_cast<int32_t>(MissionState::ThreeStar)) {
            Note(read.problem, fmt::format("state {} is not a mission state", i));
            continue;
        }
        read.data[i] = static_cast<MissionState>(*value);
    }
    // A text without problems is returned exactly as stored. In a repaired one, a locked mission
    // right after one with a star or more becomes Zero; as Zero is not a win, opening it does not
    // open the mission after it.
    if (!read.problem.empty()) {
        // A repaired list keeps the progression rule: the mission after a won one is open.
        for (size_t i = 1; i < read.data.size(); ++i) {
            if (read.data[i] == MissionState::Lock && read.data[i - 1] >= MissionState::OneStar) {
                read.data[i] = MissionState::Zero;
            }
        }
    }
    return read;
}

SaveFormat::ItemRead SaveFormat::ReadItemText(std::string_view text, const std::vector<int32_t>& current) {
    ItemRead read;
    read.quantities = current;
    // The result has kItemCount entries whatever the size of the current list: missing ones start
    // at 0 and extra ones are cut.
    read.quantities.resize(kItemCount, 0);
    Lines lines = SplitLines(text);
    int count = ReadCount(lines.count, kItemCount, true, read.problem);
    std::vector<std::string_view> parts = SplitParts(lines.values, count);
    // Items past the stored count keep their current quantity, while those within it that are
    // missing or unreadable get the first-run quantity. With a count of 3 and the values "0@x@",
    // item 0 gets 0, items 1 and 2 get kFirstRunItemQuantity, and later items stay as they were.
    for (size_t i = 0; i < static_cast<size_t>(count); ++i) {
        std::optional<int32_t> value = i < parts.size() ? ParseInt(parts[i]) : std::nullopt;
        // Tested before the check for bad values, so too large a quantity is lowered to the limit
        // instead of being replaced by the first-run one.
        if (value && *value > Balance::kMaxItemStock) {
            Note(read.problem, fmt::format("quantity {} is {}, above the {} a stock holds", i, *value,
                                           Balance::kMaxItemStock));
            read.quantities[i] = Balance::kMaxItemStock;
            continue;
        }
        if (!value || *value < 0) {
            Note(read.problem, i < parts.size() ? fmt::format("quantity {} is not a count", i)
                                                : fmt::format("quantity {} is missing", i));
            read.quantities[i] = kFirstRunItemQuantity;
            continue;
        }
        read.quantities[i] = *value;
    }
    return read;
}

std::string SaveFormat::UserDataJson(const UserData& user) {
    return engine::JsonRecord::Dump(ToJson(user));
}

std::string SaveFormat::ConfigJson(const ConfigRecord& config) {
    return engine::JsonRecord::Dump(ToJson(config));
}

SaveFormat::RecordRead SaveFormat::ReadUserDataJson(std::string_view text, UserData& user) {
    RecordRead read;
    if (text.empty()) return read;
    std::optional<nlohmann::ordered_json> json = engine::JsonRecord::Parse(text);
    if (!json || !json->is_object()) {
        read.problem = json ? "not a JSON object" : "not JSON";
        return read;
    }
    // Says that the text was a JSON object, not that a field changed. Each key is looked up on its
    // own: an absent one leaves its field alone without a note, and a damaged one does not stop
    // the other from being read.
    read.applied = true;
    if (auto it = json->find("upgradeData"); it != json->end()) ReadLevels(*it, user, read.problem);
    if (auto it = json->find("gem"); it != json->end()) ReadGem(*it, user, read.problem);
    return read;
}

SaveFormat::RecordRead SaveFormat::ReadConfigJson(std::string_view text, ConfigRecord& config) {
    return ReadRecord(text, config);
}

}  // namespace Data
