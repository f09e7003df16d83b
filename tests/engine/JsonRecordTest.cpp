/*
 * Checks the conversion of plain structs to and from JSON. CK_JSON_RECORD supplies ToJson and
 * FromJson for the listed fields, while Parse and Dump handle the text. FromJson reads into an
 * existing record: absent keys and badly typed values leave their fields alone, and the result is
 * false if a value did not fit. Most tests start from Sample and compare dumps.
 */
#include "engine/JsonRecord.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace engine {
namespace {

// Enums travel as their numbers, so Lock is written as -1.
enum class Stars { Lock = -1, Zero, One };

struct Inner {
    int a = 1;
    bool b = false;
};
CK_JSON_RECORD(Inner, a, b)

struct Record {
    int32_t gem = 0;
    std::array<int, 3> levels{};
    std::vector<bool> flags;
    Inner inner;
    std::vector<Inner> list;
    std::vector<Stars> stars;
    std::string name;
    double ratio = 0;
};
// The order of names here sets the order of keys in the dump, which the exact text comparison
// below depends on.
CK_JSON_RECORD(Record, gem, levels, flags, inner, list, stars, name, ratio)

Record Sample() {
    Record r;
    r.gem = 100;
    r.levels = {1, 2, 3};
    r.flags = {true, false};
    r.inner = {7, true};
    r.list = {{2, false}, {3, true}};
    r.stars = {Stars::Zero, Stars::Lock};
    r.name = "Việt";
    r.ratio = 0.5;
    return r;
}

// Record has no operator==, so the tests compare records by their dumped text.
std::string DumpOf(const Record& r) {
    return JsonRecord::Dump(ToJson(r));
}

TEST(JsonRecord, DumpsCompactlyInDeclaredOrder) {
    EXPECT_EQ(DumpOf(Sample()),
              R"({"gem":100,"levels":[1,2,3],"flags":[true,false],"inner":{"a":7,"b":true},)"
              R"("list":[{"a":2,"b":false},{"a":3,"b":true}],"stars":[0,-1],"name":"Việt","ratio":0.5})");
}

TEST(JsonRecord, ReadsBackWhatItWrote) {
    Record back;
    ASSERT_TRUE(FromJson(*JsonRecord::Parse(DumpOf(Sample())), back));
    EXPECT_EQ(DumpOf(back), DumpOf(Sample()));
}

TEST(JsonRecord, OverwritesOnlyKeysPresentAndIgnoresUnknownOnes) {
    Record r = Sample();
    // The nested object is merged too: inner gives only b, so inner.a keeps its 7.
    ASSERT_TRUE(FromJson(*JsonRecord::Parse(R"({"gem":5,"inner":{"b":false},"extra":[1]})"), r));
    Record expected = Sample();
    expected.gem = 5;
    expected.inner.b = false;
    EXPECT_EQ(DumpOf(r), DumpOf(expected));
}

TEST(JsonRecord, WrongTypedValuesLeaveTheirFieldsUntouched) {
    // Besides plain type mismatches, these cover a fraction for an integer, 5000000000 beyond
    // int32_t, and two values for an array of three. In the last case the first element is good,
    // but the 4 after it spoils the list, so not even a = 9 is kept.
    const char* cases[] = {
        R"({"gem":"5"})",      R"({"gem":1.5})",          R"({"gem":5000000000})", R"({"gem":null})",
        R"({"levels":[1,2]})", R"({"levels":[1,"x",3]})", R"({"levels":{"a":1}})", R"({"flags":[1]})",
        R"({"inner":5})",      R"({"list":[{"a":"x"}]})", R"({"stars":[0,1e3]})",  R"({"name":3})",
        R"({"ratio":"0.5"})",  R"({"list":[{"a":9},4]})",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        Record r = Sample();
        auto json = JsonRecord::Parse(text);
        ASSERT_TRUE(json);
        EXPECT_FALSE(FromJson(*json, r));
        EXPECT_EQ(DumpOf(r), DumpOf(Sample()));
    }
}

TEST(JsonRecord, GoodKeysApplyBesideABadOne) {
    Record r = Sample();
    // False means that some field was refused, not that nothing changed: name and levels are
    // applied although gem is not.
    EXPECT_FALSE(FromJson(*JsonRecord::Parse(R"({"gem":"x","name":"ok","levels":[4,5,6]})"), r));
    EXPECT_EQ(r.gem, 100);
    EXPECT_EQ(r.name, "ok");
    EXPECT_EQ(r.levels, (std::array<int, 3>{4, 5, 6}));
}

TEST(JsonRecord, NonObjectsAndBadTextAreRefused) {
    // These are valid JSON, so Parse succeeds and can be dereferenced; it is FromJson that refuses
    // them.
    for (const char* text : {"[]", "5", "\"s\"", "null"}) {
        Record r = Sample();
        EXPECT_FALSE(FromJson(*JsonRecord::Parse(text), r)) << text;
        EXPECT_EQ(DumpOf(r), DumpOf(Sample()));
    }
    // Empty, cut-off or trailing text is refused, and so is a byte that is not valid UTF-8.
    for (const char* text : {"", "{", "{\"gem\":1", "{} {}", "\xff"}) {
        EXPECT_FALSE(JsonRecord::Parse(text)) << text;
    }
}

TEST(JsonRecord, ListsTakeTheirNewLengthAndStartElementsFromTheOldOnes) {
    Record r = Sample();
    // The old list is {2, false}, {3, true}. The first element becomes {5, false}, the empty
    // object leaves the second as {3, true}, and the third is new, so it becomes {1, true}.
    ASSERT_TRUE(FromJson(*JsonRecord::Parse(R"({"list":[{"a":5},{},{"b":true}],"flags":[]})"), r));
    ASSERT_EQ(r.list.size(), 3u);
    EXPECT_EQ(r.list[0].a, 5);
    EXPECT_FALSE(r.list[0].b);  // kept from the old element
    EXPECT_TRUE(r.list[1].b);
    EXPECT_EQ(r.list[2].a, 1);  // a new element starts from its defaults
    EXPECT_TRUE(r.flags.empty());
}

}  // namespace
}  // namespace engine
