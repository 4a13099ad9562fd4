/*
 * Writes the class table in two forms, one with categories and one with official placings and
 * cuts, both numbered from 1. writeClassesReport picks the form, and each writer starts with
 * report.replace, so earlier text is dropped. classTag is also used by the round assignments
 * report, whose rows are built on the same description width.
 */
#include "reports/classes_report.h"

#include <string>

namespace scoralis {

namespace {

// Fifty is also the width of a row's description: a name of 38, a blank and the 11-character
// classTag.
const std::string kRule50(50, '-');

// A class read from a file always names a category; one edited in memory may not.
const char* categoryName(const ContestDocument& doc, int32_t category) {
    if (category < 0 || static_cast<size_t>(category) >= doc.categories.size())
        return "";
    return doc.categories[static_cast<size_t>(category)].c_str();
}

void writeClassList(const ContestDocument& doc, ReportText& report) {
    report.replace("     Classes Report\n\n\n");
    report.appendf("     %5.5s\n", "Class");
    report.appendf("     %5.5s %-50.50s %-15.15s\n", " No. ", "     Description", "   Category");
    report.appendf("     %5.5s %-50.50s %15.15s\n", "-----", kRule50.c_str(), "---------------");
    int n = 0;
    for (const ContestClass& cls : doc.classes) {
        report.appendf("     %3d   %-38.38s %s   %-15s\n", ++n, cls.name.c_str(), classTag(cls),
                       categoryName(doc, cls.category));
    }
}

void writeOfficialPlacings(const ContestDocument& doc, ReportText& report) {
    report.replace("     Official Placings Report\n\n\n");
    report.appendf("     %5.5s %50.50s %-8.8s %6.6s\n", "Class", " ", "Official", " ");
    report.appendf("     %5.5s %-50.50s %-8.8s %6.6s\n", " No. ", "     Description", "Placing",
                   " Cuts ");
    report.appendf("     %5.5s %-50.50s %8.8s %6.6s\n", "-----", kRule50.c_str(), "--------",
                   "------");
    int n = 0;
    for (const ContestClass& cls : doc.classes) {
        const auto items = itemOrder(cls.officialPlacing);
        // Item numbers and cuts are printed without separators: cuts of 2, 5 and 3 come out as
        // 253.
        report.appendf("     %3d   %-38.38s %s  %d%d%d%d-%c    %d%d%d\n", ++n, cls.name.c_str(),
                       classTag(cls), items[0], items[1], items[2], items[3], cls.officialPlacing,
                       cls.cuts.cut1, cls.cuts.cut2, cls.cuts.cut3);
    }
}

}  // namespace

// Each result is padded to eleven characters, the blank one too, since callers print it with a
// bare %s and the columns after it would move otherwise.
const char* classTag(const ContestClass& cls) {
    if (cls.hasReasons)
        return cls.hasQuestions ? " (Rsn/Qst) " : " (Reasons) ";
    return cls.hasQuestions ? "(Questions)" : "           ";
}

void writeClassesReport(const ContestDocument& doc, bool officialPlacings, ReportText& report) {
    if (officialPlacings)
        writeOfficialPlacings(doc, report);
    else
        writeClassList(doc, report);
}

}  // namespace scoralis
