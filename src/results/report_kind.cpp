/*
 * Holds the rules the individual and team reports share: the printed name of a kind, the tie rule,
 * the chosen classes as flags and the number of places a percentage stands for.
 */
#include "results/report_kind.h"

#include <cmath>
#include <limits>

#include "model/contest_document.h"

namespace scoralis {

const char* reportKindName(ReportKind kind) {
    switch (kind) {
        case ReportKind::Overall:
            return "Overall";
        case ReportKind::Placings:
            return "Placings";
        case ReportKind::Reasons:
            return "Reasons";
        case ReportKind::Questions:
            return "Questions";
    }
    return "Overall";
}

ChosenClasses everyClassIndex(const ContestDocument& doc) {
    ChosenClasses classes(doc.classes.size());
    for (size_t c = 0; c < classes.size(); ++c)
        classes[c] = static_cast<int32_t>(c);
    return classes;
}

// Only the counts are compared, so the chosen indexes should be distinct. For Overall and
// Placings, 50 chosen out of 60 classes gives the category rule, and a contest with no classes
// gives the overall rule, since 0 >= 0.
TieRule tieRuleFor(ReportKind kind, size_t chosenCount, size_t classCount) {
    if (kind == ReportKind::Reasons || kind == ReportKind::Questions)
        return TieRule::ReasonsTieRule;
    return chosenCount >= classCount ? TieRule::OverallTieRule : TieRule::CategoryTieRule;
}

// Indexes outside the class list are ignored, and a repeated one counts once.
std::vector<char> chosenClassFlags(const ChosenClasses& chosenClasses, size_t classCount) {
    std::vector<char> chosen(classCount, 0);
    for (int32_t c : chosenClasses)
        if (c >= 0 && static_cast<size_t>(c) < classCount)
            chosen[static_cast<size_t>(c)] = 1;
    return chosen;
}

// The fraction is dropped: 25 % of 10 is 2, and 58 % of 50 comes out as 28, because 0.58 times 50
// falls just under 29.
int32_t percentCount(int32_t count, int64_t total) {
    // Divide first: count * total / 100.0 rounds differently for some values (58 % of 50).
    const double value = std::trunc(count / 100.0 * static_cast<double>(total));
    // A huge count from a file or a typed box must not overflow the conversion.
    if (value >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (value <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

}  // namespace scoralis
