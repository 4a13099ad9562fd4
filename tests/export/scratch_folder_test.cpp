// What an export that was killed leaves beside its target: its working folder, which the next
// export into the same folder removes, while a folder another export is still working in, one
// made a moment ago and anything not of the pattern stay.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>

#include "export/export_format.h"
#include "export/scratch_folder.h"
#include "export/site_test_contest.h"
#include "support/fake_services.h"

namespace scoralis {
namespace {

using testing::folderNames;
using testing::TempDir;
using testing::writeFileBytes;

using Names = std::vector<std::string>;

void ageBy(const std::string& path, time_t seconds) {
    const timespec times[2] = {{::time(nullptr) - seconds, 0}, {::time(nullptr) - seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

// A working folder as a killed export leaves it: made and locked by a process that then died.
std::string abandonedFolder(const std::string& parent, const std::string& prefix) {
    int pipeFds[2];
    EXPECT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ScratchFolder folder;
        if (!folder.make(parent, prefix))
            ::_exit(1);
        writeFileBytes(folder.path() + "/sheet1.xml", std::string(100000, 'x'));
        const std::string& path = folder.path();
        (void)!::write(pipeFds[1], path.data(), path.size());
        ::_exit(0);  // no clean-up, as under a kill
    }
    ::close(pipeFds[1]);
    char buffer[4096];
    const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
}

std::string nameOf(const std::string& path) {
    return path.substr(path.find_last_of('/') + 1);
}

TEST(ScratchFolders, TheNextExportRemovesWhatAKilledOneLeft) {
    const ContestDocument doc = testing::siteTestContest();
    struct Case {
        ExportFormat format;
        const char* target;
        const char* prefix;
    };
    for (const Case& c : {Case{ExportFormat::Csv, "out", ".out.exporting-"},
                          Case{ExportFormat::HtmlSite, "site", ".site.writing-"},
                          Case{ExportFormat::Workbook, "book.xlsx", ".workbook-"}}) {
        SCOPED_TRACE(c.target);
        TempDir dir;
        const std::string killed = abandonedFolder(dir.path(), c.prefix);
        ASSERT_FALSE(killed.empty());
        ageBy(killed, 120);
        // Another export still at work (this process holds the lock), for long enough.
        ScratchFolder busy;
        ASSERT_TRUE(busy.make(dir.path(), c.prefix));
        ageBy(busy.path(), 120);
        // Made a moment ago and not locked yet.
        const std::string fresh = dir.file(std::string(c.prefix) + "Fresh1");
        ASSERT_EQ(::mkdir(fresh.c_str(), 0700), 0);
        // Not of the pattern, or not a folder.
        const std::string shortName = dir.file(std::string(c.prefix) + "abc12");
        ASSERT_EQ(::mkdir(shortName.c_str(), 0700), 0);
        ageBy(shortName, 120);
        const std::string file = dir.file(std::string(c.prefix) + "File12");
        writeFileBytes(file, "mine");
        ageBy(file, 120);
        const std::string link = dir.file(std::string(c.prefix) + "Link12");
        ASSERT_EQ(::symlink(shortName.c_str(), link.c_str()), 0);

        const ExportOutcome outcome = writeExport(doc, c.format, dir.file(c.target), false);
        ASSERT_TRUE(outcome.ok) << outcome.message;
        Names expected{c.target,          nameOf(busy.path()), nameOf(fresh),
                       nameOf(shortName), nameOf(file),        nameOf(link)};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(folderNames(dir.path()), expected);
    }
}

}  // namespace
}  // namespace scoralis
