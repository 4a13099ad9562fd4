#pragma once
// Where the server opens and saves the contest file it serves: the one place that touches it, so
// whatever guards a contest file against a second writer is added here.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "model/contest_document.h"
#include "platform/session.h"
#include "platform/session_file.h"
#include "server/change_journal.h"

namespace scoralis {

// Opens the contest file to serve into the session (Open Contest's reading and refusals).
bool openContestToServe(Session& session, const std::string& path);

// Asked before each save and told after it, by whoever holds the contest's lock for the server
// (locking/contest_guard.h): a save never goes over a file changed behind the server's back, and
// the file as written is what the next save is checked against. Without one every save goes ahead.
struct ServedFileGuard {
    std::function<bool(const std::string& path)> mayWrite;
    std::function<void(const std::string& path, std::string_view bytes)> written;
};

// Saves the served contest with the verified, crash-safe save. keepVersion keeps the file it
// replaces in the ring of previous versions: the first save of a serving session does, the saves
// every few seconds after it do not, so the ring is not filled with a version per few seconds.
bool saveServedContest(ContestDocument& doc, const std::string& path, bool keepVersion,
                       const ServedFileGuard* guard = nullptr);

// Applies the journal's changes that the document lacks, in order; how many it applied. Changes
// naming a class or contestant the document does not have are left out.
size_t applyJournalChanges(ContestDocument& doc, const ChangeJournal& journal);

struct JournalRecovery {
    size_t applied = 0;   // changes the file lacked, now in the document
    bool saved = true;    // false: applied, but the file could not be saved (the journal stays)
    std::string message;  // empty when the journal held nothing the file lacked
};

// Applies the journal's changes that the document lacks (after a server that was killed), saves
// the contest and empties the journal. Changes naming a class or contestant the file no longer
// has are dropped.
JournalRecovery recoverFromJournal(ContestDocument& doc, const std::string& path,
                                   ChangeJournal& journal, const ServedFileGuard* guard = nullptr);

}  // namespace scoralis
