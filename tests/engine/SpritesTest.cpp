/*
 * Checks that Sprites works out image sizes from the SVG root element or the PNG header, and gives
 * no value when the size can't be read.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Sprites.h"

namespace engine {
namespace {

TEST(SpritesTest, SvgSizeComesFromTheRootElement) {
    struct Case {
        const char* svg;
        std::optional<Vec2> want;
    };
    // Width and height win over the viewBox, which fills in what they lack: width 50 with a 200 by
    // 100 box gives a height of 50 * 100 / 200 = 25.
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80"></svg>)", Vec2(120, 80)},
        {R"(<?xml version="1.0"?><!-- a <svgish> note --><svg width='64px' height='32px'/>)", Vec2(64, 32)},
        {R"(<svg viewBox="0 0 200 100" stroke-width="3"><rect width="5" height="5"/></svg>)", Vec2(200, 100)},
        {R"(<svg width="100%" height="100%" viewBox="0, 0, 48, 24"/>)", Vec2(48, 24)},
        {R"(<svg width="50" viewBox="0 0 200 100"/>)", Vec2(50, 25)},  // one side keeps the aspect
        {R"(<svg width="72pt" height="1in"/>)", Vec2(96, 96)},
        // XML allows any white space around '=' and before the tag closes.
        {"<svg\twidth =\n\"30\"\r\nheight\t=\t'20'/>", Vec2(30, 20)},
        {R"(<!-- <svg width="1" height="1"/> --><svg width="8" height="4"/>)", Vec2(8, 4)},
        {R"(<svg width="10"/>)", std::nullopt},
        {R"(<svg width="0" height="10"/>)", std::nullopt},
        {"not an image", std::nullopt},
    };
    for (const Case& c : cases) {
        auto size = Sprites::SvgSize(c.svg);
        ASSERT_EQ(size.has_value(), c.want.has_value()) << c.svg;
        if (size) {
            EXPECT_EQ(*size, *c.want) << c.svg;
        }
    }
}

TEST(SpritesTest, PngSizeComesFromItsHeader) {
    // The length is passed because the header contains zero bytes, which would otherwise end the
    // string. Width and height are its last eight bytes, high byte first: 0x0102 is 258.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x02\0\0\0\x30", 24);
    EXPECT_EQ(Sprites::PngSize(png), Vec2(258, 48));
    // Twenty bytes stop just before the height.
    EXPECT_FALSE(Sprites::PngSize(png.substr(0, 20)));
    EXPECT_FALSE(Sprites::PixelSize("no/such/sprite"));
}

}  // namespace
}  // namespace engine
