/*
 * Checks the resource paths built from ids and the links built from a settings file. The path
 * cases are plain calls compared with the expected text. The link tests write or remove settings
 * in a temporary overlay and call Reload each time, since Link takes in a changed file only then.
 */
#include "foundation/Constant.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "support/TempOverlay.h"

namespace {

TEST(ConstantTest, TemplatePathsAreWrittenInPlainDecimal) {
    struct Case {
        std::string got;
        const char* want;
    };
    // The tower cases use different numbers in each place, so swapped arguments would show up.
    const Case cases[] = {
        {Constant::PrefabPath::Tower(2, 1, 0), "Towers/tower_2_1_0"},
        {Constant::PrefabPath::Tower(0, 5, 1), "Towers/tower_0_5_1"},
        {Constant::PrefabPath::Enemy(22), "Enemies/enemy_22"},
        {Constant::PrefabPath::Explosion(3), "Explosions/explosion_3"},
        {Constant::PrefabPath::Bullet(10), "Bullets/bullet_10"},
        {Constant::PrefabPath::Status(0), "Status/status_0"},
        {Constant::PrefabPath::Map(7), "Maps/map_7"},
        {Constant::PrefabPath::Item(1), "Items/item_1"},
        {Constant::FilePath::Map(12), "Parameters/map_12"},
        {Constant::FilePath::Map(0), "Parameters/map_0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want);
}

TEST(ConstantTest, LinksComeFromTheSettingsFile) {
    cktest::TempOverlay overlay;
    overlay.Write("Settings/links.json",
                  R"({"facebookId": "page42", "packageId": "org.example.keep", "publisher": "Example"})");
    Constant::Link::Reload();
    EXPECT_EQ(Constant::Link::FacebookId(), "page42");
    EXPECT_EQ(Constant::Link::Rate(), "market://details?id=org.example.keep");
    EXPECT_EQ(Constant::Link::MoreGame(), "market://search?q=Example");

    // A file that does not parse logs one error and leaves the ids empty rather than keeping the
    // earlier ones, so Rate returns its bare prefix.
    overlay.Write("Settings/links.json", "{not json");
    engine::LogCapture log;
    Constant::Link::Reload();
    EXPECT_EQ(log.ErrorCount(), 1u);
    EXPECT_EQ(Constant::Link::Rate(), "market://details?id=");
    overlay.Remove("Settings/links.json");
    // Link's values outlast this test, so they are read again once the broken file is gone.
    Constant::Link::Reload();
}

TEST(ConstantTest, ShippedLinkSettingsAreComplete) {
    engine::LogCapture log;
    Constant::Link::Reload();
    EXPECT_EQ(log.ErrorCount(), 0u);
    EXPECT_FALSE(Constant::Link::FacebookId().empty());
    // An empty id yields just the prefix, so a longer text proves that an id was set.
    EXPECT_GT(Constant::Link::Rate().size(), std::string("market://details?id=").size());
    EXPECT_GT(Constant::Link::MoreGame().size(), std::string("market://search?q=").size());
}

}  // namespace
