#include "model/report_text.h"

#include <gtest/gtest.h>

namespace scoralis {
namespace {

TEST(ReportText, StartsWithWelcome) {
    ReportText report;
    EXPECT_EQ(report.text(), "Welcome to Scoralis!\n");
    EXPECT_TRUE(report.isWelcome());
    report.replace("");
    EXPECT_FALSE(report.isWelcome());  // even an empty report is a report
    report.setWelcome();
    EXPECT_TRUE(report.isWelcome());
}

TEST(ReportText, MarkersAreExact) {
    EXPECT_EQ(std::string(kPageBreakMarker), std::string(15, ' ') + "------- Page Break -------");
    EXPECT_EQ(std::string(kPageBreakMarker).size(), 41u);
    EXPECT_STREQ(kSmallFontMarker, "--- Small Font ---");
    EXPECT_STREQ(kLargeFontMarker, "--- Large Font ---");
}

TEST(ReportText, ReplaceAppendAndPageBreak) {
    ReportText report;
    report.replacef("     Contestant Report - %d Contestants - %d Teams\n\n", 12, 3);
    report.appendf("%-5.5s|%4d|\n", "Abcdefgh", -7);
    report.insertPageBreak();
    report.append("end\n");
    EXPECT_EQ(report.text(),
              "     Contestant Report - 12 Contestants - 3 Teams\n\nAbcde|  -7|\n"
              "               ------- Page Break -------\n\n\nend\n");
}

TEST(ReportText, LongLinesAreWhole) {
    ReportText report;
    report.replace("");
    const std::string longName(5000, 'x');
    report.appendf("[%s]\n", longName.c_str());
    EXPECT_EQ(report.text(), "[" + longName + "]\n");
}

}  // namespace
}  // namespace scoralis
