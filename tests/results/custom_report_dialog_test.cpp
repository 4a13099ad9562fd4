/*
 * Verifies that the custom report dialog turns its fields into the right arguments for the high
 * individual and high team reports. The expected text comes from calling the report writer
 * directly with the arguments the dialog should have passed, so layout and ranking are not tested
 * here. Choosing a category fills in the class selection and the title, and both can still be
 * edited before OK. Tests that loop over cases build a new session, host and dialog per case from
 * the same contest. Many comparisons rely on the fixture's report count of 20.
 */
#include "results/custom_report_dialog.h"

#include <gtest/gtest.h>

#include "dialogs/dialog_catalog.h"
#include "dialogs/score_entry_contest.h"
#include "platform/menu_commands.h"
#include "results/high_individual_report.h"
#include "results/high_team_report.h"
#include "support/playing_runner.h"

namespace scoralis {
namespace {

using namespace custom_report;
using testing::FakeSession;

// What a report called directly with these arguments shows.
std::string individualReport(const ContestDocument& doc, ReportKind kind, int32_t count,
                             bool percent, const std::string& title,
                             const std::vector<int32_t>& classes) {
    ReportText report;
    writeHighIndividualReport(doc, kind, count, percent, title, classes, report);
    return report.text();
}

std::string teamReport(const ContestDocument& doc, ReportKind kind, int32_t count, bool percent,
                       const std::string& title, const std::vector<int32_t>& classes) {
    ReportText report;
    writeHighTeamReport(doc, kind, count, percent, title, classes, report);
    return report.text();
}

// The 0-based indexes below n: upTo(3) gives 0, 1, 2, the form in which the report writers take
// their class list.
std::vector<int32_t> upTo(int32_t n) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < n; ++i)
        out.push_back(i);
    return out;
}

// The search resumes one character after the last hit, so overlapping hits would count separately.
// The pieces searched for here can't overlap themselves.
size_t occurrences(const std::string& text, const std::string& piece) {
    size_t count = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        ++count;
    return count;
}

// Three categories over seven classes (Beef holds classes 0, 3 and 6); five teams of two; ten
// contestant numbers, 104 a vacant slot.
void fillContest(ContestDocument& doc) {
    doc.settings.numPerTeam = 2;
    doc.settings.totalNumPerTeam = 2;
    doc.settings.numToScore = 2;
    doc.settings.numToReport = 20;
    doc.categories = {"Beef", "Sheep", "Goats"};
    // Indexed by class. Sheep therefore holds classes 1 and 4, and Goats holds 2 and 5.
    const int32_t categoryOf[] = {0, 1, 2, 0, 1, 2, 0};
    // The two flags use the same tests as the last two score fields below, even index and index 1,
    // so a class has such scores exactly where its flag is set.
    for (int32_t c = 0; c < 7; ++c)
        doc.classes.push_back(
            {"Class " + std::to_string(c + 1), c % 2 == 0, c == 1, 'A', {1, 2, 3}, categoryOf[c]});
    for (int32_t n = 101; n <= 110; ++n)
        testing::addContestant(doc, n, n == 104 ? "" : "Cnt" + std::to_string(n));
    const char* teams[] = {"Alpha", "Bravo", "Charlie", "Delta", "Echo"};
    // Team number t takes two numbers in a row: Alpha 101 and 102, Bravo 103 and the vacant 104,
    // up to Echo with 109 and 110.
    for (int32_t t = 0; t < 5; ++t)
        doc.teams[teams[t]] = Team{teams[t], "", {101 + 2 * t, 102 + 2 * t}};
    // A fixed formula gives varied but repeatable scores. Contestant 101 in class 0 gets 30 + 707
    // mod 21 = 44 and 303 mod 50 = 3 in the third field. The second field stays between 30 and 50.
    // The vacant 104 gets entries too, so leaving it out is up to the reports.
    for (int32_t n = 101; n <= 110; ++n)
        for (int32_t c = 0; c < 7; ++c)
            storeScore(doc, n, c) =
                ScoreEntry{'A', 30 + (n * 7 + c * 13) % 21, c % 2 == 0 ? (n * 3 + c) % 50 : 0,
                           c == 1 ? (n + c * 5) % 50 : 0};
}

struct CustomReportDialogTest : ::testing::Test {
    FakeSession fake;
    MemoryDialogHost host{customReportDialogTemplate(), fake.messages};
    CustomReportDialog dialog{fake.session};

