/*
 * Prints a wide table with one block per team and a closing block of averages and percentages per
 * class. buildGroups sorts the classes into categories and picks the subtotal columns, and
 * headingsText turns that into the heading that stands above each block. appendTeam writes the
 * member rows and the team line and, in the same walk, fills the Statistics that appendStatistics
 * reads, so the teams must be written first. Headings, rows and blanks are built by separate
 * helpers whose widths have to agree for each class and variant.
 */
#include "results/total_summary_report.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <iterator>
#include <limits>
#include <vector>

#include "results/report_kind.h"

namespace scoralis {

namespace {

const std::string kRule(150, '-');
// The 26 columns match the start of each row: 5 + 1 + 20 for a regular member, 5 + 1 + 16 + 4 for
// an alternate, and 3 + 23 for the team and statistics lines.
const std::string kLeadBlanks(26, ' ');
const std::string kLeadHyphens(26, '-');

// Says which part sums stand before the total in a subtotal or overall cell; the placing sum is
// shown in each of them.
enum class Variant { Full, Reasons, Questions, Plain };

// A part gets its own sum column from two classes upwards, since with one class the sum would
// repeat that class's cell. Two reasons classes and one questions class give Reasons.
Variant variantOf(int32_t reasonsClasses, int32_t questionsClasses) {
    if (reasonsClasses > 1)
        return questionsClasses > 1 ? Variant::Full : Variant::Reasons;
    return questionsClasses > 1 ? Variant::Questions : Variant::Plain;
}

struct CategoryGroup {
    std::string name;
    std::vector<size_t> classes;  // ascending class index
    Variant variant = Variant::Plain;
};

// The overall variant is chosen from the summed counts and can be wider than that of each
// category. Two categories with one reasons class each are Plain, while the overall cell counts
// two and becomes Reasons.
struct Groups {
    std::vector<CategoryGroup> categories;  // only those with classes
    Variant overall = Variant::Plain;
};

Groups buildGroups(const ContestDocument& doc) {
    Groups groups;
    // One slot per category lets the class loop index by category number. The used slots are moved
    // out afterwards, which keeps the category order of the document.
    std::vector<CategoryGroup> all(doc.categories.size());
    std::vector<int32_t> reasons(doc.categories.size(), 0), questions(doc.categories.size(), 0);
    for (size_t g = 0; g < doc.categories.size(); ++g)
        all[g].name = doc.categories[g];
    for (size_t c = 0; c < doc.classes.size(); ++c) {
        const ContestClass& cls = doc.classes[c];
        // A class of no existing category is shown nowhere.
        if (cls.category < 0 || static_cast<size_t>(cls.category) >= all.size())
            continue;
        const auto g = static_cast<size_t>(cls.category);
        all[g].classes.push_back(c);
        if (cls.hasReasons)
            ++reasons[g];
        if (cls.hasQuestions)
            ++questions[g];
    }
    int32_t reasonsTotal = 0, questionsTotal = 0;
    for (size_t g = 0; g < all.size(); ++g) {
        if (all[g].classes.empty())
            continue;
        all[g].variant = variantOf(reasons[g], questions[g]);
        reasonsTotal += reasons[g];
        questionsTotal += questions[g];
        groups.categories.push_back(std::move(all[g]));
    }
    groups.overall = variantOf(reasonsTotal, questionsTotal);
    return groups;
}

// The format attribute lets the compiler check the arguments against the format string, as it does
// for printf.
__attribute__((format(printf, 2, 3))) void add(std::string& line, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    vappendFormat(line, fmt, args);
    va_end(args);
}

// Placing, reasons and questions, summed or averaged.
struct Scores {
    int32_t p = 0, r = 0, q = 0;
    // The total takes in all three parts, including those for which a variant shows no column.
    int32_t total() const {
        int32_t t = p;
        addScore(t, r);
        addScore(t, q);
        return t;
    }
    void add(const Scores& s) {
        addScore(p, s.p);
        addScore(r, s.r);
        addScore(q, s.q);
    }
};

// Blanks as wide as the class's score cell, three columns for each part: 9 with reasons and
// questions, 6 with one of them, 3 with neither. They fill the category name line and the team
// line, where no class scores are printed.
const char* headingPad(const ContestClass& c) {
    if (c.hasReasons && c.hasQuestions)
        return "         ";
    if (c.hasReasons || c.hasQuestions)
        return "      ";
    return "   ";
}

void addClassLabel(std::string& line, const ContestClass& c, int32_t label) {
    if (c.hasReasons && c.hasQuestions)
        add(line, " %2d RS QS", label);
    else if (c.hasReasons)
        add(line, " %2d RS", label);
    else if (c.hasQuestions)
        add(line, " %2d QS", label);
    else
        add(line, " %2d", label);
}

const char* classLabelRule(const ContestClass& c) {
    if (c.hasReasons && c.hasQuestions)
        return " -- -- --";
    if (c.hasReasons || c.hasQuestions)
        return " -- --";
    return " --";
}

// A blank and the number right-aligned in `width`, as " %<width>d" prints it; the team rows
// are most of the report, so their cells skip the format string.
void addNumber(std::string& line, int32_t value, int width) {
    line += ' ';
    appendDecimal(line, value, width);
}

// Must print the same parts, in the same order, as addClassLabel and classLabelRule announce, or
// the cells to the right drift away from their headings.
void addScoreCell(std::string& line, const ContestClass& c, const Scores& s) {
    addNumber(line, s.p, 2);
    if (c.hasReasons)
        addNumber(line, s.r, 2);
    if (c.hasQuestions)
        addNumber(line, s.q, 2);
}

// The precision cuts long names so that the bar stays in its column. The widths are 19, 15 and 11
// including the bar, the same as the subtotal labels: for Full, 1 + 17 + 1 equals three parts of
// 4, a total of 6 and the bar.
void addCategoryName(std::string& line, Variant v, const std::string& name) {
    switch (v) {
        case Variant::Full:
            add(line, " %-17.17s|", name.c_str());
            break;
        case Variant::Reasons:
        case Variant::Questions:
            add(line, " %-13.13s|", name.c_str());
            break;
        case Variant::Plain:
            add(line, " %-9.9s|", name.c_str());
            break;
    }
}

const char* subtotalLabel(Variant v) {
    switch (v) {
        case Variant::Full:
            return "  TP  TR  TQ  Tot |";
        case Variant::Reasons:
            return "  TP  TR  Tot |";
        case Variant::Questions:
            return "  TP  TQ  Tot |";
        case Variant::Plain:
            // Plain leaves the switch for the return below it, so the function returns a string on
            // each path.
            break;
    }
    return "  TP  Tot |";
}

const char* subtotalLabelRule(Variant v) {
    switch (v) {
        case Variant::Full:
            return " --- --- --- -----|";
        case Variant::Reasons:
        case Variant::Questions:
            return " --- --- -----|";
        case Variant::Plain:
            break;
    }
    return " --- -----|";
}

// Fills the place of a subtotal and its bar in the percentage rows, which have no subtotals, so
// that the next category's cells stay under their headings.
const char* percentageBlank(Variant v) {
    switch (v) {
        case Variant::Full:
            return "                   ";
        case Variant::Reasons:
        case Variant::Questions:
            return "               ";
        case Variant::Plain:
            break;
    }
    return "           ";
}

// The parts the variant shows, `width` wide (3 in a category subtotal, 4 in the overall cell),
// then the total; the caller adds the ending ('|' after a subtotal, a line break after the
// member row's and team line's overall cell, none after the average row's).
void addTotalsCells(std::string& line, Variant v, const Scores& s, int width) {
    addNumber(line, s.p, width);
    // The hidden parts still count in the total. A Plain cell for placing 90 and reasons 45 shows
    // 90 and then 135.
    if (v == Variant::Full || v == Variant::Reasons)
        addNumber(line, s.r, width);
    if (v == Variant::Full || v == Variant::Questions)
        addNumber(line, s.q, width);
    addNumber(line, s.total(), 5);
}

// As wide as a member's subtotal, but ending in a blank where that one has its bar. The placing
// sum uses four columns without a forced blank, so a team sum of 1000 still fits, where
// addTotalsCells at width 3 would take five.
void addTeamSubtotalCell(std::string& line, Variant v, const Scores& s) {
    switch (v) {
        case Variant::Full:
            add(line, "%4d %3d %3d %5d ", s.p, s.r, s.q, s.total());
            break;
        case Variant::Reasons:
            add(line, "%4d %3d %5d ", s.p, s.r, s.total());
            break;
        case Variant::Questions:
            add(line, "%4d %3d %5d ", s.p, s.q, s.total());
            break;
        case Variant::Plain:
            add(line, "%4d %5d ", s.p, s.total());
            break;
    }
}

const char* overallLabel(Variant v) {
    switch (v) {
        case Variant::Full:
            return "  PLC  RSN  QUE Overall\n";
        case Variant::Reasons:
            return "  PLC  RSN  Overall\n";
        case Variant::Questions:
            return "  PLC  QUE  Overall\n";
        case Variant::Plain:
            break;
    }
    return "  PLC Overall\n";
}

// The hyphens follow the overall cell, whose parts are four wide and whose total is five: 5 + 5 +
// 5 + 6 = 21 columns for Full.
const char* overallLabelRule(Variant v) {
    switch (v) {
        case Variant::Full:
            return " ---- ---- ---- -----\n";
        case Variant::Reasons:
        case Variant::Questions:
            return " ---- ---- -----\n";
        case Variant::Plain:
            break;
    }
    return " ---- -----\n";
}

Scores scoresOf(const ScoreEntry& e) {
    return {e.placingScore, e.reasonsScore, e.questionsScore};
}

// A member's entries, found once per row rather than once per cell; missing reads as nothing.
class MemberScores {
  public:
    // Keeps a pointer and an iterator into the document's scores, so the document must outlive
    // this object and its scores must not change meanwhile. For an unknown number entries_ stays
    // null, and of() then returns before it touches the unset iterator.
    MemberScores(const ContestDocument& doc, int32_t number) {
        const auto it = doc.scores.find(number);
        if (it != doc.scores.end()) {
            entries_ = &it->second;
            next_ = entries_->begin();
        }
    }
    Scores of(size_t classIndex) const {
        if (!entries_)
            return {};
        const auto index = static_cast<int32_t>(classIndex);
        // Rows ask for the classes mostly in order: the entry after the last one found is
        // usually the one.
        if (next_ != entries_->end() && next_->first == index)
            return scoresOf((next_++)->second);
        // Reached when the class has no entry or is asked for out of order, as happens when
        // categories mix class indexes. After a miss the cursor rests on the next higher entry.
        // With entries 0 and 3, asking for 0, 1 and 3 searches once, for 1, and then finds 3
        // directly.
        const auto it = entries_->lower_bound(index);
        if (it == entries_->end() || it->first != index) {
            next_ = it;
            return {};
        }
        next_ = std::next(it);
        return scoresOf(it->second);
    }

