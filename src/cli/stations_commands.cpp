// Scores from outside the dialogs: a CSV of scanned cards or keyed forms, and the contest files of
// several data-entry stations.

#include <cstdio>
#include <filesystem>
#include <memory>

#include "cli/cli_session.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "file/contest_reader.h"
#include "locking/contest_guard.h"
#include "platform/session_file.h"
#include "platform/terminal_text.h"
#include "stations/score_import.h"
#include "stations/station_merge.h"

namespace scoralis::cli {

namespace {

constexpr const char* kImportUsage =
    "scoralis-cli import-scores CONTEST.scl SCORES.csv [--dry-run] [--replace]";
constexpr const char* kMergeUsage =
    "scoralis-cli merge BASE.scl STATION.scl [STATION.scl ...] --out MERGED.scl "
    "[--prefer STATION.scl]";

// Equal text is enough, even for a file that does not exist yet. Otherwise the file system
// decides, so two spellings of a path or a link to the same file match. When it cannot tell, for
// instance because a file is missing, the answer is false and the error is dropped.
bool sameFile(const std::string& a, const std::string& b) {
    if (a == b)
        return true;
    std::error_code error;
    return std::filesystem::equivalent(a, b, error);
}

// Works out the whole plan before touching the document. A refused plan, a dry run and a plan
// without changes all return before anything is applied, so the import is stored completely or not
// at all.
int importScores(const std::string& contest, const std::string& csv, bool dryRun, bool replace) {
    CliSession cli;
    // Held from the read to the save, so that no other writer's change is lost in between.
    ContestGuard guard(GuardManner::Batch);
    cli.session.guard = &guard;
    if (!cli.open(contest))
        return 1;
    const auto bytes = readWholeFile(csv);
    if (!bytes) {
        std::fprintf(stderr, "%s: cannot be read\n", csv.c_str());
        return 1;
    }
    const ScoreImportPlan plan = planScoreImport(cli.document, *bytes, replace);
    for (const RefusedRow& row : plan.refused)
        std::fprintf(stderr, "%s:%zu: %s\n", visibleControls(csv).c_str(), row.line,
                     visibleControls(row.reason).c_str());
    const std::string summary = csv + ": " + importSummary(plan);
    if (!plan.accepted()) {
        std::printf("%s\n", summary.c_str());
        return 1;
    }
    // Comes after the test for acceptance, so a dry run of a file that would be refused returns 1,
    // just as the real import does.
    if (dryRun) {
        std::printf("%s (dry run: nothing saved)\n", summary.c_str());
        return 0;
    }
    if (plan.changes.empty()) {
        // Nothing to store: the file is left exactly as it is.
        std::printf("%s; %s unchanged\n", summary.c_str(), contest.c_str());
        return 0;
    }
    applyScoreImport(cli.document, plan);
    if (!saveContest(cli.session, false))
        return 1;
    std::printf("%s; saved %s\n", summary.c_str(), contest.c_str());
    return 0;
}

// Claims the output, reads the files, plans, applies and saves, in that order. The document is
// changed only when all files have opened, no setup was refused and the plan is accepted. At least
// one path is needed, as the first one is the base.
int merge(const std::vector<std::string>& paths, const std::string& out,
          const std::string& prefer) {
    std::optional<size_t> preferred;
    // With no preference given the loop does not run at all. The first match is kept, so a file
    // listed twice is preferred at its earlier place.
    for (size_t f = 0; f < paths.size() && !prefer.empty(); ++f)
        if (!preferred && sameFile(prefer, paths[f]))
            preferred = f;
    if (!prefer.empty() && !preferred)
        return usage(std::string(kMergeUsage) + " (--prefer must name one of the files merged)");

    // The merged file is held from before the base is read to the save. The stations' files are
    // only read (a save replaces a file whole, so a read never sees half of one) and may well be
    // open at their stations.
    ContestGuard guard(GuardManner::Batch);
    // Each session is held by pointer so that its address stays put while the vector grows: files
    // keeps pointers to the documents inside. The sessions are declared after the guard, so they
    // are destroyed before it.
    std::vector<std::unique_ptr<CliSession>> sessions;
    std::vector<MergeFile> files;
    for (const auto& path : paths) {
        sessions.push_back(std::make_unique<CliSession>());
        // The output is claimed through the base's session before any file is read. The guard
        // stays on that session during the read only if the base is itself the output. With
        // BASE.scl and --out MERGED.scl the base is opened without it, and the guard is set again
        // just before the save.
        if (sessions.size() == 1) {
            sessions[0]->session.guard = &guard;
            if (!guard.claim(sessions[0]->session, out))
                return 1;
            if (!sameFile(path, out))
                sessions[0]->session.guard = nullptr;
        }
        if (!sessions.back()->open(path))
            return 1;
        files.push_back({path, &sessions.back()->document});
    }
    // The preferred file is an index into paths; it fits files as well because both are in the
    // same order.
    const StationMerge merge = planStationMerge(files, preferred);
    for (const SetupRefusal& refusal : merge.refused)
        std::fprintf(stderr, "%s: %s\n", visibleControls(paths[refusal.file]).c_str(),
                     visibleControls(refusal.reason).c_str());
    if (!merge.refused.empty())
        return 1;

    const MergePlan& plan = merge.plan;
    // Conflicts are listed before the plan is judged, so they are shown even when nothing gets
    // written. The ending tells three cases apart: the preferred file settled it, that file had no
    // value to settle it with, or no file was preferred and the line stays bare.
    for (const MergeConflict& conflict : plan.conflicts) {
        std::string line = "conflict: " + conflictText(files, conflict);
        if (conflict.resolved)
            line += " (" + prefer + " taken)";
        else if (preferred)
            line += " (" + prefer + " has no value here)";
        std::fprintf(stderr, "%s\n", visibleControls(line).c_str());
    }
    // The base is not counted: a base with two stations makes three files and gives 2 here.
    const std::string summary = mergeSummary(files.size() - 1, plan);
    if (!plan.accepted()) {
        std::printf("%s: nothing written\n", summary.c_str());
        return 1;
    }
    // The base's session becomes the merged one: its document takes the changes, its path is
    // switched to the output and the guard that claimed that output is put back. The path must be
    // changed before the save, or the save would go to the base file.
    CliSession& base = *sessions[0];
    applyStationMerge(base.document, merge);
    base.currentPath = out;
    base.session.guard = &guard;
    if (!saveContest(base.session, false))
        return 1;
    std::printf("%s; saved %s\n", summary.c_str(), out.c_str());
    return 0;
}

struct ImportLine {
    std::string contest, scores;
    bool dryRun = false, replace = false;
    // Kept to count how often each flag was given, which the bool cannot tell. They are filled in
    // after the command's lambda is made, which works because the lambda shares this struct and
    // reads it only when the command runs.
    CLI::Option* dryRunGiven = nullptr;
    CLI::Option* replaceGiven = nullptr;
};

struct MergeLine {
    std::vector<std::string> files;
    std::string out, prefer;
};

}  // namespace

void addImportScoresCommand(CLI::App& app) {
    auto line = std::make_shared<ImportLine>();
    CLI::App* command = addCommand(
        app, "import-scores", "store the scores of a CSV file, all or nothing",
        usageIgnoringReason(kImportUsage), [line](CLI::App& self) {
            // A flag given twice has a count of 2 and is treated as wrong usage, like a missing
            // file or a leftover argument.
            if (line->contest.empty() || line->scores.empty() || !self.remaining().empty() ||
                line->dryRunGiven->count() > 1 || line->replaceGiven->count() > 1)
                return usageOf(self);
            return importScores(line->contest, line->scores, line->dryRun, line->replace);
        });
    command->add_option("CONTEST", line->contest, "the contest file (.scl)");
    command->add_option("SCORES", line->scores,
                        "the CSV file: a header row naming contestant (or number), class, "
                        "placing, reasons, questions");
    line->dryRunGiven =
        command->add_flag("--dry-run", line->dryRun, "check and count, store and save nothing");
    line->replaceGiven = command->add_flag(
        "--replace", line->replace, "change scores already entered that the file gives otherwise");
}

void addMergeCommand(CLI::App& app) {
    auto line = std::make_shared<MergeLine>();
    CLI::App* command =
        addCommand(app, "merge", "merge the scores keyed at several data-entry stations",
                   usageIgnoringReason(kMergeUsage), [line](CLI::App& self) {
                       // A base and one station are the least that can be merged.
                       if (line->files.size() < 2 || line->out.empty() || !self.remaining().empty())
                           return usageOf(self);
                       return merge(line->files, line->out, line->prefer);
                   });
    command->add_option("FILES", line->files, "the base contest file, then the station files");
    command->add_option("--out", line->out, "the merged contest file (may be the base)")
        ->type_name("MERGED.scl");
    command->add_option("--prefer", line->prefer, "the file whose values win where files disagree")
        ->type_name("STATION.scl");
}

}  // namespace scoralis::cli