    CustomReportDialogTest() {
        fillContest(fake.document);
        // A known text that shows whether a test's actions replaced the report or left it alone.
        fake.report.replace("previous report\n");
    }
    const ContestDocument& doc() const { return fake.document; }
    void open() { ASSERT_EQ(host.open(dialog), ""); }
    void chooseCategory(int index) { ASSERT_EQ(host.select(kCategory, index), ""); }
    // Checks that the dialog closed as well, so a test that uses this helper also states that OK
    // was accepted.
    void ok() {
        ASSERT_EQ(host.click(kIdOk), "");
        EXPECT_TRUE(host.closed());
    }
};

// The settings are changed from the fixture's values before opening, which proves that count and
// percent come from the document.
TEST_F(CustomReportDialogTest, OpensWithTheSettingsOverallAndNothingSelected) {
    fake.document.settings.numToReport = 12;
    fake.document.settings.reportPercent = true;
    open();
    EXPECT_EQ(host.state(kCategory)->items, (std::vector<std::string>{"Beef", "Sheep", "Goats"}));
    EXPECT_EQ(host.listSelected(kCategory), -1);
    EXPECT_EQ(host.text(kTitle), "");
    EXPECT_EQ(host.text(kCount), "12");
    EXPECT_TRUE(host.checked(kPercent));
    EXPECT_TRUE(host.checked(kOverall));
    // One combined check: a single checked button among the three makes it fail.
    EXPECT_FALSE(host.checked(kPlacings) || host.checked(kReasons) || host.checked(kQuestions));
    EXPECT_FALSE(host.checked(kTeamReport));
    EXPECT_EQ(host.listCount(kClasses), 7);
    EXPECT_EQ(host.listText(kClasses, 3), "Class 4");
    EXPECT_TRUE(host.listSelection(kClasses).empty());
    // The counterpart of the next test: a contest that has categories gets none added on opening.
    EXPECT_EQ(doc().categories.size(), 3u);
}

// The placeholder category goes into the document when the dialog opens, not on OK, and so it
// outlives a cancel.
TEST_F(CustomReportDialogTest, AContestWithoutCategoriesGetsNone) {
    fake.document.categories.clear();
    open();
    EXPECT_EQ(doc().categories, (std::vector<Category>{"none"}));
    EXPECT_EQ(host.state(kCategory)->items, (std::vector<std::string>{"none"}));
    // Kept even when the dialog is cancelled.
    ASSERT_EQ(host.click(kIdCancel), "");
    EXPECT_EQ(doc().categories, (std::vector<Category>{"none"}));
}

// Classes 0, 3 and 6 are not neighbours, so the selection must follow the category of each class
// and not a range.
TEST_F(CustomReportDialogTest, ACategorySelectsExactlyItsClassesAndTitlesTheReport) {
    open();
    chooseCategory(0);
    EXPECT_EQ(host.listSelection(kClasses), (std::vector<int>{0, 3, 6}));
    EXPECT_EQ(host.text(kTitle), "Beef");
    ok();
    EXPECT_EQ(fake.report.text(),
              individualReport(doc(), ReportKind::Overall, 20, false, "Beef", {0, 3, 6}));
    EXPECT_EQ(fake.report.text().rfind("High Individual Overall Beef\n\n", 0), 0u);
}

// Choosing a category overwrites what was there, including a class and a title entered by hand.
// Choosing Goats must drop class 1, the Beef classes and the typed title.
TEST_F(CustomReportDialogTest, ASecondCategoryReplacesTheSelectionAndTheTitle) {
    open();
    ASSERT_EQ(host.toggle(kClasses, 1), "");  // a hand-picked class goes too
    chooseCategory(0);
    ASSERT_EQ(host.type(kTitle, "Beef by hand"), "");
    chooseCategory(2);
    EXPECT_EQ(host.listSelection(kClasses), (std::vector<int>{2, 5}));
    EXPECT_EQ(host.text(kTitle), "Goats");
    // The category only prefills: the officials may change both afterwards.
    ASSERT_EQ(host.toggle(kClasses, 0), "");
    ASSERT_EQ(host.type(kTitle, "Goats and one"), "");
    ok();
    EXPECT_EQ(fake.report.text(),
              individualReport(doc(), ReportKind::Overall, 20, false, "Goats and one", {0, 2, 5}));
}

// Moves the seven classes into Sheep, so that a category choice yields the complete class list.
TEST_F(CustomReportDialogTest, ACategoryHoldingEveryClassRanksAsTheMenuReportDoes) {
    for (auto& contestClass : fake.document.classes)
        contestClass.category = 1;
    open();
    chooseCategory(1);
    EXPECT_EQ(host.listSelection(kClasses).size(), 7u);
    ok();
    // The full class list is what the menu report passes, so the overall tie rule applies.
    EXPECT_EQ(fake.report.text(),
              individualReport(doc(), ReportKind::Overall, 20, false, "Sheep", upTo(7)));
    // Shows that the report reacts to a class missing from the list, without which the match above
    // would say little.
    EXPECT_NE(fake.report.text(),
              individualReport(doc(), ReportKind::Overall, 20, false, "Sheep", upTo(6)));
}

