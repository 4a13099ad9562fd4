// The labels' letters in the score-entry dialogs, pressed with Alt on the real window: each takes
// the focus to its box, and Alt with a letter no label has types nothing into the box that has
// the focus, so the placing typed next is not lost in the wrong box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "app/qt_dialog_host.h"
#include "app/qt_message_boxes.h"
#include "dialogs/lookup_scores_dialog.h"
#include "dialogs/placings_by_group_dialog.h"
#include "dialogs/score_entry_helpers.h"
#include "platform/session_file.h"
#include "support/fake_services.h"

namespace scoralis {
namespace {

using namespace score_controls;

const std::string kSample = std::string(SCORALIS_SOURCE_DIR) + "/examples/sample-contest.scl";

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, key, modifiers);
}

TEST(ScoreEntryMnemonics, LookupLettersReachTheirBoxesAndOthersTypeNothing) {
    messageBoxHook().arm();
    testing::FakeSession fake;
    ASSERT_TRUE(readContest(fake.session, kSample));
    QtDialogHost host(lookupScoresDialogTemplate(), nullptr);
    LookupScoresDialog dialog(fake.session);
    host.open(dialog);
    host.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(host.window()));
    ASSERT_EQ(host.focused(), lookup_scores::kNumberBox);
    QTest::keyClicks(QApplication::focusWidget(), "101");

    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* typed;  // then typed as it is
        int focused;
        const char* number;
        const char* placing;
    };
    const Step steps[] = {
        {Qt::Key_E, Qt::AltModifier, "", lookup_scores::kNumberBox, "101", ""},  // no label's
        {Qt::Key_C, Qt::AltModifier, "", kClassList, "101", ""},
        {Qt::Key_Down, Qt::NoModifier, "", kClassList, "101", ""},
        {Qt::Key_R, Qt::AltModifier, "b", kPlacingBox, "101", "B"},
        {Qt::Key_X, Qt::AltModifier, "", kPlacingBox, "101", "B"},
        {Qt::Key_N, Qt::AltModifier, "", lookup_scores::kNumberBox, "101", "B"},
        {Qt::Key_E, Qt::AltModifier | Qt::ShiftModifier, "", lookup_scores::kNumberBox, "101", "B"},
    };
    for (const Step& step : steps) {
        press(step.key, step.modifiers);
        if (*step.typed)
            QTest::keyClicks(QApplication::focusWidget(), step.typed);
        EXPECT_EQ(host.focused(), step.focused) << step.key;
        EXPECT_EQ(host.text(lookup_scores::kNumberBox), step.number) << step.key;
        EXPECT_EQ(host.text(kPlacingBox), step.placing) << step.key;
    }
    // Enter scores the placing typed after Alt+R.
    press(Qt::Key_Return);
    EXPECT_EQ(scoreOf(fake.document, 101, 0).placingLetter, 'B');
    EXPECT_TRUE(messageBoxHook().shown.empty());
    messageBoxHook() = {};
}

// In Input Scores By Group the score box is the placing's, on the same letter.
TEST(ScoreEntryMnemonics, InputPlacingsScoreBoxOnTheSameLetter) {
    messageBoxHook().arm();
    testing::FakeSession fake;
    ASSERT_TRUE(readContest(fake.session, kSample));
    QtDialogHost host(placingsByGroupDialogTemplate(), nullptr);
    PlacingsByGroupDialog dialog(fake.session);
    host.open(dialog);
    host.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(host.window()));
    press(Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(host.focused(), kClassList);
    press(Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(host.focused(), kPlacingBox);
    press(Qt::Key_Q, Qt::AltModifier);  // no label's letter here
    EXPECT_EQ(host.text(kPlacingBox), "");
    messageBoxHook() = {};
}

}  // namespace
}  // namespace scoralis
