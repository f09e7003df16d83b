/*
 * Turns the text of a comma-separated table into typed rows and gives readers checked access to
 * the cells. Read loads the text and hands it to Parse, which cuts lines, then fields, and types
 * each field through TypeCell. The cutting steps return views into the caller's text, so that text
 * must outlive them, while the finished table owns its strings. Int and Text find their cell
 * through RowAt and report a failure as a ReadError with row and column.
 */
#include "data/CSVReader.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "data/ReadError.h"
#include "engine/Resources.h"

namespace Data {
namespace {

constexpr char kQuote = '"';

// Covers the space and the range tab, LF, VT, FF, CR, whatever the locale.
bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view TrimSpace(std::string_view s) {
    while (!s.empty() && IsSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Cells lose their outer quotes (all of them, at both ends) and every backslash.
std::string CleanField(std::string_view field) {
    // Quotes go before backslashes, so a quote behind a leading backslash survives: \"x\" becomes
    // "x. Doubled quotes inside the text stay doubled.
    while (!field.empty() && field.front() == kQuote)
        field.remove_prefix(1);
    while (!field.empty() && field.back() == kQuote)
        field.remove_suffix(1);
    std::string out;
    out.reserve(field.size());
    for (char c : field) {
        if (c != '\\') out.push_back(c);
    }
    return out;
}

// Roughly log10 of a well-formed unsigned decimal: enough to tell overflow from underflow.
long DecimalOrder(std::string_view s) {
    size_t e = s.find_first_of("eE");
    std::string_view mantissa = s.substr(0, e);
    long exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view digits = s.substr(e + 1);
        bool negative = !digits.empty() && digits.front() == '-';
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
        for (char c : digits) {
            // The cap keeps the value inside a 32-bit long however many exponent digits there are.
            exponent = std::min(exponent * 10 + (c - '0'), 100000L);
        }
        if (negative) exponent = -exponent;
    }
    size_t point = mantissa.find('.');
    size_t intLen = point == std::string_view::npos ? mantissa.size() : point;
    for (size_t i = 0; i < mantissa.size(); ++i) {
        if (mantissa[i] == '.' || mantissa[i] == '0') continue;
        // The first nonzero digit gives the size: place 3 in 500, 0 in 0.5, -1 in 0.05. With the
        // exponent added, 1e39 gives 1 + 39 = 40.
        long place = i < intLen ? static_cast<long>(intLen - i) : -static_cast<long>(i - intLen - 1);
        return place + exponent;
    }
    return 0;
}

}  // namespace

CSVTable CSVReader::Read(std::string_view file) {
    std::string text = engine::Resources::LoadText(file, {".csv"});
    std::string_view view = text;
    // A byte-order mark is an artefact of the editor that saved the file, not part of the header.
    if (view.starts_with("\xEF\xBB\xBF")) view.remove_prefix(3);
    return Parse(view);
}

CSVTable CSVReader::Parse(std::string_view text) {
    CSVTable rows;
    std::vector<std::string_view> lines = SplitLines(text);
    // A header alone, or an empty text, gives an empty table and no error.
    if (lines.size() < 2) return rows;
    std::vector<std::string_view> header = SplitFields(lines[0]);
    for (size_t i = 1; i < lines.size(); ++i) {
        std::vector<std::string_view> fields = SplitFields(lines[i]);
        // A break at the end of the file leaves one empty last line, which is dropped here.
        // Skipped lines take no number, so row indices count kept rows, not lines of the file.
        if (fields.empty() || fields[0].empty()) continue;
        CSVRow row;
        // A short line lacks its last columns, and looking those up throws later. Header names are
        // stored uncleaned, with any quotes and spaces; when a name occurs twice, the later field
        // overwrites the earlier.
        for (size_t j = 0; j < header.size() && j < fields.size(); ++j) {
            row.insert_or_assign(std::string(header[j]), TypeCell(fields[j]));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string_view> CSVReader::SplitLines(std::string_view text) {
    // Breaks are tried as CR LF, LF CR, LF, CR: a CR LF or LF CR pair is one break.
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size();) {
        char c = text[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        lines.push_back(text.substr(start, i - start));
        // Only the opposite character completes a pair, so LF LF is two breaks with an empty line
        // between them. Quotes are not looked at: a break inside a quoted cell still ends the
        // line.
        char pair = c == '\r' ? '\n' : '\r';
        i += (i + 1 < text.size() && text[i + 1] == pair) ? 2 : 1;
        start = i;
    }
    lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::string_view> CSVReader::SplitFields(std::string_view line) {
    // A comma splits when an even number of quotes follows it to the end of the line.
    size_t quotesAfter = 0;
    for (char c : line) {
        if (c == kQuote) ++quotesAfter;
    }
    std::vector<std::string_view> fields;
    size_t start = 0;
    // In a,"b,c",d the three commas have 2, 1 and 0 quotes after them, so only the middle one
    // stays in its field. An unpaired quote flips the test for the commas before it.
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == kQuote) {
            --quotesAfter;
        } else if (line[i] == ',' && quotesAfter % 2 == 0) {
            fields.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    fields.push_back(line.substr(start));
    return fields;
}

bool CSVReader::TryParseInt(std::string_view text, int32_t& out) {
    std::string_view s = TrimSpace(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return false;
    int64_t value = 0;
    for (char c : s) {
        if (!IsDigit(c)) return false;
        value = value * 10 + (c - '0');
        // The limit is one above the largest int32 so that -2147483648 can pass. Testing at each
        // digit also keeps the int64 from overflowing on long input.
        if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1) return false;
    }
    if (negative) value = -value;
    // Catches 2147483648 without a minus, which the loop let through.
    if (value > std::numeric_limits<int32_t>::max()) return false;
    out = static_cast<int32_t>(value);
    return true;
}

bool CSVReader::TryParseFloat(std::string_view text, float& out) {
    std::string_view s = TrimSpace(text);
    // The sign is taken off by hand because from_chars refuses a leading plus.
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // digits [. digits] [e [sign] digits], with at least one mantissa digit.
    size_t i = 0, mantissaDigits = 0;
    while (i < s.size() && IsDigit(s[i])) {
        ++i;
        ++mantissaDigits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) {
            ++i;
            ++mantissaDigits;
        }
    }
    // Both .5 and 5. pass, a lone point does not. This also turns away inf and nan, which
    // from_chars would accept.
    if (mantissaDigits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        size_t expDigits = 0;
        while (i < s.size() && IsDigit(s[i])) {
            ++i;
            ++expDigits;
        }
        if (expDigits == 0) return false;
    }
    if (i != s.size()) return false;

    float value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Beyond float range: too large reads as infinity, too small as zero.
        value = DecimalOrder(s) > 0 ? std::numeric_limits<float>::infinity() : 0.0f;
    } else if (ec != std::errc{} || end != s.data() + s.size()) {
        return false;
    }
    out = negative ? -value : value;
    return true;
}

CSVValue CSVReader::TypeCell(std::string_view field) {
    std::string text = CleanField(field);
    int32_t i = 0;
    // The integer comes first because integer text also reads as a float. 3000000000 does not fit
    // an int32 and becomes a float; an empty cell becomes empty text.
    if (TryParseInt(text, i)) return i;
    float f = 0;
    if (TryParseFloat(text, f)) return f;
    return text;
}

const CSVRow& CSVReader::RowAt(const CSVTable& table, size_t row) {
    if (row >= table.size()) {
        // The path stays empty because a table does not know its source; a caller that does can
        // add it.
        throw ReadError(
            "row " + std::to_string(row) + " is missing (the table has " + std::to_string(table.size()) + ")",
            {}, static_cast<int>(row));
    }
    return table[row];
}

int32_t CSVReader::Int(const CSVTable& table, size_t row, std::string_view column) {
    const CSVRow& r = RowAt(table, row);
    auto it = r.find(std::string(column));
    if (it == r.end()) {
        throw ReadError("column \"" + std::string(column) + "\" is missing", {}, static_cast<int>(row),
                        std::string(column));
    }
    // Nothing is rounded: a cell 5.0 was typed as a float and throws.
    if (const int32_t* v = std::get_if<int32_t>(&it->second)) return *v;
    throw ReadError("column \"" + std::string(column) + "\" is not an integer", {}, static_cast<int>(row),
                    std::string(column));
}

const std::string& CSVReader::Text(const CSVTable& table, size_t row, std::string_view column) {
    const CSVRow& r = RowAt(table, row);
    auto it = r.find(std::string(column));
    if (it == r.end()) {
        throw ReadError("column \"" + std::string(column) + "\" is missing", {}, static_cast<int>(row),
                        std::string(column));
    }
    // A cell that reads as a number holds no string and throws, even if it was quoted in the file.
    // The returned reference points into the table.
    if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
    throw ReadError("column \"" + std::string(column) + "\" is not text", {}, static_cast<int>(row),
                    std::string(column));
}

}  // namespace Data
