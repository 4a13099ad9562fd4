/*
 * Drives the class setup dialog without a real window: scripts such as "type 1008 Heifers" or
 * "click 1006" act on an in-memory host, and the tests then read its controls, the messages shown
 * and the contest document. Document state that a test needs at opening is set before open(),
 * because the dialog fills its lists and boxes from it there. Adding, updating and removing change
 * the document at once, while rescoring and saving wait until the dialog is finished. Selection,
 * focus and default button are checked along the way, since they decide which button is valid
 * next.
 */
#include "dialogs/setup_classes_dialog.h"

#include <gtest/gtest.h>

#include "dialog_driver.h"
#include "file/contest_reader.h"

namespace scoralis {
namespace {

using namespace setup_classes;
using Lines = std::vector<std::string>;

// Keeps the contest file in a temporary directory of its own, so a save made by one driver cannot
// satisfy saved() in another.
struct ClassesDriver : testing::DialogDriver<SetupClassesDialog> {
    testing::TempDir dir;
    ClassesDriver() : DialogDriver(setupClassesTemplate()) {
        // With a path already set, finishing the dialog has somewhere to write.
        fake.currentPath = dir.file("contest.scl");
    }
    // A file that was never written reads as no bytes, so false means that nothing was saved.
    bool saved() const { return !testing::readFileBytes(dir.file("contest.scl")).empty(); }
    // Types a whole class into the boxes.
    std::string enter(const std::string& name, const std::string& official,
                      const std::string& cuts) {
        // The official letter is typed before the cuts. The flags and the category are left alone,
        // so a caller clicks those itself before pressing Add.
        std::vector<std::string> actions{"type 1008 " + name, "type 1010 " + official};
        // Relies on the three cut boxes having consecutive ids: "321" puts 3 in the first, 2 in
        // the second and 1 in the third. Each character is one cut, so a cut of 10 or more cannot
        // be entered this way.
        int box = kCut1;
        for (char c : cuts)
            actions.push_back("type " + std::to_string(box++) + " " + std::string(1, c));
        // The result is empty when every action ran; otherwise it tells which action failed and
        // why, so callers compare it with "".
        return play(actions);
    }
};

// Serves both as a fixture and as the expected value in whole-class comparisons. The reasons and
// questions flags keep their defaults, and category is an index into the document's category list,
// not a name.
ContestClass makeClass(const std::string& name, char official, Cuts cuts, int32_t category = 0) {
    ContestClass c;
    c.name = name;
    c.officialPlacing = official;
    c.cuts = cuts;
    c.category = category;
    return c;
}

// The document starts without categories here, so the "none" that is found must come from opening
// the dialog. It is written to the document as well as shown in the list.
TEST(SetupClassesDialog, OpeningAddsNoneAndClearsTheBoxes) {
    ClassesDriver d;
    d.open();
    const MemoryDialogHost& h = *d.host;
    EXPECT_EQ(d.doc().categories, (std::vector<std::string>{"none"}));
    EXPECT_EQ(testing::listLines(h, kCategory), (Lines{"none"}));
    EXPECT_EQ(h.listSelected(kCategory), 0);
    EXPECT_EQ(h.text(kClassName), "");
    EXPECT_EQ(h.text(kOfficial), "A");
    EXPECT_EQ(h.text(kOrder), "( 1 , 2 , 3 , 4 )");
    EXPECT_EQ(h.text(kCut1), "0");
    EXPECT_EQ(h.text(kCut3), "0");
    EXPECT_EQ(h.focused(), kClassName);
    EXPECT_EQ(h.defaultButton(), kAdd);
    // Leaving at once keeps the "none" and saves it.
    ASSERT_EQ(d.play({"click 1003"}), "");
    ContestDocument back;
    // parseContest gives a false result on success, hence ASSERT_FALSE before the parsed document
    // is used.
    ASSERT_FALSE(parseContest(testing::readFileBytes(d.fake.currentPath), back, "x"));
    EXPECT_EQ(back.categories, (std::vector<std::string>{"none"}));
}

TEST(SetupClassesDialog, FocusMovesOnAsAClassIsTyped) {
    ClassesDriver d;
    d.open();
    // One letter is enough to move the focus on to the first cut. The lower-case c is stored as C,
    // the third placing when the orders are counted up from A = 1,2,3,4 and B = 1,2,4,3, which
    // gives 1,3,2,4.
    ASSERT_EQ(d.play({"type 1008 Heifers", "type 1010 c"}), "");
    EXPECT_EQ(d.host->text(kOfficial), "C");
    EXPECT_EQ(d.host->text(kOrder), "( 1 , 3 , 2 , 4 )");
    EXPECT_EQ(d.host->focused(), kCut1);
    ASSERT_EQ(d.play({"type 1011 3"}), "");
    EXPECT_EQ(d.host->focused(), kCut2);
    ASSERT_EQ(d.play({"type 1012 2"}), "");
    EXPECT_EQ(d.host->focused(), kCut3);
    ASSERT_EQ(d.play({"type 1013 1"}), "");
    EXPECT_EQ(d.host->focused(), kCategory);
    // X is the last of the 24 possible orders of four items, so Y has no order and the field shows
    // zeros.
    ASSERT_EQ(d.play({"type 1010 Y"}), "");
    EXPECT_EQ(d.host->text(kOrder), "( 0 , 0 , 0 , 0 )");
    ASSERT_EQ(d.play({"type 1010 "}), "");
    EXPECT_EQ(d.host->text(kOrder), "( 0 , 0 , 0 , 0 )");  // an empty box leaves the order field
    EXPECT_EQ(d.host->focused(), kCut1);
}

// Each case starts from a newly opened dialog, types its values and presses Add. Boxes that a case
// leaves out keep their opening values, official A and cuts of 0, so only the typed values can
// cause the refusal.
TEST(SetupClassesDialog, ChecksOfTheBoxes) {
    // One text covers all three cut rules, so the cases below tell the rules apart only by their
    // numbers.
    const std::string illegal =
        "Illegal value for cuts.\nThe total of the three cuts cannot be greater than 15.\nIf the "
        "cuts add to 15, the "
        "middle cut cannot be greater than 5.\nIf the cuts add to 14, the middle cut cannot be "
        "greater than 8.\n";
    struct Case {
        std::vector<std::string> actions;
        std::string message;  // "" when the class is added
    };
    // The cuts sit on both sides of each limit: 5+5+5 is 15 with a middle of 5 and passes, 4+6+5
    // is 15 with a middle of 6 and fails; 2+8+4 is 14 and passes, 2+9+3 is 14 and fails; 7+7+2 is
    // 16 and fails. Empty cut boxes are accepted. 4294967297 is 2^32 + 1, which would pass as a
    // cut of 1 if it were cut down to 32 bits.
    const Case cases[] = {
        {{"type 1008 ", "type 1010 B"}, "You didn't enter a class name!"},
        {{"type 1008 Bulls", "type 1010 "}, "Error:  no score entered."},
        {{"type 1008 Bulls", "type 1010 ab"}, "Error:  too many letters entered for score."},
        {{"type 1008 Bulls", "type 1010 y"}, "Error:  score must be between A and X <Y>."},
        {{"type 1008 Bulls", "type 1010 Z"}, "Error:  score must be between A and X <Z>."},
        {{"type 1008 Bulls", "type 1011 5", "type 1012 5", "type 1013 5"}, ""},
        {{"type 1008 Bulls", "type 1011 4", "type 1012 6", "type 1013 5"}, illegal},
        {{"type 1008 Bulls", "type 1011 2", "type 1012 8", "type 1013 4"}, ""},
        {{"type 1008 Bulls", "type 1011 2", "type 1012 9", "type 1013 3"}, illegal},
        {{"type 1008 Bulls", "type 1011 7", "type 1012 7", "type 1013 2"}, illegal},
        {{"type 1008 Bulls", "type 1011 ", "type 1012 ", "type 1013 "}, ""},
        {{"type 1008 Bulls", "type 1011 4294967297", "type 1012 0", "type 1013 0"}, illegal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.actions.back());
        ClassesDriver d;
        d.open();
        // The cases are const, so the script is copied before the press of Add is appended.
        std::vector<std::string> actions = c.actions;
        actions.push_back("click 1006");
        ASSERT_EQ(d.play(actions), "");
        if (c.message.empty()) {
            EXPECT_TRUE(d.fake.messages.shown.empty());
            EXPECT_EQ(d.doc().classes.size(), 1u);
        } else {
            ASSERT_EQ(d.fake.messages.shown.size(), 1u);
            EXPECT_EQ(d.lastMessage()->text, c.message);
            EXPECT_EQ(d.lastMessage()->caption, "Warning");
            // A refused Add must leave both the document and the list boxes untouched.
            EXPECT_TRUE(d.doc().classes.empty());
            EXPECT_EQ(d.host->listCount(kNameList), 0);
        }
    }
}

// Five list boxes side by side act as the columns of one table, so row n of each must describe the
// same class. The three classes use different flags, letters and cuts to make a mixed-up column
// visible.
TEST(SetupClassesDialog, AddedClassesAreListedAsOneTable) {
    ClassesDriver d;
    d.doc().categories = {"none"};
    d.open();
    ASSERT_EQ(d.enter("Heifers", "A", "321"), "");
    // Control 1055 sets the questions flag and 1009 the reasons flag. A click toggles, so one
    // click sets the flag only because each Add has cleared the check boxes.
    ASSERT_EQ(d.play({"click 1055", "click 1006"}), "");
    ASSERT_EQ(d.enter("Barrows", "B", "111"), "");
    ASSERT_EQ(d.play({"click 1009", "click 1055", "click 1006"}), "");
    ASSERT_EQ(d.enter("Ewes", "X", "231"), "");
    ASSERT_EQ(d.play({"click 1009", "click 1006"}), "");
    EXPECT_TRUE(d.fake.messages.shown.empty());
    EXPECT_EQ(testing::listLines(*d.host, kNameList),
              (Lines{" 1.  Heifers", " 2.  Barrows", " 3.  Ewes"}));
    // A flag that is not set is shown as a dash: Heifers has questions only, Barrows has both and
    // Ewes has reasons only.
    EXPECT_EQ(testing::listLines(*d.host, kFlagsList), (Lines{"   --Q", "   R-Q", "   R--"}));
    EXPECT_EQ(testing::listLines(*d.host, kOfficialList),
              (Lines{"   A (1,2,3,4)", "   B (1,2,4,3)", "   X (4,3,2,1)"}));
    EXPECT_EQ(testing::listLines(*d.host, kCutsList),
              (Lines{"  (3,2,1)", "  (1,1,1)", "  (2,3,1)"}));
    EXPECT_EQ(testing::listLines(*d.host, kCategoryList), (Lines{"none", "none", "none"}));
    const ContestClass& ewes = d.doc().classes[2];
    EXPECT_EQ(ewes.name, "Ewes");
    EXPECT_TRUE(ewes.hasReasons);
    EXPECT_FALSE(ewes.hasQuestions);
    EXPECT_EQ(ewes.officialPlacing, 'X');
    EXPECT_EQ(ewes.cuts, (Cuts{2, 3, 1}));
    // The boxes are cleared for the next class.
    EXPECT_EQ(d.host->text(kClassName), "");
    EXPECT_FALSE(d.host->checked(kReasons));
    EXPECT_EQ(d.host->focused(), kClassName);
    EXPECT_EQ(d.host->defaultButton(), kAdd);
}

TEST(SetupClassesDialog, SelectingLoadsTheClassAndUpdateChangesIt) {
    ClassesDriver d;
    d.doc().categories = {"Beef", "Swine"};
    // "Lost" has category 7 although only indexes 0 and 1 exist. It must be listed under the first
    // category, Beef, instead of being looked up out of range.
    d.doc().classes = {makeClass("Heifers", 'A', {3, 2, 1}),
                       makeClass("Barrows", 'D', {1, 4, 2}, 1),
                       makeClass("Lost", 'B', {1, 1, 1}, 7)};
    d.open();
    EXPECT_EQ(testing::listLines(*d.host, kCategoryList), (Lines{"Beef", "Swine", "Beef"}));
    // The row is picked in one list only; the loop below checks that the other lists follow it.
    ASSERT_EQ(d.play({"select 1019 1"}), "");
    for (int list : {kNameList, kFlagsList, kOfficialList, kCutsList, kCategoryList})
        EXPECT_EQ(d.host->listSelected(list), 1) << list;
    EXPECT_EQ(d.host->text(kClassName), "Barrows");
    EXPECT_EQ(d.host->text(kOfficial), "D");
    EXPECT_EQ(d.host->text(kOrder), "( 1 , 3 , 4 , 2 )");
    EXPECT_EQ(d.host->text(kCut2), "4");
    EXPECT_EQ(d.host->listSelected(kCategory), 1);
    EXPECT_EQ(d.host->focused(), kCategory);
    EXPECT_EQ(d.host->defaultButton(), kUpdate);

    // Add is refused while a row is selected, and the refusal keeps the selection, so Update stays
    // the default button.
    ASSERT_EQ(d.play({"click 1006"}), "");
    // takeMessages() gives each message as "caption | text" and empties the record, so every later
    // check sees only newer messages.
    EXPECT_EQ(d.takeMessages(),
              (Lines{"Warning | Once a class is selected you can only update it."}));
    EXPECT_EQ(d.host->defaultButton(), kUpdate);
    EXPECT_EQ(d.doc().classes.size(), 3u);

    // A refused update keeps the class as it was.
    ASSERT_EQ(d.play({"type 1010 Y", "click 1007"}), "");
    EXPECT_EQ(d.takeMessages(), (Lines{"Warning | Error:  score must be between A and X <Y>."}));
    EXPECT_EQ(d.doc().classes[1], makeClass("Barrows", 'D', {1, 4, 2}, 1));
    EXPECT_EQ(d.host->defaultButton(), kAdd);

    ASSERT_EQ(d.play({"select 1016 2"}), "");
    EXPECT_EQ(d.host->listSelected(kCategory), 0);  // a category outside the list shows the first
    // The cuts are not typed again, so {1, 1, 1} in the result shows that Update takes the values
    // loaded by the selection. The category changes from the stray 7 to a valid 1.
    ASSERT_EQ(d.play({"type 1008 Gilts", "type 1010 E", "select 1075 1", "click 1007"}), "");
    EXPECT_EQ(d.doc().classes[2], makeClass("Gilts", 'E', {1, 1, 1}, 1));
    EXPECT_EQ(testing::listLines(*d.host, kNameList),
              (Lines{" 1.  Heifers", " 2.  Barrows", " 3.  Gilts"}));
    EXPECT_EQ(d.host->listSelected(kNameList), -1);

    // The successful update dropped the selection, so a second press has no class to act on.
    ASSERT_EQ(d.play({"click 1007"}), "");
    EXPECT_EQ(d.takeMessages(),
              (Lines{"Warning | No class is selected, so an update is not possible."}));
    // Focus alone switches the default button to Update, even with no row selected.
    ASSERT_EQ(d.play({"focus 1018"}), "");
    EXPECT_EQ(d.host->defaultButton(), kUpdate);
    ASSERT_EQ(d.play({"click 1014"}), "");
    EXPECT_EQ(d.host->defaultButton(), kAdd);
}

TEST(SetupClassesDialog, RemoveRenumbersAndIsRefusedOnceScoresExist) {
    ClassesDriver d;
    d.doc().classes = {makeClass("One", 'A', {}), makeClass("Two", 'B', {}),
                       makeClass("Three", 'C', {})};
    d.open();
    ASSERT_EQ(d.play({"click 1005"}), "");
    EXPECT_EQ(d.takeMessages(), (Lines{"Warning | No items selected."}));
    // Removing the first class moves the others up: Two goes from index 1 to 0, and its row number
    // is made anew from the position.
    ASSERT_EQ(d.play({"select 1016 0", "click 1005"}), "");
    EXPECT_TRUE(d.fake.messages.shown.empty());
    ASSERT_EQ(d.doc().classes.size(), 2u);
    EXPECT_EQ(d.doc().classes[0].name, "Two");
    EXPECT_EQ(testing::listLines(*d.host, kNameList), (Lines{" 1.  Two", " 2.  Three"}));
    EXPECT_EQ(d.host->defaultButton(), kAdd);

    // Scores are keyed by contestant number and then by class index. This entry belongs to class 0
    // while the removal tried next is of class 1, so any score at all blocks removal, even one
    // with default contents.
    d.doc().scores[101][0] = ScoreEntry{};
    ASSERT_EQ(d.play({"select 1016 1", "click 1005"}), "");
    EXPECT_EQ(d.takeMessages(),
              (Lines{"Error | You cannot delete a class once scores have been input."}));
    EXPECT_EQ(d.doc().classes.size(), 2u);
    // Being refused still ends the selection and empties the boxes.
    EXPECT_EQ(d.host->listSelected(kNameList), -1);
    EXPECT_EQ(d.host->text(kClassName), "");
}

// Unlike removing one class, clearing them all is not blocked by scores; the confirmation is the
// only barrier.
TEST(SetupClassesDialog, ClearAllAsksFirstAndIgnoresScores) {
    ClassesDriver d;
    d.doc().classes = {makeClass("One", 'A', {}), makeClass("Two", 'B', {})};
    d.doc().scores[101][1] = ScoreEntry{'C', 40, 0, 0};
    d.open();
    ASSERT_EQ(d.play({"click 1004"}), "");  // the default answer is Cancel
    ASSERT_EQ(d.fake.messages.shown.size(), 1u);
    EXPECT_EQ(d.lastMessage()->text, "This will delete all classes!  Continue?");
    EXPECT_EQ(d.lastMessage()->caption, "Warning");
    EXPECT_EQ(d.lastMessage()->buttons, MessageButtons::OkCancel);
    EXPECT_EQ(d.lastMessage()->defaultAnswer, MessageAnswer::Cancel);
    EXPECT_EQ(d.doc().classes.size(), 2u);
    // A queued answer replaces the default one for the next question.
    d.fake.messages.answers.push_back(MessageAnswer::Ok);
    // The focus is first moved to a list, so finding it on the class name afterwards shows that
    // clearing moved it.
    ASSERT_EQ(d.play({"focus 1016", "click 1004"}), "");
    EXPECT_TRUE(d.doc().classes.empty());
    EXPECT_EQ(d.host->listCount(kCutsList), 0);
    EXPECT_EQ(d.host->focused(), kClassName);
    EXPECT_EQ(d.host->defaultButton(), kAdd);
    // The score entry for class 1 stays in the document although the class is gone.
    EXPECT_EQ(d.doc().scores[101].count(1), 1u);
}

// The Done button and the close box must end the dialog in the same way, so both run through the
// same steps.
TEST(SetupClassesDialog, DoneRescoresAndSaves) {
    for (const char* how : {"click 1003", "close"}) {
        SCOPED_TRACE(how);
        ClassesDriver d;
        d.doc().classes = {makeClass("One", 'A', {3, 2, 1})};
        d.doc().scores[101][0] = ScoreEntry{'A', 50, 0, 0};
        d.open();
        // Changing the official placing makes the stored score of 50 out of date, which gives Done
        // something to recalculate.
        ASSERT_EQ(d.play({"select 1016 0", "type 1010 B", "click 1007"}), "");
        EXPECT_EQ(d.doc().scores[101][0].placingScore, 50);  // not before Done
        // Escape neither closes the dialog nor discards anything here.
        ASSERT_EQ(d.play({"escape"}), "");
        EXPECT_TRUE(d.host->isOpen());
        ASSERT_EQ(d.play({how}), "");
        EXPECT_TRUE(d.host->closed());
        EXPECT_EQ(d.doc().scores[101][0].placingScore,
                  49);  // A against B: items 3 and 4 swapped, cut 1
        EXPECT_TRUE(d.fake.report.isWelcome());
        EXPECT_TRUE(d.saved());
    }
}

}  // namespace
}  // namespace scoralis