// No classes and no title are accepted as they are. The heading then keeps the space that would
// have come before the title.
TEST_F(CustomReportDialogTest, NoClassSelectedStillRunsTheReport) {
    open();
    ok();
    EXPECT_EQ(fake.report.text(), individualReport(doc(), ReportKind::Overall, 20, false, "", {}));
    EXPECT_EQ(fake.report.text().rfind("High Individual Overall \n\n", 0), 0u);
}

// The field must consist of digits throughout: "3x" counts as 0, not as 3, and "-5" as 0, not as
// 5. Leading zeros do no harm, so "0007" gives 7. A bad count raises no error and the report still
// runs.
TEST_F(CustomReportDialogTest, TheCountIsReadAsAnUnsignedNumberAndAnythingElseAsZero) {
    struct Case {
        const char* typed;
        int32_t count;
    };
    for (const Case c : {Case{"abc", 0}, Case{"-5", 0}, Case{"3x", 0}, Case{"", 0}, Case{"3", 3},
                         Case{"0007", 7}}) {
        FakeSession local;
        fillContest(local.document);
        MemoryDialogHost localHost{customReportDialogTemplate(), local.messages};
        CustomReportDialog localDialog{local.session};
        ASSERT_EQ(localHost.open(localDialog), "");
        ASSERT_EQ(localHost.type(kCount, c.typed), "");
        ASSERT_EQ(localHost.click(kTeamReport), "");
        ASSERT_EQ(localHost.click(kIdOk), "");
        EXPECT_EQ(local.report.text(),
                  teamReport(local.document, ReportKind::Overall, c.count, false, "", {}))
            << c.typed;
    }
}

// "none" is read as 0, yet the report still names one contestant. A class is selected so that
// there are scores to rank by.
TEST_F(CustomReportDialogTest, ACountOfZeroListsOnlyTheFirstRanked) {
    open();
    ASSERT_EQ(host.type(kCount, "none"), "");
    ASSERT_EQ(host.toggle(kClasses, 0), "");
    ok();
    EXPECT_EQ(occurrences(fake.report.text(), "Cnt"), 1u);
}

// Half is rounded down: 9 / 2 gives 4 and 5 / 2 gives 2. The vacant 104 is not part of the base,
// as ten contestants would have given five.
TEST_F(CustomReportDialogTest, PercentFiftyListsHalfTheNamedContestantsOrHalfTheTeams) {
    struct Case {
        bool team;
        const char* mark;  // a piece each listed contestant's or team's line holds once
        size_t listed;
    };
    // Nine named contestants give four; five teams give two.
    for (const Case c : {Case{false, "Cnt", 4}, Case{true, "Coach:", 2}}) {
        FakeSession local;
        fillContest(local.document);
        MemoryDialogHost localHost{customReportDialogTemplate(), local.messages};
        CustomReportDialog localDialog{local.session};
        ASSERT_EQ(localHost.open(localDialog), "");
        ASSERT_EQ(localHost.type(kCount, "50"), "");
        // The contest has percent off, so one click turns it on and the 50 typed before is read as
        // a share instead of a count.
        ASSERT_EQ(localHost.click(kPercent), "");
        if (c.team) {
            ASSERT_EQ(localHost.click(kTeamReport), "");
        }
        ASSERT_EQ(localHost.select(kCategory, 1), "");
        ASSERT_EQ(localHost.click(kIdOk), "");
        const std::string expected =
            c.team
                ? teamReport(local.document, ReportKind::Overall, 50, true, "Sheep", {1, 4})
                : individualReport(local.document, ReportKind::Overall, 50, true, "Sheep", {1, 4});
        EXPECT_EQ(local.report.text(), expected) << c.team;
        // Counts the listed lines independently of the expected text, which comes from the same
        // report writer and would share an error in the rounding.
        EXPECT_EQ(occurrences(local.report.text(), c.mark), c.listed) << local.report.text();
    }
}

