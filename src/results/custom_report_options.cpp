/*
 * Turns command-line options into the arguments of a High Individual or High Team report. The
 * options are checked in turn, and the first bad one returns its message before the report is
 * touched. Category and class options mark the same flags, one per class, which are gathered into
 * a list of class indexes at the end. The dialog reads its count box through readCountText too, so
 * both ways in treat the text alike.
 */
#include "results/custom_report_options.h"

#include <limits>

#include "results/high_individual_report.h"
#include "results/high_team_report.h"
#include "results/report_kind.h"

namespace scoralis {

namespace {

// What the dialog passes on: at most this many classes and this much title.
constexpr size_t kMaxChosenClasses = 50;
constexpr size_t kMaxTitleLength = 498;

std::optional<ReportKind> kindNamed(const std::string& name) {
    if (name == "overall")
        return ReportKind::Overall;
    if (name == "placings")
        return ReportKind::Placings;
    if (name == "reasons")
        return ReportKind::Reasons;
    if (name == "questions")
        return ReportKind::Questions;
    return std::nullopt;
}

// "1,4,7" marks classes 0, 3 and 6; false on anything that is not a class number.
bool markClasses(const std::string& list, std::vector<char>& selected) {
    size_t start = 0;
    while (true) {
        // On the last item find gives npos, which as a length makes substr take the rest of the
        // text. For "1,4,7" the items start at 0, 2 and 4.
        const size_t comma = list.find(',', start);
        const std::string item =
            list.substr(start, comma == std::string::npos ? comma : comma - start);
        const std::optional<long long> number = parseWholeNumber(item);
        // The test for less than 1 comes first, so the cast to unsigned does not meet a negative
        // number. Flags set by earlier items stay set on failure, and the caller then gives up the
        // run.
        if (!number || *number < 1 || static_cast<unsigned long long>(*number) > selected.size())
            return false;
        selected[static_cast<size_t>(*number - 1)] = 1;
        if (comma == std::string::npos)
            return true;
        start = comma + 1;
    }
}

}  // namespace

std::vector<ReportOption> customReportOptions() {
    return {
        {"--kind", true, "overall|placings|reasons|questions"},
        {"--category", true, "NAME"},
        {"--classes", true, "1,4,7"},
        {"--title", true, "TEXT"},
        {"--count", true, "TEXT"},
        {"--percent", false, ""},
        {"--no-percent", false, ""},
        {"--team", false, ""},
    };
}

// Supplies "none" without changing the document, whereas opening the dialog adds it there. It has
// index 0, so classes with category 0 belong to it.
std::vector<Category> customReportCategories(const ContestDocument& doc) {
    return doc.categories.empty() ? std::vector<Category>{"none"} : doc.categories;
}

ChosenClasses categoryClasses(const ContestDocument& doc, size_t categoryIndex) {
    ChosenClasses chosen;
    for (size_t c = 0; c < doc.classes.size() && chosen.size() < kMaxChosenClasses; ++c)
        if (doc.classes[c].category == static_cast<int32_t>(categoryIndex))
            chosen.push_back(static_cast<int32_t>(c));
    return chosen;
}

int32_t readCountText(const std::string& text) {
    uint64_t n = 0;
    // Empty text skips the loop and gives 0. One character that is not a digit makes the whole
    // text 0: "12a" is 0, not 12.
    for (char c : text) {
        if (c < '0' || c > '9')
            return 0;
        n = n * 10 + static_cast<uint64_t>(c - '0');
        // Checked after each digit, so the next multiplication cannot overflow 64 bits.
        // "4294967296" gives 0, while "4294967295" passes and comes out as -1.
        if (n > std::numeric_limits<uint32_t>::max())
            return 0;
    }
    // The box holds an unsigned number; the report takes it as a signed 32-bit count.
    return static_cast<int32_t>(static_cast<uint32_t>(n));
}

std::optional<std::string> runCustomReport(const ContestDocument& doc, const ReportArgs& args,
                                           ReportText& report) {
    ReportKind kind = ReportKind::Overall;
    if (const std::string* name = args.value("--kind")) {
        const std::optional<ReportKind> known = kindNamed(*name);
        if (!known)
            return "unknown kind \"" + *name + "\"";
        kind = *known;
    }
    if (args.has("--percent") && args.has("--no-percent"))
        return "--percent and --no-percent exclude each other";

    std::string title;
    std::vector<char> selected(doc.classes.size(), 0);
    if (const std::string* name = args.value("--category")) {
        const std::vector<Category> categories = customReportCategories(doc);
        size_t index = 0;
        while (index < categories.size() && categories[index] != *name)
            ++index;
        if (index == categories.size())
            return "no category \"" + *name + "\"";
        title = *name;
        for (size_t c = 0; c < doc.classes.size(); ++c)
            if (doc.classes[c].category == static_cast<int32_t>(index))
                selected[c] = 1;
    }
    // Adds to the category's classes rather than replacing them: a category holding classes 1 and
    // 2 with "--classes 2,5" reports on 1, 2 and 5.
    if (const std::string* list = args.value("--classes"))
        if (!markClasses(*list, selected))
            return "--classes takes class numbers from 1 to " + std::to_string(doc.classes.size());
    if (const std::string* text = args.value("--title"))
        title = *text;
    if (title.size() > kMaxTitleLength)
        title.resize(kMaxTitleLength);

    const std::string* countText = args.value("--count");
    // The stored setting is used only when the option is absent; text that is not a number counts
    // as 0.
    const int32_t count = countText ? readCountText(*countText) : doc.settings.numToReport;
    const bool percent = args.has("--percent")      ? true
                         : args.has("--no-percent") ? false
                                                    : doc.settings.reportPercent;

    std::vector<int32_t> chosen;
    // Walking the flags gives each class once and in ascending order, as the report writers
    // require, however the numbers were typed.
    for (size_t c = 0; c < selected.size() && chosen.size() < kMaxChosenClasses; ++c)
        if (selected[c])
            chosen.push_back(static_cast<int32_t>(c));

    if (args.has("--team"))
        writeHighTeamReport(doc, kind, count, percent, title, chosen, report);
    else
        writeHighIndividualReport(doc, kind, count, percent, title, chosen, report);
    return std::nullopt;
}

}  // namespace scoralis
