/*
 * Drives the contest setup dialog through scripted actions on an in-memory host and checks what
 * reaches the contest document, the report and the file. Settings typed into the boxes are stored
 * only when Done passes all its checks, whereas the category buttons change the document at once.
 * Cancel therefore has to bring back the state from before opening. An accepted Done also works on
 * data that depends on the settings: group letters, contestants' groups, the next contestant
 * number and, if the number of reasons takers changed, the reasons order. The last test replaces
 * the dialog runner to look at the moment before the dialog starts.
 */
#include "dialogs/setup_contest_dialog.h"

#include <gtest/gtest.h>

#include "dialog_driver.h"
#include "file/contest_reader.h"

namespace scoralis {
namespace {

using namespace setup_contest;

// Group letters are worked out from the settings as they are at the time of the call, so a test
// that needs other settings for them must change those first. The contestants and the team's
// member list are filled from the same numbers and so agree.
void addTeam(ContestDocument& doc, const std::string& name, std::vector<int32_t> numbers) {
    for (int32_t n : numbers)
        doc.contestants[n] =
            Contestant{n, "Member " + std::to_string(n), groupLetterOf(doc.settings, n)};
    doc.teams[name] = Team{name, "Coach", numbers};
}

struct ContestDriver : testing::DialogDriver<SetupContestDialog> {
    testing::TempDir dir;
    ContestDriver() : DialogDriver(setupContestTemplate()) {
        // Done refuses an empty date, so a fixed one lets the tests get past that check and gives
        // the opening test a known text to compare.
        fake.document.settings.contestDate = "May 1, 2026";
        // Setting a path lets Done save without asking for a file name; the test for a new contest
        // clears it again.
        fake.currentPath = dir.file("contest.scl");
    }
    // Turns true once the contest file has content. Tests of refused or cancelled dialogs rely on
    // a missing file reading as empty.
    bool saved() const { return !testing::readFileBytes(dir.file("contest.scl")).empty(); }
};

// Apart from the values set here, the expected texts are the defaults of a new document. The start
// number and the total per team can be edited because no team exists yet.
TEST(SetupContestDialog, OpeningFillsTheBoxes) {
    ContestDriver d;
    d.doc().settings.reportPercent = true;
    d.doc().categories = {"Beef", "Swine"};
    d.open();
    const MemoryDialogHost& h = *d.host;
    EXPECT_EQ(h.text(kContestName), "Judging Contest");
    EXPECT_EQ(h.text(kDivisionName), "Junior Division");
    EXPECT_EQ(h.text(kContestDate), "May 1, 2026");
    EXPECT_EQ(h.text(kStartNum), "101");
    EXPECT_EQ(h.text(kNumToReport), "20");
    EXPECT_EQ(h.text(kNumGroups), "5");
    EXPECT_EQ(h.text(kNumReasonsGroups), "1");
    EXPECT_EQ(h.text(kNumToScore), "3");
    EXPECT_EQ(h.text(kNumPerTeam), "4");
    EXPECT_EQ(h.text(kTotalNumPerTeam), "4");
    EXPECT_TRUE(h.checked(kReportPercent));
    EXPECT_EQ(h.text(kCategoryBox), "");
    EXPECT_EQ(testing::listLines(h, kCategoryList), (std::vector<std::string>{"Beef", "Swine"}));
    EXPECT_TRUE(h.enabled(kStartNum));
    EXPECT_TRUE(h.enabled(kTotalNumPerTeam));
    EXPECT_EQ(h.focused(), kContestName);
    EXPECT_EQ(h.defaultButton(), kDone);
}

// One bad input together with the message it must cause. focus is the control that must hold the
// focus afterwards; it also tells the test loop which box the case is about.
struct Refusal {
    const char* name;
    std::vector<std::string> typed;
    std::string text;
    std::string caption;
    int focus;
};

// Done checks the boxes in a fixed order and stops at the first failure, so there is exactly one
// message even when two boxes are wrong. Nothing may be stored or saved until all checks have
// passed.
TEST(SetupContestDialog, DoneRefusesInOrderAndStoresNothing) {
    // The numeric cases lie just outside their limits: 0 and 27 groups around the range 1 to 26,
    // and 2147483648, one more than a signed 32-bit number can hold. The two comparisons break one
    // relation each: 3 to score with 2 per team, then 4 per team with 3 in total. An empty groups
    // box gets the same message as 0.
    const Refusal cases[] = {
        {"name", {"type 1001 "}, "The contest name cannot be empty.", "Error", kContestName},
        {"name before division",
         {"type 1001 ", "type 1002 "},
         "The contest name cannot be empty.",
         "Error",
         kContestName},
        {"division", {"type 1002 "}, "The division name cannot be empty.", "Error", kDivisionName},
        {"date", {"type 1003 "}, "The contest date cannot be empty.", "Error", kContestDate},
        {"no groups",
         {"type 1050 0"},
         "The number of groups must be between 1 and 26.",
         "Error",
         kNumGroups},
        {"27 groups",
         {"type 1050 27"},
         "The number of groups must be between 1 and 26.",
         "Error",
         kNumGroups},
        {"empty groups box",
         {"type 1050 "},
         "The number of groups must be between 1 and 26.",
         "Error",
         kNumGroups},
        {"no reasons takers",
         {"type 1032 0"},
         "There must be at least one (1) reasons taker.\nIf you do not have any reasons classes, "
         "this value will be "
         "ignored.",
         "Error",
         kNumReasonsGroups},
        {"none to score",
         {"type 1038 0"},
         "The number to score must be one (1) or greater.",
         "Information",
         kNumToScore},
        {"none per team",
         {"type 1039 0"},
         "The number of contestants per team must be one (1) or greater.",
         "Information",
         kNumPerTeam},
        {"none in total",
         {"type 1040 0"},
         "The total number per team must be one (1) or greater.",
         "Information",
         kTotalNumPerTeam},
        {"more to score than per team",
         {"type 1038 3", "type 1039 2", "type 1040 4"},
         "The number of contestants per team must be greater (or equal to) than the number of "
         "contestants to score.",
         "Error",
         kNumPerTeam},
        {"fewer in total than per team",
         {"type 1039 4", "type 1040 3"},
         "The total number of contestants per team must be greater than (or equal to) the number "
         "of contestants per "
         "team.",
         "Error",
         kTotalNumPerTeam},
        {"beyond 32 bits",
         {"type 1037 2147483648"},
         "The value of \"Number of Contestants to Report\" is too large.  It must be a whole "
         "number no greater than "
         "2147483647.",
         "Error",
         kNumToReport},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ContestDriver d;
        // A placed contestant, on no team so that every box stays enabled.
        d.doc().contestants[101] = Contestant{101, "Ann", 'A'};
        // Filled in so that a reset of the reasons order would show up as a difference from the
        // copy taken below.
        d.doc().reasonsOrder.table = {{101}};
        d.doc().reasonsOrder.places[101] = ReasonsPlace{0, 0};
        // Copied before open(), so that changes made while opening would be noticed too.
        const ContestDocument before = d.doc();
        d.open();
        std::vector<std::string> actions = c.typed;
        actions.push_back("type 1032 2");  // a change that a refused Done must not act on
        // For the case that tests this box itself, the extra action would overwrite the bad 0 with
        // a valid 2 and Done would succeed, so it is taken out again.
        if (c.focus == kNumReasonsGroups)
            actions.pop_back();
        // Moves the focus to the category box, which no case expects, so the later focus check
        // proves that the refusal itself moved it.
        actions.push_back("focus 1072");
        actions.push_back("click 1");
        ASSERT_EQ(d.play(actions), "");
        ASSERT_EQ(d.fake.messages.shown.size(), 1u);
        EXPECT_EQ(d.lastMessage()->text, c.text);
        EXPECT_EQ(d.lastMessage()->caption, c.caption);
        EXPECT_EQ(d.lastMessage()->buttons, MessageButtons::Ok);
        EXPECT_EQ(d.host->focused(), c.focus);
        EXPECT_TRUE(d.host->isOpen());
        EXPECT_TRUE(d.doc().settings == before.settings);
        EXPECT_TRUE(d.doc().reasonsOrder == before.reasonsOrder);
        EXPECT_FALSE(d.saved());
    }
}

// Complements the refusals of 0 and 27: both ends of the range are accepted, and the document gets
// one letter per group.
TEST(SetupContestDialog, GroupLimitsAreInclusive) {
    for (const char* groups : {"1", "26"}) {
        ContestDriver d;
        d.open();
        ASSERT_EQ(d.play({std::string("type 1050 ") + groups, "click 1"}), "");
        EXPECT_TRUE(d.fake.messages.shown.empty());
        EXPECT_EQ(d.doc().settings.numGroups, std::stoi(groups));
        EXPECT_EQ(d.doc().groupLetters.size(), static_cast<size_t>(std::stoi(groups)));
        EXPECT_TRUE(d.host->closed());
        EXPECT_EQ(d.host->result(), kIdOk);
    }
}

TEST(SetupContestDialog, DoneStoresEverySettingAndSaves) {
    ContestDriver d;
    d.open();
    // The numbers differ from those shown on opening, so a box that was not stored would be
    // noticed. They also keep the required order: 2 to score, 3 per team, 5 in total.
    ASSERT_EQ(d.play({"type 1001 County Fair", "type 1002 Senior", "type 1003 June 2, 2026",
                      "type 1004 201", "type 1037 15", "click 1044", "type 1050 4", "type 1038 2",
                      "type 1039 3", "type 1040 5", "click 1"}),
              "");
    const ContestSettings& s = d.doc().settings;
    EXPECT_EQ(s.contestName, "County Fair");
    EXPECT_EQ(s.divisionName, "Senior");
    EXPECT_EQ(s.contestDate, "June 2, 2026");
    EXPECT_EQ(s.startNum, 201);
    // The next number to hand out follows the new start number; the document has no contestants
    // here.
    EXPECT_EQ(d.doc().nextContestantNumber, 201);
    EXPECT_EQ(s.numToReport, 15);
    EXPECT_TRUE(s.reportPercent);
    EXPECT_EQ(s.numGroups, 4);
    EXPECT_EQ(d.doc().groupLetters, (std::vector<char>{'A', 'B', 'C', 'D'}));
    EXPECT_EQ(s.numToScore, 2);
    EXPECT_EQ(s.numPerTeam, 3);
    EXPECT_EQ(s.totalNumPerTeam, 5);
    // No category was added, so Done supplies "none" to keep the list from being empty.
    EXPECT_EQ(d.doc().categories, (std::vector<std::string>{"none"}));
    EXPECT_TRUE(d.fake.report.isWelcome());
    // Saved where the contest lives, and reads back as stored.
    ContestDocument back;
    // A false result means that the file was parsed without error.
    ASSERT_FALSE(parseContest(testing::readFileBytes(d.fake.currentPath), back, "x"));
    EXPECT_TRUE(back.settings == s);
    EXPECT_EQ(back.categories, d.doc().categories);
    // The path was already known, so no file name may be asked for.
    EXPECT_TRUE(d.fake.files.saveRequests.empty());
}

// The document starts with one reasons taker. Typing 1 again is no change and must keep the places
// already given, while 2 changes the shape of the table and forces a new, empty one.
TEST(SetupContestDialog, ReasonsOrderResetOnlyWhenTakersChange) {
    for (const char* takers : {"1", "2"}) {
        ContestDriver d;
        addTeam(d.doc(), "Alpha", {101, 102, 103, 104});
        addTeam(d.doc(), "Bravo", {105, 106, 107, 108});
        resetReasonsOrder(d.doc());
        // Places one contestant by hand, in the table and in the lookup by number alike. Without
        // this the order would equal a freshly reset one, and a needless reset would go unnoticed.
        d.doc().reasonsOrder.table[0][0] = 103;
        d.doc().reasonsOrder.places[103] = ReasonsPlace{0, 0};
        const ReasonsOrder before = d.doc().reasonsOrder;
        d.open();
        ASSERT_EQ(d.play({std::string("type 1032 ") + takers, "click 1"}), "");
        ASSERT_TRUE(d.host->closed());
        if (std::string(takers) == "1") {
            EXPECT_TRUE(d.doc().reasonsOrder == before);
        } else {
            const ReasonsOrder& order = d.doc().reasonsOrder;
            ASSERT_EQ(order.table.size(), 8u);  // two teams of four
            // The rows now have two columns, one per reasons taker, and -1 marks a place that is
            // not taken.
            for (const auto& row : order.table)
                EXPECT_EQ(row, (std::vector<int32_t>{-1, -1}));
            for (int32_t n = 101; n <= 108; ++n)
                EXPECT_FALSE(reasonsPlaceOf(order, n).placed()) << n;
        }
    }
}

TEST(SetupContestDialog, AcceptingRegroupsEveryContestant) {
    ContestDriver d;
    addTeam(d.doc(), "Alpha", {101, 102, 103, 104, 105, 106});
    d.doc().contestants[104].name.clear();  // a vacant slot is regrouped too
    // Matches the six members. The box for this value is disabled once a team exists, so it has to
    // be set in the document before opening.
    d.doc().settings.totalNumPerTeam = 6;
    d.open();
    EXPECT_FALSE(d.host->enabled(kStartNum));
    EXPECT_FALSE(d.host->enabled(kTotalNumPerTeam));
    // Typing into a disabled control is reported by play() as a failed action, which proves that
    // the start number cannot be changed once there are teams.
    EXPECT_EQ(d.play({"type 1004 1"}), "type 1004 1: control 1004 is disabled");
    ASSERT_EQ(d.play({"type 1050 3", "type 1039 4", "click 1"}), "");
    std::string letters;
    // The expected string depends on walking the contestants in ascending number. With three
    // groups counted from 101, the letters run 101 A, 102 B, 103 C, and 104 starts at A again.
    for (const auto& [n, c] : d.doc().contestants)
        letters += c.group;
    EXPECT_EQ(letters, "ABCABC");
    EXPECT_EQ(d.doc().settings.startNum, 101);
    EXPECT_EQ(d.doc().settings.totalNumPerTeam, 6);
}

// A negative start number that is already in the document must survive opening and Done unchanged,
// since neither step may refuse or correct a box that the user did not touch.
TEST(SetupContestDialog, NegativeStartNumberFromAFileIsKept) {
    ContestDriver d;
    d.doc().settings.startNum = -5;
    d.open();
    EXPECT_EQ(d.host->text(kStartNum), "-5");
    ASSERT_EQ(d.play({"click 1"}), "");
    EXPECT_EQ(d.doc().settings.startNum, -5);
}

TEST(SetupContestDialog, CategoryButtons) {
    ContestDriver d;
    d.doc().categories = {"none"};
    d.open();
    // "none" alone gives way to the first category added; the next is appended.
    ASSERT_EQ(d.play({"type 1072 Beef", "click 1073", "type 1072 Swine", "click 1073",
                      "type 1072 Beef", "click 1073"}),
              "");
    EXPECT_EQ(d.doc().categories, (std::vector<std::string>{"Beef", "Swine", "Beef"}));
    EXPECT_EQ(testing::listLines(*d.host, kCategoryList), d.doc().categories);
    EXPECT_EQ(d.host->text(kCategoryBox), "");
    EXPECT_EQ(d.host->focused(), kCategoryBox);
    EXPECT_TRUE(d.fake.messages.shown.empty());

    // Four refusals in a row, collected together below: Add with an empty box, Update without a
    // selection, Add while a row is selected, and Update with the text erased. The row selected in
    // the third step is still selected in the fourth.
    ASSERT_EQ(d.play({"click 1073"}), "");
    ASSERT_EQ(d.play({"click 1074"}), "");
    ASSERT_EQ(d.play({"select 1071 1", "click 1073"}), "");
    ASSERT_EQ(d.play({"type 1072 ", "click 1074"}), "");
    EXPECT_EQ(d.takeMessages(),
              (std::vector<std::string>{"Information | Category cannot be empty.",
                                        "Information | No category selected.",
                                        "Information | When a category is selected Update and "
                                        "Delete are the only valid buttons.",
                                        "Information | Category cannot be empty."}));
    EXPECT_EQ(d.host->text(kCategoryBox), "Swine");  // put back after the refusal

    // The selection outlives the refusals, so this renames row 1. Success then drops the selection
    // and makes Add the default button again.
    ASSERT_EQ(d.play({"type 1072 Sheep", "click 1074"}), "");
    EXPECT_EQ(d.doc().categories, (std::vector<std::string>{"Beef", "Sheep", "Beef"}));
    EXPECT_EQ(d.host->listSelected(kCategoryList), -1);
    EXPECT_EQ(d.host->defaultButton(), kAddCategory);

    // The first press has no selection and is refused; the second deletes row 0. The other Beef
    // remains, so deletion goes by position and not by name.
    ASSERT_EQ(d.play({"click 1075", "select 1071 0", "click 1075"}), "");
    EXPECT_EQ(d.takeMessages(), (std::vector<std::string>{"Information | No category selected."}));
    EXPECT_EQ(d.doc().categories, (std::vector<std::string>{"Sheep", "Beef"}));
    EXPECT_EQ(testing::listLines(*d.host, kCategoryList), d.doc().categories);
}

// Classes refer to a category by its index, so deleting one would shift the entries behind it
// under other classes. Renaming keeps every index as it is and stays allowed.
TEST(SetupContestDialog, ClassesStopDeletingButNotRenaming) {
    ContestDriver d;
    d.doc().categories = {"Beef", "Swine"};
    d.doc().classes.push_back(ContestClass{"Heifers", false, false, 'A', {}, 0});
    d.open();
    ASSERT_EQ(d.play({"select 1071 0", "click 1075"}), "");
    EXPECT_EQ(d.takeMessages(),
              (std::vector<std::string>{"Information | Once classes have been entered, categories "
                                        "can no longer be deleted.  They can only be "
                                        "added and/or updated."}));
    // No new selection is made: the refused deletion left row 0 selected, and Update acts on it.
    ASSERT_EQ(d.play({"type 1072 Cattle", "click 1074"}), "");
    EXPECT_EQ(d.doc().categories, (std::vector<std::string>{"Cattle", "Swine"}));
    EXPECT_TRUE(d.fake.messages.shown.empty());
}

// Without classes even the last category may be deleted; the empty list is repaired only when Done
// is accepted.
TEST(SetupContestDialog, DeletingEveryCategoryGivesNoneOnDone) {
    ContestDriver d;
    d.doc().categories = {"Beef"};
    d.open();
    ASSERT_EQ(d.play({"select 1071 0", "click 1075", "click 1"}), "");
    EXPECT_EQ(d.doc().categories, (std::vector<std::string>{"none"}));
}

// The Enter key presses the default button, so the button has to follow what the user is doing:
// Add while the category box has the focus, Update while a row is selected, and Done once the box
// is left.
TEST(SetupContestDialog, DefaultButtonFollowsTheCategoryEditing) {
    ContestDriver d;
    d.doc().categories = {"Beef", "Swine"};
    d.open();
    ASSERT_EQ(d.play({"focus 1072"}), "");
    EXPECT_EQ(d.host->defaultButton(), kAddCategory);
    ASSERT_EQ(d.play({"blur 1072"}), "");
    EXPECT_EQ(d.host->defaultButton(), kDone);
    ASSERT_EQ(d.play({"select 1071 1"}), "");
    EXPECT_EQ(d.host->text(kCategoryBox), "Swine");
    EXPECT_EQ(d.host->focused(), kCategoryBox);
    EXPECT_EQ(d.host->defaultButton(), kUpdateCategory);
    // Enter presses whatever is the default: Update, then Add.
    ASSERT_EQ(d.play({"type 1072 Pigs", "enter", "type 1072 Goats", "enter"}), "");
    EXPECT_EQ(d.doc().categories, (std::vector<std::string>{"Beef", "Pigs", "Goats"}));
    ASSERT_EQ(d.play({"blur 1072", "enter"}), "");
    EXPECT_TRUE(d.host->closed());
    EXPECT_EQ(d.host->result(), kIdOk);
}

TEST(SetupContestDialog, CancelAndEscapeRestoreTheSnapshot) {
    for (const char* how : {"click 2", "escape"}) {
        SCOPED_TRACE(how);
        ContestDriver d;
        d.doc().categories = {"Beef", "Swine"};
        // Puts other text into the report first, so finding the welcome text at the end shows that
        // cancelling brought it back.
        d.fake.report.replace("a report\n");
        const ContestDocument before = d.doc();
        d.open();
        // Adding Sheep and deleting Beef change the document straight away. The Done with 0 groups
        // is refused and must not count as accepting those edits, so leaving afterwards still goes
        // back to the state at opening.
        ASSERT_EQ(d.play({"type 1072 Sheep", "click 1073", "select 1071 0", "click 1075",
                          "type 1050 0", "click 1", "type 1050 3", "type 1001 Other", how}),
                  "");
        EXPECT_TRUE(d.host->closed());
        EXPECT_EQ(d.host->result(), kIdCancel);
        EXPECT_EQ(d.doc().categories, before.categories);
        EXPECT_TRUE(d.doc().settings == before.settings);
        EXPECT_TRUE(d.fake.report.isWelcome());
        EXPECT_FALSE(d.saved());
    }
}

// Closing the window runs the same checks as Done, so a bad value keeps the dialog open; once it
// is corrected, closing stores and saves instead of cancelling.
TEST(SetupContestDialog, CloseBoxActsAsDone) {
    ContestDriver d;
    d.open();
    ASSERT_EQ(d.play({"type 1002 ", "close"}), "");
    EXPECT_EQ(d.takeMessages(),
              (std::vector<std::string>{"Error | The division name cannot be empty."}));
    EXPECT_TRUE(d.host->isOpen());
    ASSERT_EQ(d.play({"type 1002 Open", "close"}), "");
    EXPECT_TRUE(d.host->closed());
    EXPECT_EQ(d.doc().settings.divisionName, "Open");
    EXPECT_TRUE(d.saved());
}

TEST(SetupContestDialog, NewContestAsksForANameAndClosesEvenWhenCancelled) {
    ContestDriver d;
    // Without a path the contest has never been saved, so Done has to ask for a file name.
    d.fake.currentPath.clear();
    d.open();
    ASSERT_EQ(d.play({"type 1001 Fair", "click 1"}), "");
    EXPECT_EQ(d.fake.files.saveRequests.size(), 1u);
    // No name comes back from the request, yet the dialog closes and the new settings stay in the
    // document; only the file is left unwritten and the path empty.
    EXPECT_TRUE(d.host->closed());
    EXPECT_EQ(d.doc().settings.contestName, "Fair");
    EXPECT_EQ(d.fake.currentPath, "");
}

// The characters are dropped and not replaced by spaces, so "Tri", "County" and "Fair" run
// together. The category takes a different way into the document, through its Add button, and is
// therefore checked as well.
TEST(SetupContestDialog, TypedTabsAndLineBreaksNeverReachTheDocument) {
    ContestDriver d;
    d.open();
    ASSERT_EQ(
        d.play({"type 1001 Tri\tCounty\r\nFair", "type 1072 Be\tef", "click 1073", "click 1"}), "");
    EXPECT_EQ(d.doc().settings.contestName, "TriCountyFair");
    EXPECT_EQ(d.doc().categories, (std::vector<std::string>{"Beef"}));
}

TEST(SetupContestDialog, CommandPutsTheWelcomeTextFirst) {
    testing::FakeSession fake;
    fake.report.replace("old report\n");
    // Stands in for the real runner and never shows the dialog. It notes the state of the report
    // at the moment it is called, because looking only after the command has returned could not
    // show that the welcome text came first.
    struct Runner : DialogRunner {
        ReportText* report = nullptr;
        bool welcome = false;
        int run(const DialogTemplate& t, Dialog&) override {
            welcome = report->isWelcome();
            EXPECT_EQ(t.caption, "Setup Contest");
            return kIdCancel;
        }
    } runner;
    // Must be set before the command runs, as run() reads the report through this pointer.
    runner.report = &fake.report;
    runSetupContest(fake.session, runner);
    EXPECT_TRUE(runner.welcome);
}

}  // namespace
}  // namespace scoralis
