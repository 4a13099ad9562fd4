/*
 * Saves the served contest file and brings journalled changes back into the document. A save is
 * checked in memory before the file is replaced, and the guard is asked first and told last.
 * Recovery applies what the document lacks, saves if that changed anything, and only then lets the
 * journal forget its entries.
 */
#include "server/served_contest.h"

#include <new>

#include "file/atomic_file.h"
#include "file/contest_writer.h"
#include "file/previous_versions.h"
#include "file/save_verification.h"

namespace scoralis {

bool openContestToServe(Session& session, const std::string& path) {
    return readContest(session, path);
}

bool saveServedContest(ContestDocument& doc, const std::string& path, bool keepVersion,
                       const ServedFileGuard* guard) {
    if (guard && guard->mayWrite && !guard->mayWrite(path))
        return false;
    std::string bytes;
    // Running out of memory here counts as a failed save, with the file not yet touched.
    try {
        bytes = formatContest(doc);
        if (!readsBackAsWritten(bytes))
            return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
    KeptVersion kept;
    const ReplaceResult result = replaceFileSafely(path, bytes, [&](const std::string& target) {
        if (keepVersion)
            kept = keepPreviousVersion(target);
    });
    if (result.outcome != ReplaceOutcome::Replaced) {
        // No replacement took place, so the version kept for it is dropped again.
        dropKeptVersion(kept);
        return false;
    }
    if (guard && guard->written)
        guard->written(path, bytes);
    return true;
}

namespace {

// True when the change names a known class and contestant and its value differs from the stored
// one.
bool applies(const ContestDocument& doc, const JournalChange& change) {
    if (change.classIndex < 0 || static_cast<size_t>(change.classIndex) >= doc.classes.size() ||
        !doc.contestants.contains(change.number))
        return false;
    const ScoreEntry& entry = scoreOf(doc, change.number, change.classIndex);
    switch (change.kind) {
        case ScoreValue::Placing:
            // The cast keeps a letter above 127 from comparing as a negative number where char is
            // signed.
            return static_cast<unsigned char>(entry.placingLetter) != change.value;
        case ScoreValue::Reasons:
            return entry.reasonsScore != change.value;
        case ScoreValue::Questions:
            return entry.questionsScore != change.value;
    }
    return false;
}

}  // namespace

size_t applyJournalChanges(ContestDocument& doc, const ChangeJournal& journal) {
    size_t applied = 0;
    // Each change is compared with the document as the earlier ones left it: with 45 stored,
    // journalled reasons scores of 40 then 45 are both applied and count as 2.
    for (const JournalChange& change : journal.changes()) {
        if (!applies(doc, change))
            continue;
        storeValue(doc, change.kind, change.number, change.classIndex, change.value);
        ++applied;
    }
    return applied;
}

JournalRecovery recoverFromJournal(ContestDocument& doc, const std::string& path,
                                   ChangeJournal& journal, const ServedFileGuard* guard) {
    JournalRecovery recovery;
    const int64_t last = journal.lastSequence();
    recovery.applied = applyJournalChanges(doc, journal);
    if (recovery.applied > 0) {
        recovery.saved = saveServedContest(doc, path, true, guard);
        recovery.message = path + ": " + std::to_string(recovery.applied) +
                           (recovery.applied == 1 ? " change" : " changes") +
                           " from the journal applied" +
                           (recovery.saved ? " and saved" : ", but the file could not be saved");
    }
    // saved starts out true, so a journal with nothing to apply is emptied too. After a failed
    // save the entries stay, as the file still lacks them.
    if (recovery.saved)
        journal.forgetUpTo(last);
    return recovery;
}

}  // namespace scoralis
