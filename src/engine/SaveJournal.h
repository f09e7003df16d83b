#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Saves that must land together. Every save of the player's data goes through Write(); inside a
// Transaction the writes are only collected, and when the outermost Transaction ends they land as
// one: a journal holding the new bytes of every file is written and synced first, then each file
// is replaced by an atomic rename, then the journal is removed. A journal found later (the game
// was killed in between) is rolled forward before anything is read, so a start sees either all of
// a change or none of it. Outside a transaction a write is a plain atomic write.
class SaveJournal {
public:
    static constexpr std::string_view kFileName = "save.journal";

    class Transaction {
    public:
        Transaction();
        ~Transaction();  // the outermost one commits
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
    };

    // Writes `bytes` as `target` (a file in the data folder), now or when the transaction ends.
    // False when it was tried and failed (logged; the old file stays whole).
    static bool Write(const std::filesystem::path& target, std::string_view bytes);

    // Applies and removes a journal left in `folder`, if there is one. Returns the names of the
    // files it rewrote. A journal that does not read is kept aside as damaged and applies nothing.
    static std::vector<std::string> RollForward(const std::filesystem::path& folder);

    // How many saves have failed in this run (logged each time); the player is told once.
    static int FailureCount();

    // The files the last committed transaction wrote together, in name order (tests).
    static const std::vector<std::string>& LastCommit();
    // Forgets every collected or unapplied write (tests).
    static void ResetForTests();
};

}  // namespace engine
