// Input Placings Scores By Group on a real Qt window: a group keyed with the keyboard alone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTest>

#include "app/qt_dialog_host.h"
#include "app/qt_message_boxes.h"
#include "dialogs/placings_by_group_dialog.h"
#include "dialogs/score_entry_contest.h"
#include "dialogs/score_entry_helpers.h"

namespace scoralis {
namespace {

using namespace score_controls;

// Message boxes are answered by the test hook: each one is recorded and gets its default answer.
struct MessageRecorder {
    MessageRecorder() { messageBoxHook().arm(); }
    ~MessageRecorder() { messageBoxHook() = {}; }
    std::vector<std::string> shown() const {
        std::vector<std::string> out;
        for (const auto& m : messageBoxHook().shown)
            out.push_back(m.caption + ": " + m.text);
        return out;
    }
};

// Sends a key to whatever has the keyboard focus, as the keyboard would.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, key, modifiers);
}

void typeText(const char* text) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    if (*text)
        QTest::keyClicks(target, text);
}

// Back-tabs until the widget has the focus, as a user would.
void backTabTo(QWidget* target) {
    for (int i = 0; i < 20 && QApplication::focusWidget() != target; ++i)
        press(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), target);
}

TEST(PlacingsByGroupQt, APlacingsGroupIsKeyedWithTheKeyboardAlone) {
    MessageRecorder messages;
    testing::FakeSession fake;
    testing::fillScoreEntryContest(fake.document);
    QtDialogHost host(placingsByGroupDialogTemplate(), nullptr);
    PlacingsByGroupDialog dialog(fake.session);
    host.open(dialog);
    host.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(host.window()));
    QWidget* scoreBox = host.widget(kPlacingBox);
    QWidget* classList = host.widget(kClassList);
    QWidget* groupList = host.widget(score_by_group::kGroupList);
    EXPECT_EQ(QApplication::focusWidget(), scoreBox);

    // Back-tab to the group list and arrow down to group C (nothing happens yet: no class), then
    // back-tab to the class list and take the first class: the focus comes back to the score box.
    backTabTo(groupList);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_EQ(dialog.currentGroup(), 2);
    EXPECT_EQ(QApplication::focusWidget(), groupList);
    backTabTo(classList);
    press(Qt::Key_Down);
    EXPECT_EQ(dialog.currentClass(), 0);
    EXPECT_EQ(host.text(score_by_group::kNumber), "103");
    EXPECT_EQ(QApplication::focusWidget(), scoreBox);

    struct Step {
        const char* typed;
        const char* proposedAfter;
    };
    // 108 has no name; a refused Y keeps 113 proposed; the focus never leaves the score box.
    const Step steps[] = {{"b", "113"}, {"y", "113"}, {"z", ""}};
    for (const Step& step : steps) {
        typeText(step.typed);
        press(Qt::Key_Return);
        EXPECT_EQ(host.text(score_by_group::kNumber), step.proposedAfter) << step.typed;
        EXPECT_EQ(host.text(kPlacingBox), "") << step.typed;
        EXPECT_EQ(QApplication::focusWidget(), scoreBox) << step.typed;
    }
    EXPECT_EQ(
        messages.shown(),
        std::vector<std::string>{"Warning: Error:  score must be between A and X <Y> (Z=zero)."});
    EXPECT_EQ(scoreOf(fake.document, 103, 0), (ScoreEntry{'B', 50, 0, 0}));
    EXPECT_EQ(scoreOf(fake.document, 113, 0), (ScoreEntry{'Z', 0, 0, 0}));
    EXPECT_EQ(dialog.currentClass(), std::nullopt);  // the group is done

    // Lines are found by typing what follows their leading blanks: group A, then class 2.
    backTabTo(groupList);
    typeText("a");
    EXPECT_EQ(dialog.currentGroup(), 0);
    backTabTo(classList);
    typeText("2");
    EXPECT_EQ(dialog.currentClass(), 1);
    EXPECT_EQ(QApplication::focusWidget(), scoreBox);
    for (const char* letter : {"a", "c", ""}) {
        typeText(letter);
        press(Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), scoreBox) << letter;
    }
    EXPECT_EQ(scoreOf(fake.document, 101, 1), (ScoreEntry{'A', 50, 0, 0}));
    EXPECT_EQ(scoreOf(fake.document, 106, 1), (ScoreEntry{'C', 48, 0, 0}));
    EXPECT_EQ(scoreOf(fake.document, 111, 1), ScoreEntry{});  // passed over
    EXPECT_EQ(dialog.currentGroup(), std::nullopt);
    EXPECT_EQ(messages.shown().size(), 1u);
    press(Qt::Key_Escape);
    EXPECT_TRUE(host.isClosed());
}

// Choosing a class for a group that already has scores asks whether to re-enter them; No clears
// both choices, whether the class was taken with the mouse or with the keyboard.
TEST(PlacingsByGroupQt, NoToReenteringClearsClassAndGroupFromTheKeyboardToo) {
    for (const bool keyboard : {false, true}) {
        MessageRecorder messages;
        messageBoxHook().answers.push_back(MessageAnswer::No);
        testing::FakeSession fake;
        testing::fillScoreEntryContest(fake.document);
        storePlacing(fake.document, 103, 0, 'B');  // group C of the first class has a score
        QtDialogHost host(placingsByGroupDialogTemplate(), nullptr);
        PlacingsByGroupDialog dialog(fake.session);
        host.open(dialog);
        host.window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(host.window()));
        auto* classList = qobject_cast<QListWidget*>(host.widget(kClassList));
        auto* groupList = qobject_cast<QListWidget*>(host.widget(score_by_group::kGroupList));
        QTest::mouseClick(groupList->viewport(), Qt::LeftButton, Qt::NoModifier,
                          groupList->visualItemRect(groupList->item(2)).center());
        ASSERT_EQ(dialog.currentGroup(), 2);
        if (keyboard) {
            backTabTo(classList);
            press(Qt::Key_Down);
        } else {
            QTest::mouseClick(classList->viewport(), Qt::LeftButton, Qt::NoModifier,
                              classList->visualItemRect(classList->item(0)).center());
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(messageBoxHook().shown.size(), 1u) << keyboard;
        EXPECT_EQ(dialog.currentClass(), std::nullopt) << keyboard;
        EXPECT_EQ(dialog.currentGroup(), std::nullopt) << keyboard;
        EXPECT_EQ(host.listSelected(kClassList), -1) << keyboard;
        EXPECT_EQ(host.listSelected(score_by_group::kGroupList), -1) << keyboard;
        EXPECT_TRUE(classList->selectedItems().isEmpty()) << keyboard;
        EXPECT_TRUE(groupList->selectedItems().isEmpty()) << keyboard;
        press(Qt::Key_Escape);
        EXPECT_TRUE(host.isClosed());
    }
}

}  // namespace
}  // namespace scoralis
