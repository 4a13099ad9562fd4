#pragma once
// The journal of accepted changes beside a served contest file (".CONTEST.scl.journal"): every
// score a station stores is committed here, on disk, before the station is told it is stored, so
// a server killed between two saves of the contest file loses nothing it acknowledged. SQLite in
// WAL mode with synchronous=FULL: a commit is durable when it returns, and a commit torn by a
// power cut is rolled back on the next open rather than read half-written.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/score_entry.h"

struct sqlite3;

namespace scoralis {

// One stored score: the kind, the class (by index), the contestant and the stored value (a
// placing letter's byte, or a reasons or questions score), and the station that keyed it.
struct JournalChange {
    ScoreValue kind = ScoreValue::Placing;
    int32_t classIndex = 0;
    int32_t number = 0;
    int32_t value = 0;
    std::string station;
    friend bool operator==(const JournalChange&, const JournalChange&) = default;
};

// A contest's journal lies beside it: journalFileOf (file/companion_path.h).
class ChangeJournal {
  public:
    ChangeJournal() = default;
    ~ChangeJournal();
    ChangeJournal(const ChangeJournal&) = delete;
    ChangeJournal& operator=(const ChangeJournal&) = delete;

    // Opens (creating) the journal file; the error text when it cannot.
    std::optional<std::string> open(const std::string& path);
    bool isOpen() const { return db_ != nullptr; }
    void close();

    // Commits the changes as one transaction; true once they are on disk.
    bool append(const std::vector<JournalChange>& changes);
    // Every change in the order it was accepted, with the sequence number of the last one.
    std::vector<JournalChange> changes() const;
    int64_t lastSequence() const;
    // Forgets the changes up to and including `sequence` (the contest file now holds them).
    bool forgetUpTo(int64_t sequence);

  private:
    sqlite3* db_ = nullptr;
};

}  // namespace scoralis
