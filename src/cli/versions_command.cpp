/*
 * Registers two batch commands: one prints the numbered previous versions of a contest file, the
 * other makes a numbered version current again. Both count from 1 with the newest first, so a
 * number read from the list is what restore takes. Restoring runs in a session of its own that
 * claims the contest through a guard before it touches any version. Each handler returns 0 when it
 * has done its work and 1 when the claim or the restore fails; bad arguments end in the command's
 * usage instead.
 */
#include <cstdio>

#include "cli/cli_session.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "file/previous_versions.h"
#include "locking/contest_guard.h"
#include "reports/report_catalog.h"
#include "versions/restore_version.h"

namespace scoralis::cli {

namespace {

constexpr const char* kRestoreUsage = "scoralis-cli restore CONTEST.scl N";

int listVersions(const std::string& path) {
    const auto versions = listPreviousVersions(path);
    if (versions.empty()) {
        std::printf("%s: no previous versions\n", path.c_str());
        return 0;
    }
    std::string out = versionListHeading() + "\n";
    // The index is shifted by one for display: versions[0] is printed as 1 and versions[2] as 3.
    for (size_t i = 0; i < versions.size(); ++i)
        out += versionListLine(i + 1, versions[i], summariseVersion(versions[i].path)) + "\n";
    writeOut(out);
    return 0;
}

int restore(const std::string& path, size_t number) {
    CliSession cli;
    // The current file need not read: a damaged one is the reason to restore.
    cli.currentPath = path;
    // Held before the versions are listed, so that N means the same version until it is saved.
    ContestGuard guard(GuardManner::Batch);
    // The session holds only a pointer to this local guard, so the guard must stay in scope until
    // the restore has finished.
    cli.session.guard = &guard;
    if (!guard.claim(cli.session, path))
        return 1;
    if (!restorePreviousVersion(cli.session, number))
        return 1;
    std::printf("%s: version %zu restored and saved\n", path.c_str(), number);
    return 0;
}

struct RestoreLine {
    std::string path;
    std::string number;
};

}  // namespace

void addVersionsCommand(CLI::App& app) {
    addContestCommand(app, "versions",
                      "list the previous versions kept of a contest file, the newest first",
                      listVersions);
}

void addRestoreCommand(CLI::App& app) {
    // The options below write into this struct when the command line is parsed, which is after
    // this function has returned. The handler's captured copy of the shared pointer keeps the
    // struct alive until then.
    auto line = std::make_shared<RestoreLine>();
    CLI::App* command = addCommand(
        app, "restore", "make previous version N (1 = the newest) the contest file again",
        usageWithReason(kRestoreUsage), [line](CLI::App& self) {
            if (line->path.empty() || line->number.empty() || !self.remaining().empty())
                return usageOf(self);
            const auto number = parseWholeNumber(line->number);
            // Checked before the cast to size_t, where a negative number would turn into a huge
            // one. "0" is refused here, while "3" goes on as version 3.
            if (!number || *number < 1)
                return usageOf(self, "N must be a whole number from 1");
            return restore(line->path, static_cast<size_t>(*number));
        });
    command->add_option("CONTEST", line->path, "the contest file (.scl)");
    command->add_option("N", line->number, "the version's number in the list of versions");
}

}  // namespace scoralis::cli
