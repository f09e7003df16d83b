/*
 * Checks that writes made inside a SaveJournal::Transaction reach the folder together when the
 * outermost scope ends, and that a journal left in the folder is either applied or set aside at
 * the next access through the store.
 */
#include "engine/SaveJournal.h"

#include <gtest/gtest.h>

#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "support/TempDataFolder.h"

namespace engine {
namespace {

TEST(SaveJournal, ATransactionLandsItsFilesTogetherAndLeavesNoJournal) {
    cktest::TempDataFolder folder;
    folder.Write("a.txt", "old a");
    {
        SaveJournal::Transaction together;
        EXPECT_TRUE(SaveJournal::Write(folder.File("a.txt"), "new a"));
        {
            SaveJournal::Transaction inner;  // only the outermost one commits
            // The store's write joins the open transaction, so true means accepted, not yet on
            // disk.
            EXPECT_TRUE(PreferenceStore::SetString("k", "v"));
        }
        EXPECT_EQ(folder.Read("a.txt"), "old a");
        EXPECT_FALSE(folder.Exists("preferences.json"));
    }
    EXPECT_EQ(folder.Read("a.txt"), "new a");
    EXPECT_EQ(SaveJournal::LastCommit(), (std::vector<std::string>{"a.txt", "preferences.json"}));
    EXPECT_EQ(folder.Listing(), "a.txt preferences.json");
}

TEST(SaveJournal, AJournalLeftByAKilledSaveIsCompletedBeforeAnythingIsRead) {
    struct Case {
        // Maps each file name to its full new content. A damaged journal is not applied even in
        // part.
        const char* journal;
        const char* a;        // a.txt afterwards
        const char* listing;  // the folder afterwards
    };
    const Case cases[] = {
        {R"({"a.txt":"new a","preferences.json":"{\"k\":\"v\"}"})", "new a", "a.txt preferences.json"},
        {R"({"a.txt":"new a)", "old a", "a.txt save.journal.damaged"},       // damaged: kept, not applied
        {R"({"../a.txt":"new a"})", "old a", "a.txt save.journal.damaged"},  // names outside the folder
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.journal);
        cktest::TempDataFolder folder;
        folder.Write("a.txt", "old a");
        folder.Write("save.journal", c.journal);
        LogCapture log;
        // This read comes first because it makes the store deal with the journal; the checks on
        // the files below depend on that.
        EXPECT_EQ(PreferenceStore::GetString("k"), std::string(c.a) == "new a" ? "v" : "");
        EXPECT_EQ(folder.Read("a.txt"), c.a);
        EXPECT_EQ(folder.Listing(), c.listing);
    }
}

}  // namespace
}  // namespace engine
