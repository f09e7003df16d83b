/*
 * Checks how damaged data files are preserved. Keep writes the text it is given beside the named
 * file, MoveAside renames the file itself, and both return the path they used.
 */
#include "engine/DamagedCopy.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "support/TempDataFolder.h"

namespace engine {
namespace {

TEST(DamagedCopy, EachCopyTakesAFreshNameAndNoneIsOverwritten) {
    cktest::TempDataFolder folder;
    folder.Write("mission.txt", "now");
    LogCapture log;
    EXPECT_EQ(DamagedCopy::Keep(folder.File("mission.txt"), "first"), folder.File("mission.txt.damaged"));
    EXPECT_EQ(DamagedCopy::Keep(folder.File("mission.txt"), "second"), folder.File("mission.txt.damaged.2"));
    // Both calls share one numbering: .damaged and .damaged.2 are taken, so the move lands on
    // .damaged.3, carrying the file's own text "now".
    EXPECT_EQ(DamagedCopy::MoveAside(folder.File("mission.txt")), folder.File("mission.txt.damaged.3"));
    EXPECT_EQ(folder.Read("mission.txt.damaged"), "first");
    EXPECT_EQ(folder.Read("mission.txt.damaged.2"), "second");
    EXPECT_EQ(folder.Read("mission.txt.damaged.3"), "now");
    EXPECT_FALSE(folder.Exists("mission.txt"));
    EXPECT_TRUE(log.Contains("kept as " + folder.File("mission.txt.damaged.2").string()));
    EXPECT_EQ(DamagedCopy::MoveAside(folder.File("mission.txt")), std::nullopt);  // nothing to move
}

}  // namespace
}  // namespace engine
