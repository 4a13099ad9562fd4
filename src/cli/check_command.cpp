/*
 * Runs two batch commands on one contest file: the first opens it and prints counts, the second
 * opens it, recomputes the placing scores and saves it under the same path. Both leave their
 * CONTEST argument and usage text to addContestCommand, and both return 1 when the contest does
 * not open. Only the second takes a guard, as only it writes.
 */
#include <cstdio>

#include "cli/cli_session.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "locking/contest_guard.h"
#include "model/placing.h"
#include "platform/session_file.h"

namespace scoralis::cli {

namespace {

int check(const std::string& path) {
    CliSession cli;
    if (!cli.open(path))
        return 1;
    const ContestDocument& doc = cli.document;
    size_t named = 0;
    for (const auto& [number, contestant] : doc.contestants)
        named += contestant.name.empty() ? 0 : 1;
    size_t entries = 0;
    for (const auto& [number, scores] : doc.scores)
        entries += scores.size();
    std::printf("%s: %zu classes, %zu contestants with names, %zu teams, %zu score entries\n",
                path.c_str(), doc.classes.size(), named, doc.teams.size(), entries);
    return 0;
}

int rescore(const std::string& path) {
    CliSession cli;
    // Handed to the session before open, so that it is in place from the read through to the save.
    ContestGuard guard(GuardManner::Batch);
    cli.session.guard = &guard;
    if (!cli.open(path))
        return 1;
    rescoreContest(cli.document);
    if (!saveContest(cli.session, false))
        return 1;
    std::printf("%s: rescored and saved\n", path.c_str());
    return 0;
}

}  // namespace

void addCheckCommand(CLI::App& app) {
    addContestCommand(app, "check", "read a contest and summarise it", check);
}

void addRescoreCommand(CLI::App& app) {
    addContestCommand(app, "rescore", "recompute every placing score and save", rescore);
}

}  // namespace scoralis::cli