  private:
    const ScoreMap* entries_ = nullptr;
    // Mutable because of() is const yet moves the cursor, so one object should not be used from
    // several threads at once.
    mutable ScoreMap::const_iterator next_;  // after the entry last found
};

std::string headingsText(const ContestDocument& doc, const Groups& groups) {
    // The three lines grow side by side, and each step must add the same width to all of them.
    std::string names = "\n" + kLeadBlanks;
    std::string labels = kLeadBlanks;
    std::string rules = kLeadHyphens;
    for (const CategoryGroup& g : groups.categories) {
        for (size_t c : g.classes) {
            const ContestClass& cls = doc.classes[c];
            names += headingPad(cls);
            // Classes are numbered from 1 in print, so index 0 appears as 1.
            addClassLabel(labels, cls, static_cast<int32_t>(c) + 1);
            rules += classLabelRule(cls);
        }
        addCategoryName(names, g.variant, g.name);
        labels += subtotalLabel(g.variant);
        rules += subtotalLabelRule(g.variant);
    }
    // The overall label and its rule bring their own line breaks, which is why the joined text
    // below adds none after them.
    labels += overallLabel(groups.overall);
    rules += overallLabelRule(groups.overall);
    return "\n" + kLeadBlanks + names + "\n" + labels + rules;
}

struct ClassStatistics {
    Scores sum;
    Scores fifties, fortyFives, forties;
};

// The counters are cumulative, matching "45 and above" and "40 and above". A 50 raises all three,
// a 47 the last two, a 42 only the last, and a 39 none.
void countHigh(int32_t score, int32_t& fifties, int32_t& fortyFives, int32_t& forties) {
    if (score == 50) {
        ++fifties;
        ++fortyFives;
        ++forties;
    } else if (score >= 45) {
        ++fortyFives;
        ++forties;
    } else if (score >= 40) {
        ++forties;
    }
}

// What the statistics rows count, gathered while the team rows walk the same members.
struct Statistics {
    std::vector<ClassStatistics> classes;
    // One divisor serves all classes, so a member without an entry for a class lowers its average
    // as a zero would.
    int32_t counted = 0;  // named team members
};

void appendTeam(const ContestDocument& doc, const Groups& groups, const std::string& headings,
                const Team& team, Statistics& statistics, ReportText& report) {
    report.append(headings);
    std::vector<Scores> teamCategories(groups.categories.size());
    Scores teamOverall;
    std::string row;
    for (size_t k = 0; k < team.members.size(); ++k) {
        const int32_t number = team.members[k];
        const std::string& name = contestantName(doc, number);
        // A slot without a name gets no row and is left out of the team sums and of the
        // statistics.
        if (name.empty())
            continue;
        ++statistics.counted;
        row.clear();
        // The slot position decides, not the number of rows printed: with numPerTeam 4, slot 4 is
        // an alternate even if an earlier slot was skipped. The wider signed type keeps a negative
        // setting from being compared as a large unsigned number.
        if (static_cast<int64_t>(k) >= doc.settings.numPerTeam)
            add(row, "%5d %-16.16s alt", number, name.c_str());
        else
            add(row, "%5d %-20.20s", number, name.c_str());
        const MemberScores member(doc, number);
        Scores overall;
        for (size_t g = 0; g < groups.categories.size(); ++g) {
            const CategoryGroup& group = groups.categories[g];
            Scores category;
            for (size_t c : group.classes) {
                // The lookup is done once per cell and its result serves the row, the category sum
                // and the statistics, so the three cannot disagree.
                const Scores s = member.of(c);
                addScoreCell(row, doc.classes[c], s);
                category.add(s);
                ClassStatistics& st = statistics.classes[c];
                st.sum.add(s);
                countHigh(s.p, st.fifties.p, st.fortyFives.p, st.forties.p);
                countHigh(s.r, st.fifties.r, st.fortyFives.r, st.forties.r);
                countHigh(s.q, st.fifties.q, st.fortyFives.q, st.forties.q);
            }
            addTotalsCells(row, group.variant, category, 3);
            row += '|';
            overall.add(category);
            teamCategories[g].add(category);
        }
        addTotalsCells(row, groups.overall, overall, 4);
        row += '\n';
        report.append(row);
        // Alternates are added like regular members, here and in the statistics. The team line
        // therefore sums the rows printed above it and can differ from the ranking, which takes
        // only the counting members.
        teamOverall.add(overall);
    }
    report.append(kRule + "\n");

    row.clear();
    add(row, "   %-23.23s", team.name.c_str());
    for (size_t g = 0; g < groups.categories.size(); ++g) {
        const CategoryGroup& group = groups.categories[g];
        // The class columns stay blank on this line, and only the category sums and the overall
        // cell are filled.
        for (size_t c : group.classes)
            row += headingPad(doc.classes[c]);
        addTeamSubtotalCell(row, group.variant, teamCategories[g]);
    }
    addTotalsCells(row, groups.overall, teamOverall, 4);
    row += '\n';
    report.append(row);
    report.append("\n");
}

// With nobody counted there is nothing to average: every statistic shows 0.
int32_t average(int32_t sum, int32_t n) {
    return n > 0 ? displayRound(static_cast<double>(sum) / n) : 0;
}

// The counter is converted before the division, which would otherwise drop the fraction. For 3 of
// 8 members, 37.5 is shown as 38; for 8 of 8, displayRound caps 100 at 99.
int32_t percentage(int32_t counter, int32_t n) {
    return n > 0 ? displayRound(static_cast<double>(counter) / n * 100.0) : 0;
}

// Only the classes of the groups are shown, so only theirs are counted.
void appendStatistics(const ContestDocument& doc, const Groups& groups, const std::string& headings,
                      const Statistics& statistics, ReportText& report) {
    const std::vector<ClassStatistics>& stats = statistics.classes;
    const int32_t n = statistics.counted;
    report.append("\n\n" + kRule);
    report.append(headings);

    std::string averages, fifties, fortyFives, forties;
    // The percentage rows begin with a line break and another is added when the rows are joined,
    // which leaves an empty line between them.
    add(averages, "   %-23.23s", "Average Score");
    add(fifties, "\n   %-23.23s", "Percent 50s");
    add(fortyFives, "\n   %-23.23s", "Percent 45 and above");
    add(forties, "\n   %-23.23s", "Percent 40 and above");
    auto percentages = [n](const Scores& counters) {
        return Scores{percentage(counters.p, n), percentage(counters.r, n),
                      percentage(counters.q, n)};
    };
    Scores overall;
    for (const CategoryGroup& group : groups.categories) {
        Scores category;
        for (size_t c : group.classes) {
            const ContestClass& cls = doc.classes[c];
            const ClassStatistics& st = stats[c];
            const Scores avg{average(st.sum.p, n), average(st.sum.r, n), average(st.sum.q, n)};
            addScoreCell(averages, cls, avg);
            addScoreCell(fifties, cls, percentages(st.fifties));
            addScoreCell(fortyFives, cls, percentages(st.fortyFives));
            addScoreCell(forties, cls, percentages(st.forties));
            // Subtotals add the rounded averages, so the printed row adds up. Class averages of
            // 40.5 and 42.5 appear as 41 and 43 and give 84, although the unrounded sum is 83.
            category.add(avg);
        }
        addTotalsCells(averages, group.variant, category, 3);
        averages += '|';
        fifties += percentageBlank(group.variant);
        fortyFives += percentageBlank(group.variant);
        forties += percentageBlank(group.variant);
        overall.add(category);
    }
    // Only the averages get an overall cell; the percentage rows end after the last category.
    addTotalsCells(averages, groups.overall, overall, 4);

    report.append(averages + "\n" + fifties + "\n" + fortyFives + "\n" + forties + "\n" + kRule +
                  "\n");
}

}  // namespace

// Rounds by the first decimal digit alone: 37.49 has a 4 there and gives 37, while 37.5 gives 38.
// For -2.7 the remainder is -7, so nothing is added and the result is -2. NaN has to leave first,
// because it would pass the range tests below and reach a cast that is undefined for it.
int32_t displayRound(double x) {
    if (std::isnan(x))
        return 0;
    // fmod keeps the sign as the truncating remainder does, so a negative value is never raised.
    if (std::fmod(std::trunc(x * 10), 10) >= 5)
        x += 1;
    // The cap follows the rounding step so that it also catches values lifted over the edge: 99.5
    // becomes 100.5 and then 99. Averages and percentages thus fit the two-digit score cells.
    if (x >= 100)
        x = 99;
    // Converting a double outside the integer range is undefined, so very low values are clamped
    // before the cast.
    if (x <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(std::trunc(x));
}

// Appends to whatever the report already holds and builds the groups anew, so it does not depend
// on writeTotalSummaryReport having run.
void writeSummaryHeadings(const ContestDocument& doc, ReportText& report) {
    report.append(headingsText(doc, buildGroups(doc)));
}

void writeTotalSummaryReport(const ContestDocument& doc, ReportText& report) {
    const Groups groups = buildGroups(doc);
    // The same four heading lines stand before every team: build them once.
    const std::string headings = headingsText(doc, groups);
    report.replace("Total Summary Report\n\n\n");
    // Every row is about as wide as the longest heading line: room for the whole report at once.
    size_t widest = 0;
    // Measures each heading line with its line break. The min turns a failed search into the end
    // of the text, so a last line without a break would be measured too and the loop would still
    // end.
    for (size_t at = 0, next = 0; at < headings.size(); at = next + 1) {
        next = std::min(headings.find('\n', at), headings.size());
        widest = std::max(widest, next - at + 1);
    }
    // A negative setting counts as 0, because the cast would turn it into an enormous reservation.
    const auto slots = static_cast<size_t>(std::max(doc.settings.totalNumPerTeam, 0));
    // An estimate that saves regrowing the text: one block per team and one more for the
    // statistics, each with the headings, a row per slot and eight further lines. The rows do not
    // rely on it being exact.
    report.reserve(report.text().size() +
                   (doc.teams.size() + 1) * (headings.size() + (slots + 8) * widest));
    Statistics statistics;
    // appendTeam indexes this vector by class number without a check, so it needs its full size
    // before the first team is written.
    statistics.classes.resize(doc.classes.size());
    for (const auto& [name, team] : doc.teams)
        appendTeam(doc, groups, headings, team, statistics, report);
    appendStatistics(doc, groups, headings, statistics, report);
}

}  // namespace scoralis
