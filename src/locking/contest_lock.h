#pragma once
// One writer at a time on a contest: an advisory lock on a lock file beside the contest
// (".CONTEST.scl.lock"), held for a whole read-change-save (a batch command) or for as long as
// the contest is open (the desktop program, a server serving it). The lock file also names its
// holder (user, host, since when), so that the one refused can say who has the contest.
//
// How to use it (another subsystem, a server for instance):
//   ContestLock lock;
//   if (lock.acquire(path, std::chrono::seconds(10)) == LockOutcome::Busy)
//       refuse with contestInUseText(path, lock.holder());
//   FileFingerprint read = identityOf(path);   // then read the file, then addContents(read, bytes)
//   ... change the document ...
//   if (!stillTheFileRead(path, read)) refuse;  // changed by someone who ignores the lock
//   save it (saveContest: verified and crash-safe), then read = fingerprintOf(path, bytes)
// The lock goes when the value goes (or with release()), and with the process if it dies.

#include <chrono>
#include <functional>
#include <string>

namespace scoralis {

struct LockHolder {
    std::string user;
    std::string host;
    std::string since;  // local time the lock was taken: "2026-12-18 20:30:05"
    long pid = 0;
};

enum class LockOutcome {
    Held,         // this value holds the lock now
    Busy,         // someone else holds it (holder() says who, as far as the lock file tells)
    Unavailable,  // no lock file can be made or opened here (a read-only folder): nobody can
                  // hold one, and nobody can save here either
};

class ContestLock {
  public:
    ContestLock() = default;
    ~ContestLock();
    ContestLock(ContestLock&& other) noexcept;
    ContestLock& operator=(ContestLock&& other) noexcept;
    ContestLock(const ContestLock&) = delete;
    ContestLock& operator=(const ContestLock&) = delete;

    // Takes the lock of the contest at `contestPath` (links followed, so every name of one file
    // shares its lock), waiting up to `timeout` for a holder to let go; zero tries once.
    // `waiting` is called once, with the holder, when the first try finds the lock taken. A lock
    // already held by this value is let go first.
    LockOutcome acquire(const std::string& contestPath, std::chrono::milliseconds timeout,
                        const std::function<void(const LockHolder&)>& waiting = {});
    LockOutcome tryAcquire(const std::string& contestPath) {
        return acquire(contestPath, std::chrono::milliseconds(0));
    }

    bool held() const { return fd_ >= 0; }
    // The lock file of the lock held or last tried.
    const std::string& lockPath() const { return lockPath_; }
    // Who holds it: this process once Held, the other holder after Busy.
    const LockHolder& holder() const { return holder_; }
    void release();

  private:
    int fd_ = -1;
    bool exclusive_ = false;
    std::string lockPath_;
    LockHolder holder_;
};

// The lock file of a contest file (of the file itself, links followed).
std::string lockFileOf(const std::string& contestPath);

// "USER on HOST since TIME"; "another user" for a holder whose record could not be read.
std::string describeHolder(const LockHolder& holder);

// "The contest file PATH is open in another program: USER on HOST since TIME."
std::string contestInUseText(const std::string& path, const LockHolder& holder);

}  // namespace scoralis
