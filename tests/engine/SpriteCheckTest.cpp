/*
 * Pins down which SVG constructs SpriteCheck reports and how it names them. CheckSvg judges one
 * text and CheckAll goes through the files below Sprites, putting the path before the problem.
 * Reports are plain strings, so the tests look for a telling fragment, mostly through Mentions,
 * and not for the whole wording. The last test runs CheckAll on the game's sprites, so adding one
 * with a reported construct fails here.
 */
#include "engine/SpriteCheck.h"

#include <gtest/gtest.h>

#include <string>

#include "support/TempOverlay.h"

namespace engine {
namespace {

// True if at least one problem contains the text; an empty list gives false.
bool Mentions(const std::vector<std::string>& problems, std::string_view what) {
    for (const std::string& p : problems) {
        if (p.find(what) != std::string::npos) return true;
    }
    return false;
}

TEST(SpriteCheckTest, FindsWhatTheRasteriserWouldDropOrMisdraw) {
    struct Case {
        // The bodies that contain url(...) use the raw string delimiter x, because the characters
        // )" inside them would otherwise end the literal early. The pairs of similar rows mark the
        // borders: #b as a selector is reported but the colour #f0c is not, and gradient
        // percentages pass where plain fractions don't, unless the units are userSpaceOnUse.
        const char* body;         // inside a sized root
        const char* wantMention;  // empty: clean
    } cases[] = {
        {R"(<circle cx="5" cy="5" r="4" fill="#fc0" stroke="#a80"/>)", ""},
        {R"(<text x="1" y="9">5</text>)", "<text>"},
        {R"(<use href="#a"/>)", "<use>"},
        {R"(<image href="a.png" width="4" height="4"/>)", "<image>"},
        {R"(<clipPath id="c"><rect width="4" height="4"/></clipPath>)", "clip paths"},
        {R"x(<rect width="4" height="4" clip-path="url(#c)"/>)x", "clip paths"},
        {R"x(<rect width="4" height="4" mask="url(#m)"/>)x", "masks"},
        {R"(<filter id="f"><feGaussianBlur stdDeviation="2"/></filter>)", "filters"},
        {R"(<style>#body { fill: red }</style>)", "#id"},
        {R"(<style><![CDATA[ .a, #b { fill: red } ]]></style>)", "#id"},
        {R"(<style>circle { fill: red }</style>)", ".class"},
        {R"(<style>.skin { fill: #f0c }</style><rect class="skin" width="4" height="4"/>)", ""},
        {R"(<linearGradient id="g" x1="0" y1="0" x2="1" y2="1"/>)", "plain fractions"},
        {R"(<radialGradient id="g" cx="0.3" cy="30%" r="70%"/>)", "plain fractions"},
        {R"(<linearGradient id="g" x1="0%" y1="0%" x2="100%" y2="100%"/>)", ""},
        {R"(<linearGradient id="g" gradientUnits="userSpaceOnUse" x1="0" x2="10"/>)", ""},
        {R"(<!-- a <text> in a note is fine --><path d="M0 0h4v4z"/>)", ""},
    };
    for (const Case& c : cases) {
        // The root has both width and height, so it adds no problem of its own to the count.
        const std::string svg = std::string(R"(<svg width="10" height="10">)") + c.body + "</svg>";
        const auto problems = SpriteCheck::CheckSvg(svg);
        if (*c.wantMention == '\0') {
            EXPECT_TRUE(problems.empty()) << c.body << ": " << (problems.empty() ? "" : problems[0]);
        } else {
            // Exactly one report per faulty body: the rect inside a clipPath, for example, must
            // not add a second.
            EXPECT_EQ(problems.size(), 1u) << c.body;
            EXPECT_TRUE(Mentions(problems, c.wantMention)) << c.body;
        }
    }
}

TEST(SpriteCheckTest, RootProblemsAreTheSizeAndThePivot) {
    EXPECT_TRUE(Mentions(SpriteCheck::CheckSvg(R"(<svg width="10"></svg>)"), "no readable size"));
    EXPECT_TRUE(
        Mentions(SpriteCheck::CheckSvg(R"(<svg width="10" height="10" data-pivot="0.5"/>)"), "data-pivot"));
    // A viewBox alone is enough for a size, and the two pivot numbers may be separated by a comma
    // and a space.
    EXPECT_TRUE(SpriteCheck::CheckSvg(R"(<svg viewBox="0 0 8 8" data-pivot="0.5, 1"/>)").empty());
}

TEST(SpriteCheckTest, CheckAllNamesEveryFileBelowSpritesWithItsPath) {
    cktest::TempOverlay overlay;
    overlay.Write("Sprites/zz_check/fine.svg", R"(<svg width="4" height="4"/>)");
    overlay.Write("Sprites/zz_check/deep/words.svg", R"(<svg width="4" height="4"><text>hi</text></svg>)");
    overlay.Write("Sprites/zz_check/broken.png", "not a png");
    std::vector<std::string> mine;
    // Reports on files outside this test's folder are left out, so the count below depends only on
    // the three files written above.
    for (const std::string& p : SpriteCheck::CheckAll()) {
        if (p.starts_with("Sprites/zz_check/")) mine.push_back(p);
    }
    // The valid fine.svg adds nothing. The other two are expected in path order, broken.png before
    // deep/words.svg, and the count is asserted first because the next lines index the list.
    ASSERT_EQ(mine.size(), 2u);
    EXPECT_TRUE(mine[0].starts_with("Sprites/zz_check/broken.png: ")) << mine[0];
    EXPECT_TRUE(mine[1].starts_with("Sprites/zz_check/deep/words.svg: <text>")) << mine[1];
}

TEST(SpriteCheckTest, TheGamesOwnSpritesAreClean) {
    const auto problems = SpriteCheck::CheckAll();
    EXPECT_TRUE(problems.empty()) << problems.size()
                                  << " problems, first: " << (problems.empty() ? "" : problems[0]);
}

}  // namespace
}  // namespace engine
