#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

const Color kGreen = Color::FromRgb(0x3ed14a);
const Color kYellow = Color::FromRgb(0xffff00);

TEST(RichTextTest, TagsBecomeStyledRuns) {
    struct Case {
        const char* text;
        std::vector<TextRun> want;
    };
    const Case cases[] = {
        {"plain", {{"plain", {}, false}}},
        {"", {}},
        {"Build <color=green><b>Archer</b></color>", {{"Build ", {}, false}, {"Archer", kGreen, true}}},
        {"Sell <color=green><b>Tower</b></color> for <color=yellow><b>35</b></color> gold",
         {{"Sell ", {}, false},
          {"Tower", kGreen, true},
          {" for ", {}, false},
          {"35", kYellow, true},
          {" gold", {}, false}}},
        // Nesting either way round; inner colour wins, and the outer one comes back.
        {"<b>a<color=#ff0000>b</color>c</b>",
         {{"a", {}, true}, {"b", Color::FromRgb(0xff0000), true}, {"c", {}, true}}},
        {"<color=yellow>x<color=green>y</color>z</color>",
         {{"x", kYellow, false}, {"y", kGreen, false}, {"z", kYellow, false}}},
        {"<color=\"#00ff0080\">half</color>", {{"half", Color::FromRgb(0x00ff00, 128 / 255.0f), false}}},
        // Open tags run to the end; touching tags with no text make no empty runs.
        {"<b>bold to the end", {{"bold to the end", {}, true}}},
        {"<b></b>x", {{"x", {}, false}}},
        // What is not a known tag stays as written.
        {"a <i>b</i> < c > d", {{"a <i>b</i> < c > d", {}, false}}},
        {"<color=nope>x</color>", {{"<color=nope>x</color>", {}, false}}},
        {"x</b>y", {{"x</b>y", {}, false}}},
        {"1 < 2", {{"1 < 2", {}, false}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RichText::Parse(c.text), c.want) << c.text;
}

TEST(RichTextTest, TextWithoutRichTextKeepsTagsAndReparsesOnChange) {
    Text t;
    t.text = "<b>x</b>";
    EXPECT_EQ(t.PlainText(), "x");
    t.richText = false;
    EXPECT_EQ(t.PlainText(), "<b>x</b>");
    t.richText = true;
    t.text = "<color=green>y</color>";
    ASSERT_EQ(t.Runs().size(), 1u);
    EXPECT_EQ(t.Runs()[0].color, kGreen);
}

}  // namespace
}  // namespace engine::ui
