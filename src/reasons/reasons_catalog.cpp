// The reasons reports as the batch tool names them.
#include <string>

#include "reasons/reasons_classes.h"
#include "reasons/reasons_order_report.h"
#include "reasons/reasons_score_sheet.h"
#include "reports/report_catalog.h"

namespace scoralis {

namespace {

ReportEntry orderReport(std::string name, std::string title, bool withRooms) {
    ReportEntry entry;
    entry.name = std::move(name);
    entry.title = std::move(title);
    // withRooms is captured by value because the entry is run long after this call has returned.
    entry.run = [withRooms](const ContestDocument& doc, const ReportArgs&,
                            ReportText& report) -> std::optional<std::string> {
        writeReasonsOrderReport(doc, withRooms, report);
        return std::nullopt;
    };
    return entry;
}

// "--class N" names a reasons class by its class number, as the class dialog lists them.
std::optional<std::string> runSheet(const ContestDocument& doc, const ReportArgs& args,
                                    bool verification, ReportText& report) {
    const std::string* text = args.value("--class");
    if (!text)
        return "--class N is required";
    // The tests below run left to right and depend on it: the number must exist before it is
    // compared, and must be in range before it indexes the classes. Zero, negative and too large
    // numbers therefore never reach doc.classes.
    const auto number = parseWholeNumber(*text);
    const bool valid = number && *number >= 1 &&
                       *number <= static_cast<long long>(doc.classes.size()) &&
                       doc.classes[static_cast<size_t>(*number - 1)].hasReasons;
    if (!valid) {
        std::string numbers;
        // The refusal lists the numbers that would be accepted. If only the classes at indices 1
        // and 3 have reasons, "--class 3" is answered with "(2, 4)".
        for (const int32_t index : reasonsClassIndices(doc))
            numbers += (numbers.empty() ? "" : ", ") + std::to_string(index + 1);
        return "--class must be the class number of a reasons class" +
               (numbers.empty() ? std::string(" (the contest has none)") : " (" + numbers + ")");
    }
    // Class numbers start at 1 and indices at 0, so class 4 is written from index 3.
    writeReasonsScoreSheet(doc, static_cast<int32_t>(*number - 1), verification, report);
    return std::nullopt;
}

ReportEntry sheetReport(std::string name, std::string title, bool verification) {
    ReportEntry entry;
    entry.name = std::move(name);
    entry.title = std::move(title);
    entry.options = {{"--class", true, "N"}};
    entry.run = [verification](const ContestDocument& doc, const ReportArgs& args,
                               ReportText& report) {
        return runSheet(doc, args, verification, report);
    };
    // One set of arguments is made per reasons class, using the same 1-based number that runSheet
    // accepts; a contest without reasons classes gives an empty list.
    entry.sampleArgs = [](const ContestDocument& doc) {
        std::vector<ReportArgs> all;
        for (const int32_t index : reasonsClassIndices(doc)) {
            ReportArgs args;
            args.values["--class"] = std::to_string(index + 1);
            all.push_back(std::move(args));
        }
        return all;
    };
    return entry;
}

}  // namespace

// The reports come in two pairs. Each pair shares a writer and differs only in the flag its entry
// captures.
void addReasonsReports(ReportCatalog& catalog) {
    catalog.add(orderReport("reasons-order", "Reasons Order", false));
    catalog.add(orderReport("reasons-rooms", "Contestant Reasons Report", true));
    catalog.add(sheetReport("reasons-score-sheet", "Reasons Score Sheets", false));
    catalog.add(sheetReport("verify-reasons-scores", "Verify Reasons Scores", true));
}

}  // namespace scoralis