// Kind and team report are independent choices, and Questions is tried with both reports to show
// it.
TEST_F(CustomReportDialogTest, TheKindButtonsAndTeamReportPickTheReport) {
    struct Case {
        int button;
        ReportKind kind;
        bool team;
    };
    for (const Case c :
         {Case{kOverall, ReportKind::Overall, false}, Case{kPlacings, ReportKind::Placings, false},
          Case{kReasons, ReportKind::Reasons, true}, Case{kQuestions, ReportKind::Questions, false},
          Case{kQuestions, ReportKind::Questions, true}}) {
        FakeSession local;
        fillContest(local.document);
        MemoryDialogHost localHost{customReportDialogTemplate(), local.messages};
        CustomReportDialog localDialog{local.session};
        ASSERT_EQ(localHost.open(localDialog), "");
        ASSERT_EQ(localHost.click(c.button), "");
        if (c.team) {
            ASSERT_EQ(localHost.click(kTeamReport), "");
        }
        ASSERT_EQ(localHost.type(kTitle, "Kinds"), "");
        // Class 1 has values in the last score field and class 2 in the one before it, so the
        // kinds have different scores to work with.
        ASSERT_EQ(localHost.toggle(kClasses, 1), "");
        ASSERT_EQ(localHost.toggle(kClasses, 2), "");
        ASSERT_EQ(localHost.click(kIdOk), "");
        const std::string expected =
            c.team ? teamReport(local.document, c.kind, 20, false, "Kinds", {1, 2})
                   : individualReport(local.document, c.kind, 20, false, "Kinds", {1, 2});
        EXPECT_EQ(local.report.text(), expected) << c.button << " " << c.team;
    }
}

// The selection may be longer than what is scored: of the sixty classes toggled, indexes 0 to 49
// are used and the rest are dropped without a message.
TEST_F(CustomReportDialogTest, OnlyTheFirstFiftySelectedClassesAreScored) {
    ContestDocument& d = fake.document;
    // The added classes are copies of the first one. Its own scores and those of the other six
    // stay, which is why the loop below starts at 7.
    d.classes.resize(60, d.classes[0]);
    // Every contestant has an entry in every class; a landslide for the last-ranked contestant
    // in the classes past the fiftieth would change the order if they were scored.
    for (int32_t n = 101; n <= 110; ++n)
        for (int32_t c = 7; c < 60; ++c)
            storeScore(d, n, c) = ScoreEntry{'A', n == 102 && c >= 50 ? 50 : 30, 0, 0};
    // In the ten classes from index 50 on, 102 gets 50 against 30 for the others, a lead of 10 *
    // 20 = 200 points if they counted.
    open();
    for (int i = 0; i < 60; ++i)
        ASSERT_EQ(host.toggle(kClasses, i), "");
    ok();
    EXPECT_EQ(fake.report.text(),
              individualReport(d, ReportKind::Overall, 20, false, "", upTo(50)));
    // Proves that the extra classes would have changed the report, so the match with fifty is a
    // real cut-off.
    EXPECT_NE(fake.report.text(),
              individualReport(d, ReportKind::Overall, 20, false, "", upTo(60)));
}

// Of the 600 characters typed, the first 498 reach the report and the rest are dropped; the dialog
// still closes normally.
TEST_F(CustomReportDialogTest, TheTitleIsCutTo498Characters) {
    open();
    ASSERT_EQ(host.type(kTitle, std::string(600, 'T')), "");
    ok();
    EXPECT_EQ(fake.report.text(),
              individualReport(doc(), ReportKind::Overall, 20, false, std::string(498, 'T'), {}));
}

// A category is chosen first, so there is a filled-in form to throw away. The host runs the dialog
// directly here, without the catalog command.
TEST_F(CustomReportDialogTest, CancelLeavesTheReportAsItWas) {
    open();
    chooseCategory(0);
    ASSERT_EQ(host.click(kIdCancel), "");
    EXPECT_TRUE(host.closed());
    EXPECT_EQ(fake.report.text(), "previous report\n");
}

TEST_F(CustomReportDialogTest, TheCommandRunsTheDialogAndLeavesItsReport) {
    const DialogCommand* command = dialogCatalog().findByName("custom-report");
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(dialogCatalog().findByCommand(command::kCustomCategoryReport), command);
    // The script sets neither count nor kind, so the expected report below also relies on the
    // defaults: 20 entries, no percent, overall.
    testing::PlayingRunner runner(fake.messages, [](MemoryDialogHost& h) {
        ASSERT_EQ(h.select(kCategory, 0), "");
        ASSERT_EQ(h.click(kTeamReport), "");
        ASSERT_EQ(h.click(kIdOk), "");
    });
    command->run(fake.session, runner);
    EXPECT_TRUE(runner.closed);
    EXPECT_EQ(fake.report.text(),
              teamReport(doc(), ReportKind::Overall, 20, false, "Beef", {0, 3, 6}));
}

}  // namespace
}  // namespace scoralis
