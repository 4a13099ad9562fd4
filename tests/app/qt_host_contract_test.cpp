// Where the Qt host must do as the in-memory host does, through real widgets and keys: the line
// a key moves from after a delete, and captions holding "&" set while the dialog runs.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include "app/qt_dialog_host.h"
#include "dialogs/lookup_scores_dialog.h"
#include "dialogs/score_entry_helpers.h"
#include "platform/memory_dialog_host.h"
#include "support/fake_services.h"
#include "support/recording_dialog.h"

namespace scoralis {
namespace {

const DialogTemplate kTemplate{901,
                               "Contract",
                               {
                                   {12, ControlKind::ListBox, "Lines"},
                                   {20, ControlKind::Label, "Label"},
                                   {21, ControlKind::GroupBox, "Frame"},
                                   {22, ControlKind::CheckBox, "Tick"},
                                   {23, ControlKind::Radio, "Dot"},
                                   {30, ControlKind::Button, "Add", kStyleDefault},
                               }};

// The five lines a..e, line `selected` chosen, line `deleted` taken out by the dialog; then the
// user presses `key` on the list. The line the key lands on is the same in both hosts.
TEST(QtHostContract, TheCurrentLineAfterADeleteInTheQtHost) {
    struct Case {
        int selected;  // -1: none
        int deleted;
        bool down;
        int landsOn;
    };
    const Case cases[] = {
        {2, 2, true, 0},   // the selected line went: nothing is current, Down takes line 0
        {2, 2, false, 0},  // and Up too, in a list
        {3, 1, true, 3},   // a line above went: the chosen one moved up to 2, Down goes on to 3
        {3, 1, false, 1}, {1, 3, true, 2},  // a line below went: nothing moved
        {4, 0, false, 2}, {-1, 0, true, 0},
        {4, 3, true, 3},  // the last line, now line 3: Down stays there
    };
    for (const Case& c : cases) {
        const auto fill = [&](DialogHost& host) {
            for (const char* line : {"a", "b", "c", "d", "e"})
                host.listAdd(12, line);
            if (c.selected >= 0)
                host.listSelect(12, c.selected);
            host.listDelete(12, c.deleted);
        };
        testing::FakeMessages messages;
        MemoryDialogHost memory(kTemplate, messages);
        testing::RecordingDialog memoryDialog;
        memory.open(memoryDialog);
        fill(memory);
        memory.listKey(12, c.down ? ListKey::Down : ListKey::Up);

        QtDialogHost qt(kTemplate, nullptr);
        testing::RecordingDialog qtDialog;
        qt.open(qtDialog);
        qt.window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(qt.window()));
        fill(qt);
        auto* list = qobject_cast<QListWidget*>(qt.widget(12));
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClick(list, c.down ? Qt::Key_Down : Qt::Key_Up);

        EXPECT_EQ(memory.listSelected(12), c.landsOn) << c.selected << " " << c.deleted;
        EXPECT_EQ(qt.listSelected(12), c.landsOn) << c.selected << " " << c.deleted;
        EXPECT_EQ(list->currentRow(), c.landsOn) << c.selected << " " << c.deleted;
    }
}

// A caption the dialog sets holds its "&" as text, never as a mnemonic, and reads back as set;
// the form's own mnemonic stays when the words do not change.
TEST(QtHostContract, ACaptionWithAmpersandSetAtRunTime) {
    struct Case {
        const DialogTemplate* dialog;
        int id;
    };
    const DialogTemplate lookup = lookupScoresDialogTemplate();
    const Case cases[] = {
        {&kTemplate, 20},
        {&kTemplate, 21},
        {&kTemplate, 22},
        {&kTemplate, 23},
        {&kTemplate, 30},
        {&lookup, score_controls::kLastFrame},
        {&lookup, score_controls::kScore},
    };
    for (const Case& c : cases) {
        QtDialogHost host(*c.dialog, nullptr);
        testing::RecordingDialog dialog;
        host.open(dialog);
        for (const char* caption : {"Smith & Sons", "&Add", "R&&D", "<b>Ames</b>"}) {
            host.setText(c.id, caption);
            EXPECT_EQ(host.text(c.id), caption) << c.id;
            QWidget* w = host.widget(c.id);
            QString shown;
            if (auto* button = qobject_cast<QAbstractButton*>(w))
                shown = button->text();
            else if (auto* group = qobject_cast<QGroupBox*>(w))
                shown = group->title();
            if (!shown.isNull()) {
                EXPECT_TRUE(QKeySequence::mnemonic(shown).isEmpty())
                    << c.id << " " << shown.toStdString();
            } else if (auto* label = qobject_cast<QLabel*>(w)) {
                EXPECT_EQ(label->text(), caption) << c.id;
                EXPECT_EQ(label->textFormat(), Qt::PlainText) << c.id;
                EXPECT_EQ(label->buddy(), nullptr) << c.id;
            } else {
                ADD_FAILURE() << "control " << c.id << " is of another kind";
            }
        }
    }
    // Set to its own words again, the Score button keeps its letter.
    QtDialogHost host(lookup, nullptr);
    testing::RecordingDialog dialog;
    host.open(dialog);
    auto* score = qobject_cast<QAbstractButton*>(host.widget(score_controls::kScore));
    const QString before = score->text();
    host.setText(score_controls::kScore, "Score");
    EXPECT_EQ(score->text(), before);
    EXPECT_FALSE(QKeySequence::mnemonic(score->text()).isEmpty());
}

}  // namespace
}  // namespace scoralis
