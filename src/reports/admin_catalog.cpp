// The admin reports as the batch tool names them.
#include <set>
#include <string>

#include "reports/classes_report.h"
#include "reports/contestant_report.h"
#include "reports/groups_and_rounds.h"
#include "reports/reasons_scores_by_team_report.h"
#include "reports/report_catalog.h"
#include "reports/teams_report.h"
#include "reports/verify_placings_by_team_report.h"
#include "reports/verify_questions_report.h"
#include "reports/verify_scores_report.h"
#include "reports/zero_reports.h"

namespace scoralis {

namespace {

// A report without options: the generator alone.
ReportEntry plainReport(std::string name, std::string title,
                        void (*write)(const ContestDocument&, ReportText&)) {
    ReportEntry entry;
    entry.name = std::move(name);
    entry.title = std::move(title);
    // The lambda keeps a copy of the function pointer, ignores the arguments and returns nullopt,
    // the same result runRoundVerification gives when it has no error text to hand back.
    entry.run = [write](const ContestDocument& doc, const ReportArgs&,
                        ReportText& report) -> std::optional<std::string> {
        write(doc, report);
        return std::nullopt;
    };
    return entry;
}

// Checks --round before writing, so on bad input the message is returned and the report is left as
// it was. The option counts rounds from 1, while writeGroupAssignmentsReport counts from 0.
std::optional<std::string> runRoundVerification(const ContestDocument& doc, const ReportArgs& args,
                                                ReportText& report) {
    const std::string* text = args.value("--round");
    if (!text)
        return "--round N is required";
    const auto round = parseWholeNumber(*text);
    // A contest has as many rounds as classes. With no classes the upper limit is 0, so every
    // number is turned down.
    const auto rounds = static_cast<long long>(doc.classes.size());
    // The range is tested on the parsed value, so the cast to int32_t below sees only numbers from
    // 1 to rounds.
    if (!round || *round < 1 || *round > rounds)
        return "--round must be a whole number from 1 to " + std::to_string(rounds);
    writeGroupAssignmentsReport(doc, static_cast<int32_t>(*round - 1), report);
    return std::nullopt;
}

}  // namespace

// Registers each admin report under its batch name. All but round-verification go through
// plainReport; that one is filled in by hand because it takes an option and supplies sample
// arguments.
void addAdminReports(ReportCatalog& catalog) {
    // plainReport takes a bare function pointer, so the flag is fixed inside a lambda; the lambda
    // must capture nothing or it would not convert.
    catalog.add(plainReport("classes", "Classes Report",
                            [](const ContestDocument& doc, ReportText& report) {
                                writeClassesReport(doc, false, report);
                            }));
    catalog.add(plainReport("official-placings", "Official Placings",
                            [](const ContestDocument& doc, ReportText& report) {
                                writeClassesReport(doc, true, report);
                            }));
    catalog.add(plainReport("teams", "Team Report", writeTeamsReport));
    catalog.add(plainReport("contestants", "Contestants Report", writeContestantReport));
    catalog.add(plainReport("group-assignments", "Group Assignments",
                            [](const ContestDocument& doc, ReportText& report) {
                                // A negative round asks for the plain grid of numbers, without
                                // placings.
                                writeGroupAssignmentsReport(doc, -1, report);
                            }));
    catalog.add(plainReport("round-assignments", "Round Assignments", writeRoundAssignmentsReport));

    ReportEntry verification;
    verification.name = "round-verification";
    verification.title = "Round Verification Report";
    verification.options = {{"--round", true, "N"}};
    verification.run = runRoundVerification;
    verification.sampleArgs = [](const ContestDocument& doc) {
        // The first, a middle and the last round: every path of the grid, and a fuzzer or a
        // benchmark stays linear however many classes a contest has.
        std::vector<ReportArgs> rounds;
        const size_t n = doc.classes.size();
        // The set drops repeats and sorts: 5 classes give rounds 1, 3 and 5, 2 classes give 1 and
        // 2, and 1 class gives round 1 alone.
        const std::set<size_t> chosen{1, (n + 1) / 2, n};
        for (size_t r : chosen) {
            // This matters only with no classes: the set then holds 0 and 1, both are skipped, and
            // no sample is returned.
            if (r < 1 || r > n)
                continue;
            ReportArgs args;
            args.values["--round"] = std::to_string(r);
            rounds.push_back(std::move(args));
        }
        return rounds;
    };
    catalog.add(std::move(verification));

    catalog.add(
        plainReport("verify-letter-scores", "Verify Letter Scores", writeVerifyScoresReport));
    catalog.add(plainReport("verify-placings-by-team", "Verify Placings By Team",
                            writeVerifyPlacingsByTeamReport));
    catalog.add(plainReport("verify-questions-scores", "Verify Questions Scores",
                            writeVerifyQuestionsReport));
    catalog.add(plainReport("reasons-scores-by-team", "Reasons Scores By Team",
                            writeReasonsScoresByTeamReport));
    catalog.add(plainReport("zero-scores", "Zero Scores Report", writeZeroScoresReport));
    catalog.add(plainReport("zero-reasons", "Zero Reasons Report", writeZeroReasonsReport));
    catalog.add(plainReport("zero-questions", "Zero Questions Report", writeZeroQuestionsReport));
}

}  // namespace scoralis
