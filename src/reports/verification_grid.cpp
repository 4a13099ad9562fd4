/*
 * Supplies the column lists, text pieces and score lookup that the verification reports are put
 * together from. Column lists hold 0-based class indexes in ascending order, and headings add 1
 * when printing. That order suits ContestantScores, which keeps a cursor into one contestant's
 * score map and mostly steps forward instead of searching.
 */
#include "reports/verification_grid.h"

#include <iterator>

namespace scoralis {

namespace {

template <typename Keep>
std::vector<int32_t> columnsWhere(const ContestDocument& doc, Keep keep) {
    std::vector<int32_t> columns;
    for (size_t c = 0; c < doc.classes.size(); ++c)
        if (keep(doc.classes[c]))
            columns.push_back(static_cast<int32_t>(c));
    return columns;
}

// at() returns a reference to this for a missing entry, so it has to outlive the call.
const ScoreEntry kNoEntry{};

}  // namespace

std::vector<int32_t> allClassColumns(const ContestDocument& doc) {
    return columnsWhere(doc, [](const ContestClass&) { return true; });
}

std::vector<int32_t> reasonsClassColumns(const ContestDocument& doc) {
    return columnsWhere(doc, [](const ContestClass& cls) { return cls.hasReasons; });
}

std::vector<int32_t> questionsClassColumns(const ContestDocument& doc) {
    return columnsWhere(doc, [](const ContestClass& cls) { return cls.hasQuestions; });
}

// The test also keeps a negative length from turning into a huge size_t; zero or less gives just
// the line feed.
void appendRule(ReportText& report, int64_t length) {
    if (length > 0)
        report.append(std::string(static_cast<size_t>(length), '-'));
    report.append("\n");
}

void appendColumnHeading(ReportText& report, int indent, const std::vector<int32_t>& columns) {
    report.appendf("%*.*s", indent, indent, "");
    for (int32_t c : columns)
        report.appendf(" | %2d ", c + 1);
    report.append("\n");
}

std::string itemDigits(char letter) {
    const auto items = itemOrder(letter);
    std::string digits;
    for (int item : items)
        digits += static_cast<char>('0' + item);
    return digits;
}

// Keeps a pointer and an iterator into doc.scores, so the document must outlive this object and
// keep these scores in place. For a number without scores the pointer stays null, and at() then
// returns before touching next_.
ContestantScores::ContestantScores(const ContestDocument& doc, int32_t number) {
    const auto it = doc.scores.find(number);
    if (it != doc.scores.end()) {
        scores_ = &it->second;
        next_ = scores_->begin();
    }
}

// Calls may come in any order; the cursor only saves searches. With entries for 0, 1 and 4,
// classes 0 and 1 come straight from the cursor, 2 searches and leaves it on 4, and 4 is then a
// direct hit.
const ScoreEntry& ContestantScores::at(int32_t classIndex) const {
    if (!scores_)
        return kNoEntry;
    // The grids ask for the classes in order: the entry after the last one found is usually it.
    if (next_ != scores_->end() && next_->first == classIndex)
        return (next_++)->second;
    const auto it = scores_->lower_bound(classIndex);
    if (it == scores_->end() || it->first != classIndex) {
        next_ = it;
        return kNoEntry;
    }
    next_ = std::next(it);
    return it->second;
}

void appendMemberIdentification(ReportText& report, const ContestDocument& doc,
                                const Contestant& member, size_t slot) {
    // 5 + 1 + 16 + 4 equals 5 + 1 + 20, so the cells after both forms line up while the number
    // fits five characters.
    if (static_cast<int64_t>(slot) >= doc.settings.numPerTeam)
        report.appendf("%5d %-16.16s alt", member.number, member.name.c_str());
    else
        report.appendf("%5d %-20.20s", member.number, member.name.c_str());
}

}  // namespace scoralis
