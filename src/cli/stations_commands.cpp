// Scores from outside the dialogs: a CSV of scanned cards or keyed forms, and the contest files of
// several data-entry stations.

#include <cstdio>
#include <filesystem>
#include <memory>

#include "cli/cli_session.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "file/contest_reader.h"
#include "file/contest_writer.h"
#include "stations/score_import.h"
#include "stations/setup_difference.h"
#include "stations/station_merge.h"

namespace scoralis::cli {

namespace {

constexpr const char* kImportUsage =
    "scoralis-cli import-scores CONTEST.scl SCORES.csv [--dry-run] [--replace]";
constexpr const char* kMergeUsage =
    "scoralis-cli merge BASE.scl STATION.scl [STATION.scl ...] --out MERGED.scl "
    "[--prefer STATION.scl]";

bool isOption(const std::string& arg) {
    return arg.size() > 1 && arg[0] == '-' && arg[1] == '-';
}

bool sameFile(const std::string& a, const std::string& b) {
    if (a == b)
        return true;
    std::error_code error;
    return std::filesystem::equivalent(a, b, error);
}

}  // namespace

namespace {

int runImportScores(const std::vector<std::string>& args) {
    std::vector<std::string> paths;
    bool dryRun = false, replace = false;
    for (const auto& arg : args) {
        if (arg == "--dry-run" && !dryRun)
            dryRun = true;
        else if (arg == "--replace" && !replace)
            replace = true;
        else if (isOption(arg) || paths.size() == 2)
            return usage(kImportUsage);
        else
            paths.push_back(arg);
    }
    if (paths.size() != 2)
        return usage(kImportUsage);
    const std::string& contest = paths[0];
    const std::string& csv = paths[1];

    CliSession cli;
    if (!cli.open(contest))
        return 1;
    const auto bytes = readWholeFile(csv);
    if (!bytes) {
        std::fprintf(stderr, "%s: cannot be read\n", csv.c_str());
        return 1;
    }
    const ScoreImportPlan plan = planScoreImport(cli.document, *bytes, replace);
    for (const RefusedRow& row : plan.refused)
        std::fprintf(stderr, "%s:%zu: %s\n", csv.c_str(), row.line, row.reason.c_str());
    const std::string summary = csv + ": " + importSummary(plan);
    if (!plan.accepted()) {
        std::printf("%s\n", summary.c_str());
        return 1;
    }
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

int runMerge(const std::vector<std::string>& args) {
    std::vector<std::string> paths;
    std::string out, prefer;
    for (size_t i = 0; i < args.size(); ++i) {
        if ((args[i] == "--out" || args[i] == "--prefer") && i + 1 < args.size()) {
            std::string& target = args[i] == "--out" ? out : prefer;
            if (!target.empty())
                return usage(kMergeUsage);
            target = args[++i];
        } else if (isOption(args[i])) {
            return usage(kMergeUsage);
        } else {
            paths.push_back(args[i]);
        }
    }
    if (paths.size() < 2 || out.empty())
        return usage(kMergeUsage);
    std::optional<size_t> preferred;
    for (size_t f = 0; f < paths.size() && !prefer.empty(); ++f)
        if (!preferred && sameFile(prefer, paths[f]))
            preferred = f;
    if (!prefer.empty() && !preferred)
        return usage(std::string(kMergeUsage) + " (--prefer must name one of the files merged)");

    std::vector<std::unique_ptr<CliSession>> sessions;
    std::vector<MergeFile> files;
    for (const auto& path : paths) {
        sessions.push_back(std::make_unique<CliSession>());
        if (!sessions.back()->open(path))
            return 1;
        files.push_back({path, &sessions.back()->document});
    }
    bool refused = false;
    for (size_t f = 1; f < files.size(); ++f)
        if (const auto difference = firstSetupDifference(*files[0].document, *files[f].document)) {
            std::fprintf(stderr, "%s: %s\n", paths[f].c_str(), difference->c_str());
            refused = true;
        }
    if (refused)
        return 1;

    const MergePlan plan = planMerge(files, preferred);
    for (const MergeConflict& conflict : plan.conflicts) {
        std::string line = "conflict: " + conflictText(files, conflict);
        if (conflict.resolved)
            line += " (" + prefer + " taken)";
        else if (preferred)
            line += " (" + prefer + " has no value here)";
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    const std::string summary = mergeSummary(files.size() - 1, plan);
    if (!plan.accepted()) {
        std::printf("%s: nothing written\n", summary.c_str());
        return 1;
    }
    CliSession& base = *sessions[0];
    applyScoreChanges(base.document, plan.changes);
    base.currentPath = out;
    if (!saveContest(base.session, false))
        return 1;
    std::printf("%s; saved %s\n", summary.c_str(), out.c_str());
    return 0;
}

}  // namespace

void addImportScoresCommand(CLI::App& app) {
    addCommand(app, "import-scores", "store the scores of a CSV file, all or nothing",
               usageWithReason(kImportUsage),
               [](CLI::App& self) { return runImportScores(self.remaining()); });
}

void addMergeCommand(CLI::App& app) {
    addCommand(app, "merge", "merge the scores keyed at several data-entry stations",
               usageWithReason(kMergeUsage),
               [](CLI::App& self) { return runMerge(self.remaining()); });
}

}  // namespace scoralis::cli
