#include <gtest/gtest.h>

#include <string>

#include "engine/AnimationController.h"
#include "engine/JsonRecord.h"

namespace engine {
namespace {

// Numbers a hand-edited file can hold that no float or double can: each reader names the fault
// instead of aborting or converting to garbage.
TEST(JsonRange, AnimationNumbersBeyondRangeAreNamedNotConverted) {
    struct Case {
        const char* text;
        const char* error;    // the whole file refused
        const char* problem;  // or one field left out
    };
    const Case cases[] = {
        {R"({"states":[{"name":"a","length":1e309}]})", "not valid JSON", nullptr},
        {R"({"states":[{"name":"a","length":1e39}]})", nullptr, "\"length\" is not a number in range"},
        {R"({"states":[{"name":"a","length":1,"events":[{"call":"F","time":-1e300}]}]})", nullptr,
         "\"time\" is not a number in range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        auto controller = AnimationController::Parse("t", c.text, &error);
        if (c.error != nullptr) {
            EXPECT_EQ(controller, nullptr);
            EXPECT_EQ(error, c.error);
            continue;
        }
        ASSERT_NE(controller, nullptr) << error;
        std::string all;
        for (const std::string& p : controller->Problems())
            all += p + "\n";
        EXPECT_NE(all.find(c.problem), std::string::npos) << all;
    }
}

TEST(JsonRange, RecordFloatsBeyondFloatRangeKeepTheirField) {
    float value = 2.5f;
    EXPECT_FALSE(JsonRecord::FromValue(JsonRecord::Json(1e39), value));
    EXPECT_FALSE(JsonRecord::FromValue(JsonRecord::Json(-1e300), value));
    EXPECT_EQ(value, 2.5f);
    EXPECT_TRUE(JsonRecord::FromValue(JsonRecord::Json(3.0e38), value));
    EXPECT_FALSE(JsonRecord::Parse("1e309").has_value());
}

}  // namespace
}  // namespace engine
