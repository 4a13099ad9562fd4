/*
 * Decides whether a contest may be opened or saved over, by combining a lock on the file with a
 * fingerprint of what was read from it. An open passes through mayOpen, which settles the lock and
 * notes the file's identity, and then opened, which adds the bytes read. A save asks mayWrite
 * first and reports back through written, which makes the saved file the one guarded from then on.
 * Paths are compared after resolveSaveTarget, so a link and its target count as one file.
 */
#include "locking/contest_guard.h"

#include <cstdio>

#include "file/atomic_file.h"
#include "platform/session_file.h"

namespace scoralis {

const char* const kContestChangedText =
    "The contest file was changed by another program since it was opened.";

namespace {

constexpr const char* kInUseCaption = "Contest in Use";
constexpr const char* kChangedCaption = "Contest Changed";

std::string changedQuestion(const std::string& path) {
    return std::string(kContestChangedText) + "\n\n" + path +
           "\n\nReload: open the file as it is now; the changes made here since it was opened "
           "are lost.\nSave As: save the contest as it is here under another name, leaving the "
           "file as it is.\nCancel: save nothing for now.";
}

}  // namespace

ContestGuard::ContestGuard(GuardManner manner, std::chrono::milliseconds wait)
    : manner_(manner), wait_(wait) {}

bool ContestGuard::take(const std::string& path, ContestLock& into) {
    // Only Batch waits; with a timeout of zero, acquire gives up at the first conflict without
    // calling the lambda.
    const auto timeout = manner_ == GuardManner::Batch ? wait_ : std::chrono::milliseconds(0);
    // Whole seconds for the message, rounded down: 10000 ms prints as 10, 1500 ms as 1.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(wait_).count();
    const LockOutcome outcome = into.acquire(path, timeout, [&](const LockHolder& holder) {
        if (manner_ != GuardManner::Batch)
            return;
        std::fprintf(stderr, "%s Waiting up to %lld seconds for it...\n",
                     contestInUseText(path, holder).c_str(), static_cast<long long>(seconds));
        std::fflush(stderr);
    });
    // Where no lock can be had at all, the check before each save still guards the file.
    return outcome != LockOutcome::Busy;
}

bool ContestGuard::claim(Session& session, const std::string& path) {
    const std::string file = resolveSaveTarget(path);
    if (lock_.held() && lockedFile_ == file)
        return true;
    // Tried in a separate object, so a refusal leaves the lock already held untouched; the move
    // below releases the old one.
    ContestLock fresh;
    if (!take(path, fresh)) {
        session.messages.show(contestInUseText(path, fresh.holder()) + " Nothing was changed.",
                              kInUseCaption);
        return false;
    }
    lock_ = std::move(fresh);
    lockedFile_ = file;
    readOnly_ = false;
    return true;
}

void ContestGuard::release() {
    lock_.release();
    pendingLock_.release();
    lockedFile_.clear();
    pendingFile_.clear();
    // With no file named here, a later opened() is ignored until mayOpen names one again.
    readFile_.clear();
    read_.reset();
    readOnly_ = false;
}

bool ContestGuard::mayOpen(Session& session, const std::string& path) {
    const std::string file = resolveSaveTarget(path);
    // Opening again the contest held (Reload) keeps its lock.
    if (!(lock_.held() && lockedFile_ == file) && !(readOnly_ && readFile_ == file)) {
        ContestLock fresh;
        if (take(path, fresh)) {
            lock_ = std::move(fresh);
            lockedFile_ = file;
            readOnly_ = false;
        } else if (manner_ == GuardManner::Batch) {
            session.messages.show(contestInUseText(path, fresh.holder()) + " Nothing was changed.",
                                  kInUseCaption);
            return false;
        } else {
            const std::string question =
                contestInUseText(path, fresh.holder()) +
                "\n\nOpen it read-only? You can look at it, print it and save it under another "
                "name, but not save over it.";
            if (session.messages.show(question, kInUseCaption, MessageButtons::YesNo,
                                      MessageAnswer::Yes) != MessageAnswer::Yes)
                return false;
            // Reached only after a Yes: declining returns earlier and keeps the lock of the
            // contest still open.
            lock_.release();
            lockedFile_.clear();
            readOnly_ = true;
        }
    }
    readFile_ = file;
    read_.reset();
    // Taken before the bytes are read, so that a file replaced during the read differs from this
    // at the next save; taken afterwards, it could pair old bytes with the new file's identity.
    beforeRead_ = identityOf(file);
    return true;
}

void ContestGuard::opened(const std::string& path, std::string_view bytes) {
    // Bytes of a file other than the one mayOpen last let through must not alter its fingerprint.
    if (resolveSaveTarget(path) != readFile_)
        return;
    read_ = beforeRead_;
    addContents(*read_, bytes);
}

SaveGuard::Decision ContestGuard::mayWrite(Session& session, const std::string& path) {
    const std::string file = resolveSaveTarget(path);
    if (readOnly_ && file == readFile_) {
        // Batch sessions never open read-only.
        const std::string question = "The contest file " + path +
                                     " was opened read-only, because another program has it "
                                     "open; it is not saved over.\n\nSave it under another name?";
        return session.messages.show(question, kInUseCaption, MessageButtons::OkCancel,
                                     MessageAnswer::Ok) == MessageAnswer::Ok
                   ? Decision::WriteElsewhere
                   : Decision::Cancel;
    }
    if (!(lock_.held() && lockedFile_ == file)) {
        // A save to another file (Save As, a merge into a new file) takes that file's lock.
        pendingLock_.release();
        pendingFile_.clear();
        // lock_ stays on the current contest meanwhile, so a refused or failed save elsewhere does
        // not leave that contest unlocked.
        if (!take(path, pendingLock_)) {
            session.messages.show(
                contestInUseText(path, pendingLock_.holder()) + " It was not saved over.",
                kInUseCaption);
            return Decision::Cancel;
        }
        pendingFile_ = file;
    }
    // Compared only once the lock has been dealt with, so a program that respects it cannot slip a
    // change in between. A target other than the file read has no fingerprint to compare.
    if (file == readFile_ && read_ && !stillTheFileRead(file, *read_)) {
        if (manner_ == GuardManner::Batch) {
            session.messages.show(
                std::string(kContestChangedText) + " Nothing was saved to " + path + ".",
                kChangedCaption);
            return Decision::Cancel;
        }
        switch (session.messages.show(changedQuestion(path), kChangedCaption,
                                      MessageButtons::ReloadSaveAsCancel, MessageAnswer::Cancel)) {
            case MessageAnswer::Reload:
                if (readContest(session, path))
                    session.report.setWelcome();
                // Cancel even after a successful reload: the session's own changes are gone, so
                // nothing is left to write.
                return Decision::Cancel;
            case MessageAnswer::SaveAs:
                return Decision::WriteElsewhere;
            default:
                return Decision::Cancel;
        }
    }
    return Decision::Write;
}

void ContestGuard::written(const std::string& path, std::string_view bytes) {
    const std::string file = resolveSaveTarget(path);
    // After a save from A to B, B's lock replaces A's, which the move releases. If B could not be
    // locked at all, lock_ and lockedFile_ go on describing A.
    if (pendingLock_.held() && pendingFile_ == file) {
        lock_ = std::move(pendingLock_);
        lockedFile_ = file;
        pendingFile_.clear();
    }
    readOnly_ = false;
    readFile_ = file;
    // The save itself changed the file, so without a new fingerprint the next save would take it
    // for another program's change.
    read_ = fingerprintOf(file, bytes);
}

}  // namespace scoralis
