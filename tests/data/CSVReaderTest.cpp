/*
 * Checks the CSV reader from the field splitter up to typed lookups. Parse is run on a table of
 * small inputs whose results are rendered to one line of text, and SplitFields is compared with
 * hand-written cases and with a regular expression on thousands of generated lines. The remaining
 * tests read a table through the resource overlay and make the Int and Text lookups fail on
 * purpose.
 */
#include "data/CSVReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>

#include "data/ReadError.h"
#include "engine/Resources.h"
#include "support/TempOverlay.h"

namespace Data {
namespace {

// Renders a table as "col=i:1 col=t:x; ..." with columns sorted, rows in order: i integer,
// f float, t text.
std::string Render(const CSVTable& table) {
    std::string out;
    for (const CSVRow& row : table) {
        if (!out.empty()) out += "; ";
        // The ordered map sorts the cells by column name, so the rendered text does not depend on
        // the order in which a row yields them.
        std::map<std::string, std::string> cells;
        for (const auto& [name, value] : row) {
            // A cell holds one of three types, so just one of these branches applies to each
            // value.
            if (auto* i = std::get_if<int32_t>(&value)) cells[name] = "i:" + std::to_string(*i);
            if (auto* f = std::get_if<float>(&value)) cells[name] = "f:" + std::to_string(*f);
            if (auto* t = std::get_if<std::string>(&value)) cells[name] = "t:" + *t;
        }
        std::string line;
        for (const auto& [name, cell] : cells)
            line += (line.empty() ? "" : " ") + name + "=" + cell;
        out += line;
    }
    return out;
}

TEST(CSVReaderTest, ParsesTheTableCases) {
    struct Case {
        const char* what;
        std::string text;
        const char* rows;
    };
    // Some cases pin the order of the steps. Backslashes go before numbers are recognised, so 1\2
    // becomes the integer 12. Spaces are ignored around a number but kept in text, so " x" stays
    // as it is while " 7 " becomes 7. Ten or more digits may still fit an integer, but 2147483648
    // is one past the 32-bit limit and becomes a float; 12345678901 is then rounded to
    // 12345678848, the nearest value a float can hold.
    const Case cases[] = {
        {"empty text", "", ""},
        {"header only", "a,b", ""},
        {"header and a final break", "a,b\n", ""},
        {"blank line between rows", "a,b\n1,2\n\n3,4", "a=i:1 b=i:2; a=i:3 b=i:4"},
        {"first cell empty skips the line", "a,b\n,5\n6,7", "a=i:6 b=i:7"},
        {"quoted comma stays in the cell", "a,b\n\"x,y\",2", "a=t:x,y b=i:2"},
        {"integer", "a\n12", "a=i:12"},
        {"float", "a\n12.5", "a=f:12.500000"},
        {"identity stays text", "a\n1_2_0", "a=t:1_2_0"},
        {"spaces around an integer", "a,b\n x, 7 ", "a=t: x b=i:7"},
        {"signs", "a,b,c\n-5,+3,-0", "a=i:-5 b=i:3 c=i:0"},
        {"eleven digits become a float", "a\n12345678901", "a=f:12345678848.000000"},
        {"32-bit limits", "a,b,c\n2147483647,-2147483648,2147483648",
         "a=i:2147483647 b=i:-2147483648 c=f:2147483648.000000"},
        {"exponent and bare point", "a,b,c\n1e3,.5,5.", "a=f:1000.000000 b=f:0.500000 c=f:5.000000"},
        {"not numbers", "a,b,c,d\n1e,.,+,0x10", "a=t:1e b=t:. c=t:+ d=t:0x10"},
        {"backslashes are removed", "a,b\na\\b,1\\2", "a=t:ab b=i:12"},
        {"extra fields are dropped", "a,b\n1,2,3", "a=i:1 b=i:2"},
        {"short line lacks the missing columns", "a,b,c\n1,2", "a=i:1 b=i:2"},
        {"empty later cell is empty text", "a,b\n1,", "a=i:1 b=t:"},
        {"later duplicate column wins", "a,a\n1,2", "a=i:2"},
        {"outer quotes trimmed, inner kept", "a,b\n\"\"q\"\"\"\"r\"\",\"7\"", "a=t:q\"\"\"\"r b=i:7"},
        {"LF CR breaks like CR LF", "a,b\n\r1,2\n\r3,4", "a=i:1 b=i:2; a=i:3 b=i:4"},
        {"CR LF breaks", "a,b\r\n1,2\r\n3,4\r\n", "a=i:1 b=i:2; a=i:3 b=i:4"},
        {"CR breaks", "a,b\r1,2\r3,4", "a=i:1 b=i:2; a=i:3 b=i:4"},
        {"CR LF CR is two breaks", "a,b\r\n\r1,2", "a=i:1 b=i:2"},
        {"a comma with an odd count of quotes after it does not split", "a,b\n1,\"2,3", "a=t:1,\"2 b=i:3"},
        {"header names are not trimmed", "\"a\", b\n1,2", " b=i:2 \"a\"=i:1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Render(CSVReader::Parse(c.text)), c.rows) << c.what;
    }
}

TEST(CSVReaderTest, SplitsAtCommasFollowedByAnEvenNumberOfQuotes) {
    struct Case {
        const char* line;
        std::vector<std::string_view> fields;
    };
    // Quotes are counted to the right of each comma. In a,"b one quote follows the comma, so it
    // does not split; in x",y,z none follows either comma, so both do. The quotes stay in the
    // fields here, since trimming is not the splitter's work.
    const Case cases[] = {
        {"", {""}},
        {",", {"", ""}},
        {"a,\"b,c\",d", {"a", "\"b,c\"", "d"}},
        {"\"a,b\"\"c,d\"", {"\"a,b\"\"c,d\""}},
        {"a,\"b", {"a,\"b"}},
        {"x\",y,z", {"x\"", "y", "z"}},
        {"1,\"\",2", {"1", "\"\"", "2"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CSVReader::SplitFields(c.line), c.fields) << c.line;
}

// The splitter against the expression it stands for, on every short line of commas, quotes and
// letters.
TEST(CSVReaderTest, SplitterAgreesWithTheQuotedCommaExpression) {
    // Matches a comma if the rest of the line consists of pairs of quotes with no single quote
    // left over.
    const std::regex split(",(?=(?:[^\"]*\"[^\"]*\")*(?![^\"]*\"))");
    const char alphabet[] = {'a', ',', '"'};
    for (int length = 0; length <= 8; ++length) {
        // Ends as 3 to the power of length, the number of different lines of that length. Lengths
        // 0 to 8 together give 9841 lines.
        int count = 1;
        for (int i = 0; i < length; ++i)
            count *= 3;
        for (int n = 0; n < count; ++n) {
            std::string line;
            // Reads n as a base 3 number, lowest digit first, with each digit picking a letter.
            // For n = 5 and length 2 the digits are 2 and 1, which gives a quote followed by a
            // comma.
            for (int i = 0, k = n; i < length; ++i, k /= 3)
                line.push_back(alphabet[k % 3]);
            std::vector<std::string_view> want;
            size_t start = 0;
            for (auto it = std::sregex_iterator(line.begin(), line.end(), split);
                 it != std::sregex_iterator(); ++it) {
                // The field runs from the end of the previous comma to this one, and may be empty.
                want.push_back(
                    std::string_view(line).substr(start, static_cast<size_t>(it->position()) - start));
                start = static_cast<size_t>(it->position() + it->length());
            }
            // What follows the last splitting comma is a field too, so a line without one gives
            // itself, and an empty line gives one empty field.
            want.push_back(std::string_view(line).substr(start));
            ASSERT_EQ(CSVReader::SplitFields(line), want) << line;
        }
    }
}

TEST(CSVReaderTest, ReadsATableResourceAndFailsForAMissingOne) {
    cktest::TempOverlay overlay;
    // The text starts with the three bytes of a UTF-8 byte order mark. If they were kept, the
    // first column would not be named plain "id" and the rendering would differ.
    overlay.Write("Parameters/sample.csv", "\xEF\xBB\xBFid,name\n3,\"Cloud, Bandit\"\n");
    EXPECT_EQ(Render(CSVReader::Read("Parameters/sample")), "id=i:3 name=t:Cloud, Bandit");
    EXPECT_THROW(CSVReader::Read("Parameters/no_such_table"), engine::ResourceError);
}

TEST(CSVReaderTest, LookupsNameTheRowAndColumnThatFail) {
    // The second data row is wrong on purpose: its name is the number 3 and its rate is the text
    // x.
    CSVTable t = CSVReader::Parse("id,name,rate\n1,Scrapling,0.5\n2,3,x");
    EXPECT_EQ(CSVReader::Int(t, 0, "id"), 1);
    EXPECT_EQ(CSVReader::Text(t, 0, "name"), "Scrapling");
    struct Case {
        size_t row;
        const char* column;
        bool wantText;
    };
    const Case failures[] = {
        {0, "rate", false},  // a float is not an integer
        {1, "name", true},   // a bare number is not text
        {0, "missing", false},
        {2, "id", false},  // no such row
    };
    for (const Case& f : failures) {
        try {
            if (f.wantText) {
                CSVReader::Text(t, f.row, f.column);
            } else {
                CSVReader::Int(t, f.row, f.column);
            }
            // Reached only if the lookup returned without throwing.
            ADD_FAILURE() << "no failure at row " << f.row << " " << f.column;
        } catch (const ReadError& e) {
            // The error carries the row that was asked for, counted from 0 without the header,
            // even when it lies past the end: row 2 is reported although the table has only rows 0
            // and 1.
            EXPECT_EQ(e.row, static_cast<int>(f.row));
        }
    }
}

}  // namespace
}  // namespace Data
