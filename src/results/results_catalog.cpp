// The results reports as the batch tool names them.
#include <cstdint>
#include <limits>

#include "reports/report_catalog.h"
#include "results/custom_report_options.h"
#include "results/high_individual_report.h"
#include "results/high_team_report.h"
#include "results/report_kind.h"
#include "results/tie_breakers_report.h"
#include "results/total_summary_report.h"

namespace scoralis {

namespace {

// The count is capped before the narrowing cast, so a size above the 32-bit range becomes
// 2147483647 instead of wrapping to a negative limit.
int32_t teamCount(const ContestDocument& doc) {
    return static_cast<int32_t>(
        std::min<size_t>(doc.teams.size(), std::numeric_limits<int32_t>::max()));
}

struct MenuKind {
    const char* suffix;
    const char* title;
    ReportKind kind;
};

// Both loops in addResultsReports walk this table, so a row added here yields an individual and a
// team entry. The suffix completes the catalog name: "reasons" gives "high-individual-reasons" and
// "high-team-reasons". The row order is also the order in which the entries are added.
const MenuKind kMenuKinds[] = {
    {"overall", "Overall", ReportKind::Overall},
    {"placings", "Placings", ReportKind::Placings},
    {"reasons", "Reasons", ReportKind::Reasons},
    {"questions", "Questions", ReportKind::Questions},
};

ReportArgs argsOf(std::map<std::string, std::string> values, std::set<std::string> flags = {}) {
    ReportArgs args;
    args.values = std::move(values);
    args.flags = std::move(flags);
    return args;
}

// Enough variety to reach every rule and both reports of the custom entry.
std::vector<ReportArgs> customSamples(const ContestDocument& doc) {
    // The two samples without values are there for any document. The category samples read
    // categories.front(), which needs a non-empty list, and the rest wait for at least one class
    // because two of them select class 1. A document with both lists filled yields 2 + 2 + 3 = 7
    // samples, one with neither yields 2.
    std::vector<ReportArgs> samples;
    samples.push_back(argsOf({}));
    samples.push_back(argsOf({}, {"--team"}));
    if (!doc.categories.empty()) {
        samples.push_back(argsOf({{"--category", doc.categories.front()}}));
        samples.push_back(argsOf({{"--category", doc.categories.front()}}, {"--team"}));
    }
    if (!doc.classes.empty()) {
        samples.push_back(argsOf({{"--kind", "questions"}, {"--classes", "1"}}, {"--percent"}));
        samples.push_back(
            argsOf({{"--kind", "reasons"}, {"--classes", "1"}, {"--count", "50"}}, {"--team"}));
        samples.push_back(argsOf({{"--kind", "placings"}, {"--count", "0"}}, {"--no-percent"}));
    }
    return samples;
}

}  // namespace

// Adds eleven entries in a fixed order: the tie-breaker rules, four individual reports, four team
// reports, the total summary and the custom report.
void addResultsReports(ReportCatalog& catalog) {
    catalog.add({"tie-breakers",
                 "Tie Breakers Report",
                 {},
                 [](const ContestDocument&, const ReportArgs&, ReportText& report) {
                     writeTieBreakersReport(report);
                     return std::optional<std::string>{};
                 },
                 {}});
    for (const MenuKind& k : kMenuKinds) {
        // The enum value is captured by copy, so each stored lambda keeps its own kind after the
        // loop has moved on.
        const ReportKind kind = k.kind;
        catalog.add({std::string("high-individual-") + k.suffix,
                     std::string("High Individual ") + k.title,
                     {},
                     [kind](const ContestDocument& doc, const ReportArgs&, ReportText& report) {
                         // The limit and the percent setting are read from the document when the
                         // entry runs, not when it is added, so one catalog entry can serve
                         // documents with different settings.
                         writeHighIndividualReport(doc, kind, doc.settings.numToReport,
                                                   doc.settings.reportPercent, "",
                                                   everyClassIndex(doc), report);
                         return std::optional<std::string>{};
                     },
                     {}});
    }
    for (const MenuKind& k : kMenuKinds) {
        const ReportKind kind = k.kind;
        catalog.add({std::string("high-team-") + k.suffix,
                     std::string("High Team ") + k.title,
                     {},
                     [kind](const ContestDocument& doc, const ReportArgs&, ReportText& report) {
                         // The menu lists every team, whatever numToReport says.
                         writeHighTeamReport(doc, kind, teamCount(doc), false, "",
                                             everyClassIndex(doc), report);
                         return std::optional<std::string>{};
                     },
                     {}});
    }
    catalog.add({"total-summary",
                 "Total Summary Report",
                 {},
                 [](const ContestDocument& doc, const ReportArgs&, ReportText& report) {
                     writeTotalSummaryReport(doc, report);
                     return std::optional<std::string>{};
                 },
                 {}});
    // Unlike the entries above, this one brings its own options and samples. The functions are
    // passed by name, so runCustomReport must keep the signature that the lambdas above have.
    catalog.add({"custom", "Custom/Category Report", customReportOptions(), runCustomReport,
                 customSamples});
}

}  // namespace scoralis
