// The admin reports as the batch tool names them.
#include <string>

#include "reports/classes_report.h"
#include "reports/groups_and_rounds.h"
#include "reports/report_catalog.h"

namespace scoralis {

namespace {

// A report without options: the generator alone.
ReportEntry plainReport(std::string name, std::string title,
                        void (*write)(const ContestDocument&, ReportText&)) {
    ReportEntry entry;
    entry.name = std::move(name);
    entry.title = std::move(title);
    entry.run = [write](const ContestDocument& doc, const ReportArgs&,
                        ReportText& report) -> std::optional<std::string> {
        write(doc, report);
        return std::nullopt;
    };
    return entry;
}

std::optional<std::string> runRoundVerification(const ContestDocument& doc, const ReportArgs& args,
                                                ReportText& report) {
    const std::string* text = args.value("--round");
    if (!text)
        return "--round N is required";
    const auto round = parseWholeNumber(*text);
    const auto rounds = static_cast<long long>(doc.classes.size());
    if (!round || *round < 1 || *round > rounds)
        return "--round must be a whole number from 1 to " + std::to_string(rounds);
    writeGroupAssignmentsReport(doc, static_cast<int32_t>(*round - 1), report);
    return std::nullopt;
}

}  // namespace

void addAdminReports(ReportCatalog& catalog) {
    catalog.add(plainReport("classes", "Classes Report",
                            [](const ContestDocument& doc, ReportText& report) {
                                writeClassesReport(doc, false, report);
                            }));
    catalog.add(plainReport("official-placings", "Official Placings",
                            [](const ContestDocument& doc, ReportText& report) {
                                writeClassesReport(doc, true, report);
                            }));
    catalog.add(plainReport("group-assignments", "Group Assignments",
                            [](const ContestDocument& doc, ReportText& report) {
                                writeGroupAssignmentsReport(doc, -1, report);
                            }));
    catalog.add(plainReport("round-assignments", "Round Assignments", writeRoundAssignmentsReport));

    ReportEntry verification;
    verification.name = "round-verification";
    verification.title = "Round Verification Report";
    verification.options = {{"--round", true, "N"}};
    verification.run = runRoundVerification;
    verification.sampleArgs = [](const ContestDocument& doc) {
        // Every round, so every class's letters are reached.
        std::vector<ReportArgs> all;
        for (size_t r = 1; r <= doc.classes.size(); ++r) {
            ReportArgs args;
            args.values["--round"] = std::to_string(r);
            all.push_back(std::move(args));
        }
        return all;
    };
    catalog.add(std::move(verification));
}

}  // namespace scoralis
