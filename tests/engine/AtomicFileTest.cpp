/*
 * Checks that a file is replaced as a whole or left as it was, and that the outcome can be told
 * from the return value, the error code and the log. Each test works in its own temporary folder
 * and compares the folder's full listing, which is how a stray temporary file would show up.
 */
#include "engine/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Log.h"
#include "support/TempDataFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(AtomicFile, WritesExactBytesAndLeavesNoTemporaryFile) {
    cktest::TempDataFolder folder;
    // The explicit length 4 keeps the zero byte and what follows it, which a plain C string would
    // cut off. The last case is 1 MiB, and each write replaces the file from the previous case.
    const std::string cases[] = {"", "20\n0@-1@", std::string("a\0b\xff", 4), std::string(1 << 20, 'x')};
    for (const std::string& bytes : cases) {
        ASSERT_TRUE(AtomicFile::WriteFileAtomic(folder.File("save.txt"), bytes));
        EXPECT_EQ(folder.Read("save.txt"), bytes);
        EXPECT_EQ(AtomicFile::ReadWholeFile(folder.File("save.txt")), bytes);
        EXPECT_EQ(folder.Listing(), "save.txt");
    }
}

TEST(AtomicFile, FailedWriteLogsAndKeepsTheOldFile) {
    cktest::TempDataFolder folder;
    struct Case {
        const char* what;
        fs::path target;
        const char* errnoText;
    };
    // A non-empty folder cannot be renamed over; a missing folder cannot hold the temporary file.
    fs::create_directories(folder.File("busy") / "inside");
    // The two targets fail at different stages: the missing folder when the temporary file is
    // created, the busy folder only at the final rename, when a temporary file already exists and
    // has to be removed.
    const Case cases[] = {
        {"target is a folder", folder.File("busy"), "Is a directory"},
        {"folder is missing", folder.File("missing") / "save.txt", "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        EXPECT_FALSE(AtomicFile::WriteFileAtomic(c.target, "new"));
        EXPECT_EQ(log.ErrorCount(), 1u);
        EXPECT_TRUE(log.Contains(c.target.string()));
        EXPECT_TRUE(log.Contains(c.errnoText));
    }
    EXPECT_TRUE(fs::is_directory(folder.File("busy") / "inside"));
    EXPECT_EQ(folder.Listing(), "busy");  // no temporary file left behind
}

TEST(AtomicFile, ReadingTellsMissingFromUnreadable) {
    cktest::TempDataFolder folder;
    fs::create_directory(folder.File("dir"));
    LogCapture log;
    std::error_code error;
    EXPECT_FALSE(AtomicFile::ReadWholeFile(folder.File("absent"), &error));
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
    EXPECT_EQ(log.ErrorCount(), 0u);  // a missing file is an ordinary first run

    EXPECT_FALSE(AtomicFile::ReadWholeFile(folder.File("dir"), &error));
    EXPECT_EQ(error, std::errc::is_a_directory);
    EXPECT_EQ(log.ErrorCount(), 1u);
    EXPECT_TRUE(log.Contains(folder.File("dir").string()));
}

TEST(AtomicFile, RemoveLeftoversTakesOnlyThatFilesTemporaries) {
    cktest::TempDataFolder folder;
    // A leftover is a dot, the file's name, ".tmp." and exactly six characters. "toolong" has
    // seven, so it stays, as does the temporary file of other.txt.
    for (const char* name : {".save.txt.tmp.a1B2c3", ".save.txt.tmp.zzzzzz", ".other.txt.tmp.a1B2c3",
                             ".save.txt.tmp.toolong", "save.txt"}) {
        folder.Write(name, "x");
    }
    AtomicFile::RemoveLeftovers(folder.File("save.txt"));
    EXPECT_EQ(folder.Listing(), ".other.txt.tmp.a1B2c3 .save.txt.tmp.toolong save.txt");
}

}  // namespace
}  // namespace engine
