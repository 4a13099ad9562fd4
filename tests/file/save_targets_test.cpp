// Where a save lands and what it refuses: a wrong file never replaces a good one, links are
// followed, any name that opens can be saved, killed saves are cleaned up, and the rights of an
// ordinary user are respected.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "file/atomic_file.h"
#include "file/contest_writer.h"
#include "platform/session_file.h"
#include "support/fake_services.h"
#include "support/random_contest.h"

namespace scoralis {
namespace {

using testing::FakeSession;
using testing::readFileBytes;
using testing::TempDir;
using testing::writeFileBytes;

// Every entry of the folder but the versions folders.
std::vector<std::string> entriesOf(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // The length is tested first because size() - 9 is unsigned and would wrap around for
        // shorter names. A folder such as ".contest.scl.versions" ends in the nine characters of
        // ".versions" and is left out.
        if (name.size() < 9 || name.compare(name.size() - 9, 9, ".versions") != 0)
            names.push_back(name);
    }
    // A directory iterator gives entries in no fixed order, so they are sorted to compare with an
    // expected list.
    std::sort(names.begin(), names.end());
    return names;
}

// Writers that go wrong in the ways a writer can: each output must be caught before it lands.
std::string truncatedWriter(ContestDocument& doc) {
    const std::string bytes = formatContest(doc);
    // Cuts just before the teams heading, so the heading, the teams and the scores are all lost
    // while everything before them stays well formed.
    return bytes.substr(0, bytes.find("~~~~~Teams~~~~~"));
}
std::string wrongScoreCountWriter(ContestDocument& doc) {
    std::string bytes = formatContest(doc);
    // The heading is 16 characters and its line end 2, so the position is the first digit of the
    // score count. Putting a "1" there turns a count of 12 into 112 while the score lines stay as
    // they were.
    const size_t scores = bytes.find("~~~~~Scores~~~~~\r\n") + 18;
    return bytes.insert(scores, "1");
}
// A raw CR inside a team name: reads, but as a different name than was written.
std::string rawCarriageReturnWriter(ContestDocument& doc) {
    std::string bytes = formatContest(doc);
    const size_t teams = bytes.find("~~~~~Teams~~~~~\r\n");
    // Skips the 17 characters of the heading line, then the count line, to reach the start of the
    // first team line. A team "Adams" becomes "A\rBAdams", which reads back as "A BAdams". The
    // document must have at least one team, or the text lands in the next section.
    const size_t line = bytes.find("\r\n", teams + 17) + 2;
    return bytes.insert(line, "A\rB");
}
std::string emptyWriter(ContestDocument&) {
    return {};
}

// Puts a broken writer in place for one scope. The destructor runs on an early return from a
// failed ASSERT too, so later tests get the normal writer back. Guards must not be nested: the
// inner one resets to nullptr, not to the outer writer.
struct FormatterGuard {
    explicit FormatterGuard(ContestFormatter formatter) {
        setContestFormatterForTesting(formatter);
    }
    ~FormatterGuard() { setContestFormatterForTesting(nullptr); }
};

TEST(SaveVerification, AFileThatDoesNotReadBackNeverReplacesTheOldOne) {
    const struct {
        ContestFormatter writer;
        const char* what;
    } cases[] = {
        {truncatedWriter, "file cut short before the teams"},
        {wrongScoreCountWriter, "score count that does not match"},
        {rawCarriageReturnWriter, "team name that reads back as another"},
        {emptyWriter, "nothing at all"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        FakeSession fake;
        fake.currentPath = dir.file("contest.scl");
        fake.document = testing::randomContest(41);
        // rawCarriageReturnWriter needs a team line to spoil.
        ASSERT_FALSE(fake.document.teams.empty());
        // A good save comes first, so that there is an old file for the broken save to threaten.
        ASSERT_TRUE(saveContestAsNeeded(fake.session));
        const std::string previous = readFileBytes(fake.currentPath);

        fake.document.settings.contestName = "Changed since";
        // Taken before the broken writer is installed. Writers receive the document by non-const
        // reference, so the comparison below also checks that a failed save leaves the contest in
        // memory unchanged.
        const std::string inMemory = formatContest(fake.document);
        {
            FormatterGuard broken(c.writer);
            EXPECT_FALSE(saveContestAsNeeded(fake.session));
        }
        ASSERT_EQ(fake.messages.shown.size(), 1u);
        EXPECT_EQ(fake.messages.shown[0].caption, "File Save Error");
        EXPECT_EQ(fake.messages.shown[0].text, kFileSaveErrorText);
        EXPECT_EQ(readFileBytes(fake.currentPath), previous);
        EXPECT_EQ(formatContest(fake.document), inMemory);
        // Shows that no temporary file is left. entriesOf skips versions folders, which is why the
        // one for this contest is checked separately below.
        EXPECT_EQ(entriesOf(dir.path()), std::vector<std::string>{"contest.scl"});
        // No version was kept for a save that did not happen.
        EXPECT_FALSE(std::filesystem::exists(dir.file(".contest.scl.versions")));
    }
}

TEST(SaveTargets, ASymbolicLinkIsFollowedToTheFileItNames) {
    const struct {
        const char* what;
        const char* linkName;  // in the link folder
        const char* linkText;  // what the link holds
        const char* target;    // the file that must receive the contest, from the root of the test
        bool targetExists;
    } cases[] = {
        {"link beside its target", "link/contest.scl", "real.scl", "link/real.scl", true},
        {"link into another folder", "link/contest.scl", "../data/real.scl", "data/real.scl", true},
        {"dangling link", "link/contest.scl", "../data/new.scl", "data/new.scl", false},
        {"chain of two links", "link/contest.scl", "second.scl", "data/real.scl", true},
    };
    // A link's text is resolved from the folder that holds the link: "../data/real.scl" in the
    // folder link names data/real.scl under the root. Each pass builds its own tree, so no link or
    // file carries over.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir root;
        std::filesystem::create_directory(root.file("link"));
        std::filesystem::create_directory(root.file("data"));
        if (c.targetExists)
            writeFileBytes(root.file(c.target), "old contest\r\n");
        // Only the chain case needs the middle link: contest.scl leads to second.scl, which leads
        // to ../data/real.scl.
        if (std::string(c.linkText) == "second.scl")
            std::filesystem::create_symlink("../data/real.scl", root.file("link/second.scl"));
        std::filesystem::create_symlink(c.linkText, root.file(c.linkName));

        FakeSession fake;
        fake.currentPath = root.file(c.linkName);
        fake.document = testing::randomContest(43);
        ASSERT_TRUE(saveContestAsNeeded(fake.session));
        // Renaming a new file over the link's own path would turn it into a regular file and leave
        // the target with the old contest.
        EXPECT_TRUE(std::filesystem::is_symlink(root.file(c.linkName)));
        EXPECT_EQ(readFileBytes(root.file(c.target)), formatContest(fake.document));
        // The session keeps the name the user chose, not the resolved target.
        EXPECT_EQ(fake.currentPath, root.file(c.linkName));
        // The temporary file was made beside the target, and nothing is left of it.
        for (const char* folder : {"link", "data"})
            for (const auto& name : entriesOf(root.file(folder)))
                EXPECT_NE(name.rfind(".scl-", 0), 0u) << folder << "/" << name;
        // The next Open through the link reads what was saved.
        FakeSession reader;
        EXPECT_TRUE(readContest(reader.session, root.file(c.linkName)));
        EXPECT_EQ(formatContest(reader.document), formatContest(fake.document));
    }
}

TEST(SaveTargets, TheLongestNameThatOpensCanBeSaved) {
    TempDir dir;
    // Common Linux file systems allow 255 bytes in a name, which leaves 5 to spare. A helper name
    // built by adding to this one would not fit: a leading dot and ".versions" already make 260.
    const std::string name = std::string(246, 'n') + ".scl";  // 250 bytes
    const std::string path = dir.file(name);
    FakeSession fake;
    fake.currentPath = path;
    fake.document = testing::randomContest(44);
    ASSERT_TRUE(saveContestAsNeeded(fake.session));
    FakeSession again;
    ASSERT_TRUE(readContest(again.session, path));
    again.document.settings.contestName = "Saved a second time";
    // The first save created the file; this one has an earlier file to replace, so it also covers
    // the steps that deal with the previous contents under so long a name.
    EXPECT_TRUE(saveContestAsNeeded(again.session));
    EXPECT_TRUE(again.messages.shown.empty());
    EXPECT_EQ(readFileBytes(path), formatContest(again.document));
}

// Only temporaries of the program's own pattern that no save holds are taken away; a save at
// work holds its temporary under a lock.
TEST(SaveTargets, StaleTemporariesOfKilledSavesAreRemovedAtTheNextSave) {
    const struct {
        const char* name;
        bool old;  // false: held, as a save of another run still writing holds it
        bool removed;
    } cases[] = {
        {".scl-Ab12Cd", true, true},
        {".scl-Ab12Cd", false, false},  // a save of another run, still writing
        {".scl-Ab12C", true, false},    // not our pattern
        {".scl-Ab12Cde", true, false},
        {"contest.scl.bak", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.old ? " old" : " new"));
        TempDir dir;
        const std::string stray = dir.file(c.name);
        writeFileBytes(stray, "half a contest");
        const int writer = ::open(stray.c_str(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(writer, 0);
        if (c.old) {
            const timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
            ASSERT_EQ(::utimensat(AT_FDCWD, stray.c_str(), times, 0), 0);
        } else {
            struct flock whole {};
            whole.l_type = F_WRLCK;
            whole.l_whence = SEEK_SET;
            ASSERT_EQ(::fcntl(writer, F_OFD_SETLK, &whole), 0);
        }
        FakeSession fake;
        fake.currentPath = dir.file("contest.scl");
        fake.document = testing::randomContest(45);
        ASSERT_TRUE(saveContestAsNeeded(fake.session));
        EXPECT_EQ(std::filesystem::exists(stray), !c.removed);
        ::close(writer);
    }
}

// A file size limit, with the program's own signal handling: the save reports its failure
// instead of the process dying, and leaves no temporary behind.
TEST(SaveTargets, AFileSizeLimitGivesTheSaveMessage) {
    TempDir dir;
    const std::string path = dir.file("contest.scl");
    writeFileBytes(path, "old contest\r\n");
    // The limit is set in a child because it holds for the whole process, and an ordinary user
    // cannot raise a lowered hard limit again. Later tests in the parent would be stuck with it.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_DFL);
        // The default action of SIGXFSZ, set just above, ends the process. The child therefore
        // exits normally only if the signal is kept from killing it during the save.
        FakeSession fake;
        fake.currentPath = path;
        fake.document = testing::randomContest(46);
        // Half the size of the formatted contest, so writing the whole of it must run into the
        // limit.
        const rlim_t limit = formatContest(fake.document).size() / 2;
        const rlimit size{limit, limit};
        if (::setrlimit(RLIMIT_FSIZE, &size) != 0)
            ::_exit(3);
        const bool saved = saveContestAsNeeded(fake.session);
        // The outcome travels in the exit code: 0 for a save refused with its message, 1 for
        // claimed success, 2 for a refusal without the message, 3 when the limit could not be set.
        // _exit skips destructors, so the child's copy of the TempDir does not act on the folder
        // the parent still has to inspect.
        const bool told = fake.messages.shown.size() == 1 &&
                          fake.messages.shown[0].caption == kFileSaveErrorCaption;
        ::_exit(saved ? 1 : told ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the save claimed success, 2: no save error shown";
    EXPECT_EQ(readFileBytes(path), "old contest\r\n");
    EXPECT_EQ(entriesOf(dir.path()), std::vector<std::string>{"contest.scl"});
}

// The rights of an ordinary user: the save runs in a child that has become "nobody".
TEST(SaveTargets, AnOrdinaryUserSavesOnlyWhereTheRightsAllowIt) {
    constexpr uid_t kNobody = 65534;
    // Only root can change to another user, and a process that is already nobody does not need to.
    if (::geteuid() != 0 && ::geteuid() != kNobody)
        GTEST_SKIP() << "needs to start as root (to become nobody) or as nobody";
    const struct {
        const char* what;
        mode_t folderMode;
        mode_t fileMode;
        bool saved;
        bool namesFolder;
    } cases[] = {
        {"writable file in a writable folder", 0777, 0666, true, false},
        {"read-only file in a writable folder", 0777, 0444, false, false},
        {"writable file in a read-only folder", 0555, 0666, false, true},
    };
    // The read-only file is the subtle case: the system lets a user rename over it because the
    // folder is writable, so a save that replaces files must respect the mode of the file itself.
    // In the last case the file may be written but nothing can be created beside it, and the
    // message has to name the folder.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir root;
        const std::string folder = root.file("contests");
        const std::string path = folder + "/contest.scl";
        std::filesystem::create_directory(folder);
        writeFileBytes(path, "old contest\r\n");
        // The child needs search permission on the root folder to reach the contest once it is
        // nobody.
        ASSERT_EQ(::chmod(root.path().c_str(), 0755), 0);
        ASSERT_EQ(::chmod(path.c_str(), c.fileMode), 0);
        // The modes are set with chmod because it is not subject to the umask, and the folder
        // comes last, after the file inside it has been created.
        ASSERT_EQ(::chmod(folder.c_str(), c.folderMode), 0);

        // The messages recorded by the fake live in the child's memory, so their text comes back
        // through this pipe.
        int channel[2];
        ASSERT_EQ(::pipe(channel), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(channel[0]);
            // The order matters: setuid goes last because it gives up the rights the two calls
            // before it need. Started as nobody, the child skips all three.
            if (::geteuid() == 0 &&
                (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
                ::_exit(3);
            FakeSession fake;
            fake.currentPath = path;
            fake.document = testing::randomContest(47);
            const bool saved = saveContestAsNeeded(fake.session);
            // Caption and text are joined by a newline, and no message gives an empty string. The
            // parent relies on this form when it looks for "File Save Error\n" at the start.
            std::string told = fake.messages.shown.empty() ? std::string()
                                                           : fake.messages.shown[0].caption + "\n" +
                                                                 fake.messages.shown[0].text;
            if (::write(channel[1], told.data(), told.size()) < 0)
                ::_exit(4);
            ::_exit(saved ? 0 : 1);
        }
        ::close(channel[1]);
        std::string told;
        char buffer[512];
        // Reads until end of file, which arrives when the child exits, since the parent has closed
        // its own write end. Draining the pipe before waitpid means the child can never be stuck
        // on a full pipe while the parent waits for it.
        for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
            told.append(buffer, static_cast<size_t>(n));
        ::close(channel[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == 3)
            GTEST_SKIP() << "cannot become nobody here";
        // Exit code 4, a failed write to the pipe, matches neither expected value and so fails the
        // case.
        EXPECT_EQ(WEXITSTATUS(status), c.saved ? 0 : 1);
        const std::string now = readFileBytes(path);
        if (c.saved) {
            EXPECT_EQ(told, "");
            // The old text is gone, so the save really reached the file and did not merely return
            // true.
            EXPECT_NE(now, "old contest\r\n");
        } else {
            EXPECT_EQ(now, "old contest\r\n");
            // rfind with position 0 can match only at the start, so this checks that the message
            // begins with the caption.
            EXPECT_EQ(told.rfind("File Save Error\n", 0), 0u) << told;
            EXPECT_NE(told.find(kFileSaveErrorText), std::string::npos) << told;
            // The two sides must agree: the folder appears in the message when the folder is the
            // obstacle, and is absent when the file's own mode is.
            EXPECT_EQ(told.find(folder) != std::string::npos, c.namesFolder) << told;
        }
        ::chmod(folder.c_str(), 0777);
    }
}

}  // namespace
}  // namespace scoralis
