/*
 * Fixes the text form of the four saved records (missions, items, user data, sound settings) and
 * what reading each one back does with damage. The writers are compared byte for byte; the readers
 * run over tables of good and broken texts, checking both the resulting values and the problem
 * text that explains a repair. Missions and items use a count line followed by numbers parted by
 * "@", while the other two are JSON objects read into a record the caller passes in.
 */
#include "progress/SaveFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Data {

// Sits in Data rather than in the unnamed namespace below because googletest finds PrintTo through
// the namespace of the printed type. A failed comparison then shows the same numbers as the save
// text.
static void PrintTo(MissionState state, std::ostream* out) {
    *out << static_cast<int>(state);
}

namespace {

// The first-run states with the first few replaced.
std::vector<MissionState> Missions(std::vector<int> prefix) {
    std::vector<MissionState> data = UserDataMission().Data;
    // The prefix may be no longer than the list, as the loop writes by index without a check.
    // Missions({3, 2, 0}) gives 3, 2, 0 and then seventeen times -1.
    for (size_t i = 0; i < prefix.size(); ++i)
        data[i] = static_cast<MissionState>(prefix[i]);
    return data;
}

std::string Repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

TEST(SaveFormat, ExactBytesOfEachStore) {
    // The two mission texts differ in their ending: the first-run one puts "@" between states (0
    // and nineteen times "@-1"), the other puts it after each state, the last included. The reader
    // has to take both.
    EXPECT_EQ(SaveFormat::FirstRunMissionText(), "20\n0" + Repeat("@-1", 19));
    EXPECT_EQ(SaveFormat::MissionText(Missions({3, 2, 0})), "20\n3@2@0@" + Repeat("-1@", 17));
    EXPECT_EQ(SaveFormat::ItemText({2, 2, 2, 2, 2}), "5\n2@2@2@2@2@");
    EXPECT_EQ(SaveFormat::ItemText({0, 14, 3, 0, 1}), "5\n0@14@3@0@1@");

    UserData user;
    user.gem = 100;
    // Key order and the lack of spaces are part of the expectation, so a change of either in the
    // JSON writer fails here.
    EXPECT_EQ(SaveFormat::UserDataJson(user), R"({"upgradeData":[0,0,0,0,0],"gem":100})");
    user.upgradeData = {1, 0, 3, 0, 2};
    user.gem = 7;
    EXPECT_EQ(SaveFormat::UserDataJson(user), R"({"upgradeData":[1,0,3,0,2],"gem":7})");

    EXPECT_EQ(SaveFormat::ConfigJson({}), R"({"isSoundOn":true,"isMusicOn":true})");
    EXPECT_EQ(SaveFormat::ConfigJson({false, true}), R"({"isSoundOn":false,"isMusicOn":true})");
}

TEST(SaveFormat, MissionFileReadsAsWritten) {
    struct Case {
        std::string text;
        std::vector<int> states;
    };
    // Also accepted without a problem: Windows line breaks, a plus sign or spaces around a number,
    // and anything after the twentieth state or on a third line.
    const Case cases[] = {
        {SaveFormat::FirstRunMissionText(), {0}},             // no "@" after the last state
        {SaveFormat::MissionText(Missions({3, 1})), {3, 1}},  // "@" after every state
        {"20\r\n3@2@1@0" + Repeat("@-1", 16) + "\r\n", {3, 2, 1, 0}},
        {"20\n3@3@3@3@3@3@3@3@3@3@3@3@3@3@3@3@3@3@3@3@junk@7", std::vector<int>(20, 3)},
        {"+20\n 2 @" + Repeat("-1@", 19) + "\nthird line", {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SaveFormat::MissionRead read = SaveFormat::ReadMissionText(c.text);
        EXPECT_EQ(read.problem, "");
        EXPECT_EQ(read.data, Missions(c.states));
    }
}

TEST(SaveFormat, DamagedMissionFileKeepsUsableStatesAndDefaultsTheRest) {
    struct Case {
        std::string text;
        std::vector<int> kept;  // the rest are first-run states (missions after a won one open)
        const char* problem;
    };
    // In a damaged file an unusable state becomes 0 when the mission before it is won (1 to 3),
    // otherwise its first-run value. In "3@4@-2@" the 4 turns into 0 because it follows a 3, and
    // the -2 into -1 because it follows that 0. A readable -1 after a won mission is opened too,
    // as in the "2x" row, where 3, 3, -1 becomes 3, 3, 0. The text with a zero byte passes its
    // length, 9, since a plain literal would end at that byte.
    const Case cases[] = {
        {"", {}, "count is not a number"},
        {"20", {}, "only 0 of 20"},
        {"20\n", {}, "only 0 of 20"},
        {"20\n3@2@1@", {3, 2, 1, 0}, "state 3 is not"},
        {"20\n3@2", {3, 2, 0}, "only 2 of 20"},
        {"twenty\n3@2@", {3, 2, 0}, "count is not a number"},
        {"19\n3@2@1@", {3, 2, 1, 0}, "the count is 19, not 20"},
        {"21\n3@2@1@", {3, 2, 1, 0}, "the count is 21, not 20"},
        {"20\n3@x@1@" + Repeat("-1@", 17), {3, 0, 1, 0}, "state 1 is not"},
        {"20\n3@4@-2@" + Repeat("-1@", 17), {3, 0, -1}, "state 1 is not"},
        {"20\n3@2147483648@1@" + Repeat("-1@", 17), {3, 0, 1, 0}, "state 1 is not"},
        {"20\n3@@1@" + Repeat("-1@", 17), {3, 0, 1, 0}, "state 1 is not"},
        {"20\n1.5@" + Repeat("-1@", 19), {0}, "state 0 is not"},
        {std::string("20\n3@\0@1@", 9) + Repeat("-1@", 17), {3, 0, 1, 0}, "state 1 is not"},
        // One damaged byte in place of the line break keeps every state.
        {"20x3@3@2@1@" + Repeat("-1@", 16), {3, 3, 2, 1, 0}, "the line break after the count is damaged"},
        {"20#3@3@2@1@" + Repeat("-1@", 16), {3, 3, 2, 1, 0}, "the line break after the count is damaged"},
        {"2x\n3@3@" + Repeat("-1@", 18), {3, 3, 0}, "count is not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SaveFormat::MissionRead read = SaveFormat::ReadMissionText(c.text);
        // Only a part of the message is compared, so a row can name one problem of a text that has
        // several.
        EXPECT_NE(read.problem.find(c.problem), std::string::npos) << read.problem;
        EXPECT_EQ(read.data, Missions(c.kept));
    }
}

TEST(SaveFormat, ItemFile) {
    // The nines match no expected default, so the result shows where each entry came from: 9 was
    // left alone, 2 is the default for an unreadable or missing quantity, and the others were
    // read.
    const std::vector<int32_t> current = {9, 9, 9, 9, 9};
    struct Case {
        std::string text;
        std::vector<int32_t> expected;
        const char* problem;  // empty: read as written
    };
    // A count from 0 to 5 is taken at its word, so "3" leaves the last two entries alone; any
    // other count is reported and the five entries are still read. The two large numbers part
    // ways: 2147483647 fits an int32 and is lowered to 999, while 99999999999 does not and becomes
    // the default 2.
    const Case cases[] = {
        {"5\n2@2@2@2@2@", {2, 2, 2, 2, 2}, ""},
        {"5\n0@14@3@0@1", {0, 14, 3, 0, 1}, ""},
        {"3\n1@2@3@", {1, 2, 3, 9, 9}, ""},  // a shorter list sets only its entries
        {"0\n", {9, 9, 9, 9, 9}, ""},
        {"0", {9, 9, 9, 9, 9}, ""},
        {"", {2, 2, 2, 2, 2}, "count is not a number"},
        {"5", {2, 2, 2, 2, 2}, "quantity 0 is missing"},
        {"5\n1@2@", {1, 2, 2, 2, 2}, "quantity 2 is not a count"},
        {"5\n1@2", {1, 2, 2, 2, 2}, "quantity 2 is missing"},
        {"6\n1@2@3@4@5@6@", {1, 2, 3, 4, 5}, "the count is 6, not 5"},
        {"-1\n1@2@3@4@5@", {1, 2, 3, 4, 5}, "the count is -1, not 5"},
        {"5\n1@x@3@-4@5@", {1, 2, 3, 2, 5}, "quantity 1 is not a count; quantity 3 is not a count"},
        {"5\n1@99999999999@3@4@5@", {1, 2, 3, 4, 5}, "quantity 1 is not a count"},
        {"5\n1@2147483647@3@4@5@", {1, 999, 3, 4, 5}, "quantity 1 is 2147483647, above the 999"},
        {"5x1@2@3@4@5@", {1, 2, 3, 4, 5}, "the line break after the count is damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SaveFormat::ItemRead read = SaveFormat::ReadItemText(c.text, current);
        // An empty expectation needs its own branch: find("") succeeds in any string, so the
        // search below would pass whatever problem was reported.
        if (*c.problem == '\0') {
            EXPECT_EQ(read.problem, "");
        } else {
            EXPECT_NE(read.problem.find(c.problem), std::string::npos) << read.problem;
        }
        EXPECT_EQ(read.quantities, c.expected);
    }
}

// applied tells whether the text was a JSON object at all, not whether its fields were good:
// {"gem":"lots"} is applied, yet gem stays at 40 and a problem is reported. When it is false the
// record keeps its old values. Empty text is not applied either but counts as no problem, unlike a
// text cut short. A negative gem becomes 0 instead of keeping the 40.
TEST(SaveFormat, UserDataEntryOverwritesOnlyWhatItHolds) {
    struct Case {
        const char* text;
        bool applied;
        int32_t gem;
        std::array<int32_t, 5> upgrades;
        const char* problem;  // empty: read as written
    };
    // The record in memory before each read: 40 gems, upgrades 1 0 0 0 0.
    const Case cases[] = {
        {R"({"upgradeData":[0,2,0,0,1],"gem":100})", true, 100, {0, 2, 0, 0, 1}, ""},
        {R"({"upgradeData":[0,2,0,0,1]})", true, 40, {0, 2, 0, 0, 1}, ""},
        {R"({"gem":5,"extra":{"x":1}})", true, 5, {1, 0, 0, 0, 0}, ""},
        {R"({})", true, 40, {1, 0, 0, 0, 0}, ""},
        // What is unambiguous is salvaged: whole-number parts, numbers as text, in-range entries.
        {R"({"gem":"5"})", true, 5, {1, 0, 0, 0, 0}, "the gem value \"5\" was kept as 5"},
        {R"({"gem":345.7})", true, 345, {1, 0, 0, 0, 0}, "the gem value 345.7 was kept as 345"},
        {R"({"gem":99999999999})", true, 999999999, {1, 0, 0, 0, 0}, "kept as 999999999"},
        {R"({"gem":1e300})", true, 999999999, {1, 0, 0, 0, 0}, "kept as 999999999"},
        {R"({"gem":"lots"})", true, 40, {1, 0, 0, 0, 0}, "wrong type"},
        {R"({"gem":[5]})", true, 40, {1, 0, 0, 0, 0}, "wrong type"},
        {R"({"upgradeData":[1,2,3,4],"gem":6})", true, 6, {1, 2, 3, 4, 0}, "4 upgrade levels, not 5"},
        {R"({"upgradeData":[1,2,3,4,5,6]})", true, 40, {1, 2, 3, 4, 5}, "6 upgrade levels, not 5"},
        {R"({"upgradeData":[1,"x",2.5,3,null]})",
         true,
         40,
         {1, 0, 2, 3, 0},
         "upgrade level 1 is not a number"},
        {R"({"upgradeData":"12345"})", true, 40, {1, 0, 0, 0, 0}, "wrong type"},
        {R"({"gem":-5})", true, 0, {1, 0, 0, 0, 0}, "negative gem"},
        {R"({"upgradeData":[0,-1,0,0,0]})", true, 40, {0, 0, 0, 0, 0}, "negative upgrade"},
        {"", false, 40, {1, 0, 0, 0, 0}, ""},
        {R"({"gem":)", false, 40, {1, 0, 0, 0, 0}, "not JSON"},
        {"[100]", false, 40, {1, 0, 0, 0, 0}, "not a JSON object"},
        {"null", false, 40, {1, 0, 0, 0, 0}, "not a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh record for each row, because the read changes it in place and a missing key must
        // show the value from before.
        UserData user;
        user.gem = 40;
        user.upgradeData = {1, 0, 0, 0, 0};
        SaveFormat::RecordRead read = SaveFormat::ReadUserDataJson(c.text, user);
        EXPECT_EQ(read.applied, c.applied);
        if (*c.problem == '\0') {
            EXPECT_EQ(read.problem, "");
        } else {
            EXPECT_NE(read.problem.find(c.problem), std::string::npos) << read.problem;
        }
        EXPECT_EQ(user.gem, c.gem);
        EXPECT_EQ(user.upgradeData, c.upgrades);
    }
}

TEST(SaveFormat, ConfigEntry) {
    struct Case {
        const char* text;
        bool applied;
        ConfigRecord expected;
    };
    // Both switches start on, so a false in the result can only come from the text. A missing key
    // or a value that is no boolean leaves its switch on without stopping the other from being
    // read; "true" is valid JSON but no object, so nothing is applied.
    const Case cases[] = {
        {R"({"isSoundOn":false,"isMusicOn":true})", true, {false, true}},
        {R"({"isMusicOn":false})", true, {true, false}},
        {R"({"isSoundOn":0,"isMusicOn":false})", true, {true, false}},  // 0 is not a switch
        {"", false, {true, true}},
        {"{\"isSoundOn\":fal", false, {true, true}},
        {"true", false, {true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ConfigRecord config;
        // The read has to come before the two checks below, as it fills config.
        EXPECT_EQ(SaveFormat::ReadConfigJson(c.text, config).applied, c.applied);
        EXPECT_EQ(config.isSoundOn, c.expected.isSoundOn);
        EXPECT_EQ(config.isMusicOn, c.expected.isMusicOn);
    }
}

}  // namespace
}  // namespace Data
