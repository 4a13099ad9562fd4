/*
 * Prints which group has each class in each round, and a grid of contestant numbers that can also
 * carry the placing letters of one round. Both reports start from buildRoundTable, which gives the
 * counts and the lookups between group, class and round. Rows of many cells are collected in a
 * string and appended in one go. Heading and cell widths have to agree, as nothing else lines the
 * columns up.
 */
#include "reports/groups_and_rounds.h"

#include <algorithm>
#include <string>

#include "reports/classes_report.h"

namespace scoralis {

namespace {

const std::string kRule50(50, '-');

// The round columns repeated once per round: "-----" for the rules and separators.
std::string perRound(int32_t rounds, const char* piece) {
    std::string out;
    for (int32_t r = 0; r < rounds; ++r)
        out += piece;
    return out;
}

// printf's "%<width>d" for the many cells of the number grids, without a format call per cell.
void appendNumber(std::string& out, int64_t value, size_t width) {
    // An int64_t has at most 19 digits plus a sign, so 24 is enough.
    char digits[24];
    size_t n = 0;
    const bool negative = value < 0;
    // Negating as unsigned is defined even for the lowest int64_t, whose positive value does not
    // fit the signed type.
    uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    // Digits come out lowest first and are copied in reverse below; do-while makes 0 print one
    // digit.
    do {
        digits[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative)
        digits[n++] = '-';
    if (n < width)
        out.append(width - n, ' ');
    while (n > 0)
        out += digits[--n];
}

}  // namespace

void writeRoundAssignmentsReport(const ContestDocument& doc, ReportText& report) {
    const RoundTable table = buildRoundTable(doc);
    const int32_t rounds = table.classCount;
    report.replace("Round Assignments Report\n\n");
    report.appendf("  %5.5s %-50.50s   Round\n", "Class", " ");

    report.appendf("  %5.5s %-50.50s ", " No. ", "     Description");
    for (int32_t r = 1; r <= rounds; ++r)
        report.appendf(" | %2d", r);
    report.append(" |\n");

    // Five characters per round, the same as a round number in the heading and a letter cell in
    // the rows.
    const std::string columns = perRound(rounds, "-----");
    report.appendf("  %5.5s %-50.50s  ", "-----", kRule50.c_str());
    report.append(columns);
    report.append("|\n");

    std::string cells;
    for (int32_t c = 0; c < table.classCount; ++c) {
        cells.clear();
        for (int32_t r = 0; r < rounds; ++r) {
            cells += "|  ";
            cells += table.letterAt(c, r);
            cells += ' ';
        }
        const ContestClass& cls = doc.classes[static_cast<size_t>(c)];
        const int n = c + 1;
        report.appendf("  %3d   %-38.38s %s  %s|\n", n, cls.name.c_str(), classTag(cls),
                       cells.c_str());
        if (n % 3 == 0) {
            report.appendf("  %5.5s %-50.50s  ", " ", " ");
            report.append(columns);
            report.append("|\n");
        }
    }
}

void writeGroupAssignmentsReport(const ContestDocument& doc, int32_t round, ReportText& report) {
    const RoundTable table = buildRoundTable(doc);
    const int32_t groups = table.groupCount;
    const bool verify = round >= 0;

    if (verify) {
        report.replacef("Round %d Verification Report\n\n", round + 1);
        for (int32_t g = 0; g < groups; ++g)
            report.appendf("    %c    |", 'A' + g);
        report.append("\n");
        for (int32_t g = 0; g < groups; ++g)
            report.append("---------|");
        report.append("\n");
    } else {
        report.replacef("%30.30s\n\n\t", "Group Assignments");
        for (int32_t g = 0; g < groups; ++g)
            report.appendf("   %-3c  ", 'A' + g);
        report.append("\n\t");
        for (int32_t g = 0; g < groups; ++g)
            report.appendf("%7.7s ", "-------");
        report.append("\n\t");
    }

    // The class each group judges in the chosen round, looked up once rather than per number.
    int32_t judged[26];
    for (int32_t g = 0; g < 26; ++g)
        judged[g] = verify ? table.classOf(g, round) : -1;

    // Every number from startNum to the highest contestant keeps its place in the grid. Without
    // contestants there is nothing to place (and a low startNum must not make a long walk).
    std::string grid;
    const auto& contestants = doc.contestants;
    if (!contestants.empty()) {
        const int64_t last = contestants.rbegin()->first;
        // The walk moves k and next together, so no number needs its own map search. With startNum
        // 101 and contestants 101 and 103, k = 102 finds next at 103 and prints a dash cell.
        auto next = contestants.lower_bound(doc.settings.startNum);
        int64_t cellsOnLine = 0;
        for (int64_t k = doc.settings.startNum; k <= last; ++k) {
            const Contestant* person = nullptr;
            if (next != contestants.end() && next->first == k) {
                if (!next->second.name.empty())
                    person = &next->second;
                // An unnamed contestant has to be stepped over too; if next stayed on it, no later
                // number would match.
                ++next;
            }
            if (!verify) {
                if (person) {
                    appendNumber(grid, k, 5);
                    grid += "   ";
                } else {
                    grid += "  ---   ";
                }
            } else if (person) {
                // A group letter outside A to Z must not index judged; it gives -1, and any
                // negative class prints a blank in place of the placing letter.
                const int32_t g = person->group - 'A';
                const int32_t cls = (g >= 0 && g < 26) ? judged[g] : -1;
                grid += "  ";
                appendNumber(grid, k, 4);
                grid += '-';
                grid += cls >= 0 ? scoreOf(doc, person->number, cls).placingLetter : ' ';
                grid += " |";
            } else {
                grid += "   --- - |";
            }
            // A number's column follows from its distance to startNum: with 4 groups, startNum
            // falls under A and so does startNum + 4. With no groups the line is never broken.
            if (groups > 0 && ++cellsOnLine == groups) {
                grid += verify ? "\n" : "\n\t";
                cellsOnLine = 0;
            }
        }
    }
    report.append(grid);
    report.append("\n");
}

}  // namespace scoralis
