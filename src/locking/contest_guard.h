#pragma once
// The guard a session hands to Open Contest and Save Contest (see SaveGuard): it holds the
// contest's lock and remembers the file as it was read, so that no save goes over a change it
// did not read. Two manners of asking:
// - Batch: waits for the lock up to kBatchLockWait, saying so on standard error, then refuses;
//   refuses a save over a file changed since it was read.
// - Desktop: holds the lock while the contest is open; a contest another program holds opens
//   read-only if the user wishes; a save over a changed file asks Reload, Save As or Cancel.

#include <chrono>
#include <optional>
#include <string>

#include "locking/contest_lock.h"
#include "locking/file_fingerprint.h"
#include "platform/session.h"

namespace scoralis {

inline constexpr std::chrono::milliseconds kBatchLockWait{10000};

extern const char* const kContestChangedText;  // "The contest file was changed by another ..."

// Server: as Batch, but for the one program that takes up the journal a killed server left
// beside the contest (every other batch command refuses such a contest, see mayOpen).
enum class GuardManner { Batch, Server, Desktop };

class ContestGuard : public SaveGuard {
  public:
    explicit ContestGuard(GuardManner manner, std::chrono::milliseconds wait = kBatchLockWait);

    bool mayOpen(Session& session, const std::string& path) override;
    void opened(const std::string& path, std::string_view bytes) override;
    Decision mayWrite(Session& session, const std::string& path) override;
    void written(const std::string& path, std::string_view bytes) override;
    // A failed save to another file lets go of that file's lock at once.
    void notWritten(const std::string& path) override;

    // Takes the lock of `path` before a command that saves there without reading it first (a
    // restore, a merge into another file); false, the refusal shown, when another holds it.
    bool claim(Session& session, const std::string& path);
    // Lets go of the lock and forgets the file (New Contest).
    void release();

    // False when `path` is the file read and it was changed since (a save there would go over a
    // change it did not read); asks nothing, for saves made behind no question (a server's).
    bool unchangedSinceRead(const std::string& path) const;
    // Counts the files read; a caller tells from it that a command read the contest again.
    unsigned reads() const { return reads_; }

    bool readOnly() const { return readOnly_; }
    const ContestLock& lock() const { return lock_; }

  private:
    // Takes the lock of `resolved` into `into`, waiting as the manner says; false when busy,
    // `holder` then telling who has it.
    bool take(const std::string& path, ContestLock& into);

    GuardManner manner_;
    std::chrono::milliseconds wait_;
    ContestLock lock_;
    std::string lockedFile_;  // the file lock_ is for (links followed); empty: none
    bool readOnly_ = false;
    std::string readFile_;  // the file read last (links followed), and what it was
    std::optional<FileFingerprint> read_;
    FileFingerprint beforeRead_;
    unsigned reads_ = 0;
    ContestLock pendingLock_;  // taken for a save to another file, kept once it is written
    std::string pendingFile_;
};

}  // namespace scoralis
