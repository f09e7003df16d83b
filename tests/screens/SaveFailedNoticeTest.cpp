#include "screens/SaveFailedNotice.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ScreensFixture.h"
#include "content/SaveNoticeBuilder.h"
#include "engine/GameObject.h"
#include "engine/SaveJournal.h"
#include "support/TempDataFolder.h"

namespace screens_test {
namespace {

class SaveFailedNoticeTest : public ScreensTest {};

TEST_F(SaveFailedNoticeTest, AFailedSaveIsToldOnceARunAndTheNoticeClosesItself) {
    cktest::TempDataFolder folder;
    SaveFailedNotice* notice = content::MakeSaveFailedNotice();
    engine::GameObject* panel = notice->panel.Get();
    ASSERT_NE(panel, nullptr);
    TickSeconds(1);
    EXPECT_FALSE(panel->activeSelf()) << "nothing failed yet";

    // A folder where the file should be: every write of it fails, even for root.
    std::filesystem::create_directories(folder.File("item.txt") / "x");
    EXPECT_FALSE(engine::SaveJournal::Write(folder.File("item.txt"), "5\n2@2@2@2@2@"));
    engine::Time::timeScale = 0;  // closes on real time, paused or not
    Tick();
    EXPECT_TRUE(panel->activeSelf());
    TickSeconds(SaveFailedNotice::kShownSeconds - 0.5);
    EXPECT_TRUE(panel->activeSelf());
    TickSeconds(1);
    EXPECT_FALSE(panel->activeSelf());

    EXPECT_FALSE(engine::SaveJournal::Write(folder.File("item.txt"), "5\n3@2@2@2@2@"));
    TickSeconds(1);
    EXPECT_FALSE(panel->activeSelf()) << "once a run";
}

}  // namespace
}  // namespace screens_test
