// The contest lock and the check that a file is still the one read.
#include "locking/contest_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "file/atomic_file.h"
#include "file/contest_reader.h"
#include "file/contest_writer.h"
#include "locking/contest_guard.h"
#include "locking/file_fingerprint.h"
#include "platform/session_file.h"
#include "support/fake_services.h"
#include "support/random_contest.h"

namespace scoralis {
namespace {

using testing::readFileBytes;
using testing::TempDir;
using testing::writeFileBytes;

// With no slash in the path, find_last_of gives npos, the largest size_t, and the unsigned
// subtraction wraps round to the full length. For "/tmp/ab" it is 7 - 4 - 1 = 2.
size_t baseNameLength(const std::string& path) {
    return path.size() - path.find_last_of('/') - 1;
}

TEST(ContestLock, OneHolderAtATimeNamedInTheLockFileWhichGoesWithIt) {
    TempDir dir;
    const std::string path = dir.file("contest.scl");
    writeFileBytes(path, "contest");
    ContestLock first;
    ASSERT_EQ(first.tryAcquire(path), LockOutcome::Held);
    EXPECT_EQ(first.lockPath(), dir.file(".contest.scl.lock"));
    // The holder is filled in for the one who got the lock too, not just for those refused, so the
    // process can see its own entry.
    EXPECT_EQ(first.holder().pid, static_cast<long>(::getpid()));
    EXPECT_FALSE(first.holder().user.empty());
    EXPECT_EQ(first.holder().since.size(), 19u) << first.holder().since;

    // Another holder, in this process too, and through a link to the file, is refused and told
    // who holds it.
    ::symlink(path.c_str(), dir.file("link.scl").c_str());
    // The link has a name of its own but must lead to the same lock. If the lock file were named
    // after the link, both names could be held at once and two writers would share one file.
    for (const std::string& name : {path, dir.file("link.scl")}) {
        SCOPED_TRACE(name);
        ContestLock second;
        EXPECT_EQ(second.tryAcquire(name), LockOutcome::Busy);
        EXPECT_EQ(describeHolder(second.holder()), describeHolder(first.holder()));
        EXPECT_EQ(second.holder().pid, first.holder().pid);
        EXPECT_FALSE(second.held());
    }
    // The release is explicit while the object still lives, so the next check shows that the lock
    // file goes with the release and does not wait for the destructor.
    first.release();
    EXPECT_FALSE(std::filesystem::exists(dir.file(".contest.scl.lock")));
    ContestLock third;
    EXPECT_EQ(third.tryAcquire(dir.file("link.scl")), LockOutcome::Held);
    // The lock lives in a file beside the contest, so taking and dropping it must leave the
    // contest's own bytes as they were.
    EXPECT_EQ(readFileBytes(path), "contest");
}

TEST(ContestLock, AWaitEndsWhenTheHolderLetsGoOrAtItsTimeout) {
    TempDir dir;
    const std::string path = dir.file("contest.scl");
    // Held through a pointer so that another thread can destroy the lock in the middle of the
    // test; destroying it is what releases it here.
    auto holder = std::make_unique<ContestLock>();
    ASSERT_EQ(holder->tryAcquire(path), LockOutcome::Held);
    int told = 0;
    ContestLock waiter;
    EXPECT_EQ(
        waiter.acquire(path, std::chrono::milliseconds(200), [&](const LockHolder&) { ++told; }),
        LockOutcome::Busy);
    // The callback reports the holder once for the whole wait, not once for each try within the
    // 200 ms.
    EXPECT_EQ(told, 1);
    // The thread takes the holder by reference, so nothing else may touch it from here until the
    // join.
    std::thread letGo([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        holder.reset();
    });
    // The lock comes free after about 300 ms; the 10 seconds are a ceiling for a slow machine.
    // This has to be an EXPECT: an ASSERT that failed would return before the join, and destroying
    // a joinable std::thread ends the process.
    EXPECT_EQ(waiter.acquire(path, std::chrono::seconds(10)), LockOutcome::Held);
    letGo.join();
}

TEST(ContestLock, LongNamesEachHaveTheirOwnLock) {
    TempDir dir;
    // The name is 250 + 1 + 4 = 255 bytes, the usual limit for one file name. A leading dot and
    // ".lock" would make it 261, so the lock's name has to be shortened. The two names differ at
    // byte 251, so cutting off the end would give both the same lock.
    const std::string a = dir.file(std::string(250, 'a') + "1.scl");
    const std::string b = dir.file(std::string(250, 'a') + "2.scl");
    ContestLock first, second;
    ASSERT_EQ(first.tryAcquire(a), LockOutcome::Held);
    EXPECT_EQ(second.tryAcquire(b), LockOutcome::Held);
    EXPECT_NE(first.lockPath(), second.lockPath());
    EXPECT_LE(baseNameLength(first.lockPath()), 255u);
}

TEST(FileFingerprint, TellsAChangedFileFromOneLeftAlone) {
    // The lambdas capture nothing and so convert to plain function pointers. Each row makes one
    // change to a file holding "one" and says whether it still counts as the file read.
    const struct {
        const char* what;
        void (*change)(const std::string& path);
        bool same;
    } cases[] = {
        {"left alone", [](const std::string&) {}, true},
        {"the same bytes written anew", [](const std::string& p) { writeFileBytes(p, "one"); },
         true},
        {"touched", [](const std::string& p) { ::utimensat(AT_FDCWD, p.c_str(), nullptr, 0); },
         true},
        {"other bytes, same size", [](const std::string& p) { writeFileBytes(p, "two"); }, false},
        {"replaced by another file",
         [](const std::string& p) {
             // Written beside the file and renamed over it, so the path then leads to a different
             // file, as after a save that goes through a temporary.
             writeFileBytes(p + ".new", "three");
             std::filesystem::rename(p + ".new", p);
         },
         false},
        {"removed", [](const std::string& p) { std::filesystem::remove(p); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string path = dir.file("contest.scl");
        writeFileBytes(path, "one");
        // The fingerprint is built in two steps, the file's identity and then its contents. The
        // contents settle the cases where the identity is not enough: "two" has the same three
        // bytes' length as "one" but differs, while "one" written anew still matches.
        FileFingerprint read = identityOf(path);
        addContents(read, readFileBytes(path));
        c.change(path);
        EXPECT_EQ(stillTheFileRead(path, read), c.same);
    }
    TempDir dir;
    // A file that does not exist has a fingerprint too, with no contents to add. It matches as
    // long as the file stays absent, so a file that appears in the meantime counts as a change.
    const FileFingerprint none = identityOf(dir.file("new.scl"));
    EXPECT_TRUE(stillTheFileRead(dir.file("new.scl"), none));
    writeFileBytes(dir.file("new.scl"), "x");
    EXPECT_FALSE(stillTheFileRead(dir.file("new.scl"), none));
}

// The batch manner: the lock held from the read to the save, and a save over a file changed
// by a program that ignores the lock refused with its message.
TEST(ContestGuard, ABatchSaveOverAChangedFileIsRefused) {
    TempDir dir;
    const std::string path = dir.file("contest.scl");
    {
        testing::FakeSession first;
        first.document = testing::randomContest(5);
        first.currentPath = path;
        ASSERT_TRUE(saveContest(first.session, false));
    }
    testing::FakeSession batch;
    // The 100 ms bound the wait for a lock held elsewhere. The guard is passed to the session by
    // pointer, so it has to outlive the calls made with it.
    ContestGuard guard(GuardManner::Batch, std::chrono::milliseconds(100));
    batch.session.guard = &guard;
    ASSERT_TRUE(readContest(batch.session, path));
    EXPECT_TRUE(guard.lock().held());

    testing::FakeSession another;  // no guard: ignores the lock
    ContestGuard refused(GuardManner::Batch, std::chrono::milliseconds(100));
    another.session.guard = &refused;
    // The file itself can be read; what refuses this read is the lock the first guard has held
    // since its own read.
    EXPECT_FALSE(readContest(another.session, path));
    ASSERT_EQ(another.messages.shown.size(), 1u);
    EXPECT_EQ(another.messages.shown[0].text,
              contestInUseText(path, guard.lock().holder()) + " Nothing was changed.");
    // Without a guard the session neither takes nor checks the lock, and its save goes through
    // although the lock is held. The lock binds just those who ask for it, which is why the guard
    // also compares the file before saving.
    another.session.guard = nullptr;
    ASSERT_TRUE(readContest(another.session, path));
    another.document.settings.contestName = "Changed behind its back";
    ASSERT_TRUE(saveContest(another.session, false));
    const std::string theirs = readFileBytes(path);

    batch.document.settings.contestName = "Mine";
    // Holding the lock is not enough: the file no longer matches the fingerprint of the read, so
    // the save stops before writing.
    EXPECT_FALSE(saveContest(batch.session, false));
    ASSERT_EQ(batch.messages.shown.size(), 1u);
    EXPECT_EQ(batch.messages.shown[0].text,
              "The contest file was changed by another program since it was opened. Nothing "
              "was saved to " +
                  path + ".");
    EXPECT_EQ(readFileBytes(path), theirs);

    // Read again, it saves; and after its own save, it saves again without a word.
    batch.messages.shown.clear();
    // Reading again gives the guard a new state to compare with. It also replaces the document, so
    // the name has to be set once more.
    ASSERT_TRUE(readContest(batch.session, path));
    batch.document.settings.contestName = "Mine";
    EXPECT_TRUE(saveContest(batch.session, false));
    batch.document.settings.contestName = "Mine again";
    // The save before this one changed the file as well. The guard must take its own result as the
    // new state, or it would refuse this save as another program's change.
    EXPECT_TRUE(saveContest(batch.session, false));
    EXPECT_TRUE(batch.messages.shown.empty());
}

// A Save As that fails lets go of the new name's lock at once: another program may take that
// name, and the window's claim stays on the contest it has open.
TEST(ContestGuard, AFailedSaveAsLetsGoOfTheNewNamesLock) {
    struct Case {
        const char* name;
        SaveStep failing;
    };
    const Case cases[] = {
        {"no temporary", SaveStep::CreateTemporary},
        {"write", SaveStep::Write},
        {"rename", SaveStep::Rename},
    };
    // Static so that the hook's lambda can name it without a capture. It is set afresh for each
    // case, before the hook goes in.
    static SaveStep failing;
    for (const Case& c : cases) {
        TempDir dir;
        const std::string path = dir.file("contest.scl");
        const std::string other = dir.file("other.scl");
        testing::FakeSession desktop;
        desktop.document = testing::randomContest(5);
        desktop.currentPath = path;
        // Saved before the guard is attached, just to put a contest on disk; the claim on it comes
        // with the read below.
        ASSERT_TRUE(saveContest(desktop.session, false)) << c.name;
        ContestGuard guard(GuardManner::Desktop);
        desktop.session.guard = &guard;
        ASSERT_TRUE(readContest(desktop.session, path)) << c.name;

        failing = c.failing;
        setSaveFaultHookForTesting([](SaveStep step) { return step == failing; });
        // The fake file dialog gives this name when the save asks for one.
        desktop.files.answers = {other};
        EXPECT_FALSE(saveContest(desktop.session, true)) << c.name;
        // The hook stays in force until it is cleared, and the ordinary save at the end of the
        // loop would fail at the same step. The check before it is an EXPECT, so a failure there
        // still gets here.
        setSaveFaultHookForTesting(nullptr);
        EXPECT_FALSE(std::filesystem::exists(other)) << c.name;

        ContestLock another;
        EXPECT_EQ(another.tryAcquire(other), LockOutcome::Held) << c.name;
        // The contest open stays claimed, and its saves go on as before.
        ContestLock contest;
        // Busy shows that the guard gave up the lock of the new name and not the one of the open
        // contest.
        EXPECT_EQ(contest.tryAcquire(path), LockOutcome::Busy) << c.name;
        EXPECT_EQ(desktop.session.currentPath, path) << c.name;
        EXPECT_TRUE(saveContest(desktop.session, false)) << c.name;
    }
}

}  // namespace
}  // namespace scoralis
