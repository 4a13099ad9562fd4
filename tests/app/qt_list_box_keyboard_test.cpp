// The Qt host's list boxes under the keyboard: the first arrow key takes the first line, and
// typing finds a line by what follows its leading blanks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "app/qt_dialog_host.h"

namespace scoralis {
namespace {

constexpr int kList = 10;
constexpr int kBox = 11;

struct Lines : Dialog {
    std::vector<std::string> lines;
    std::vector<int> chosen;  // the selection after each change
    void opened(DialogHost& host) override {
        for (const auto& line : lines)
            host.listAdd(kList, line);
        host.focus(kBox);
    }
    void selectionChanged(DialogHost& host, int id) override {
        if (id == kList)
            chosen.push_back(host.listSelected(kList));
    }
};

struct QtListBoxKeys : ::testing::Test {
    DialogTemplate dialogTemplate{
        900, "Lists", {{kList, ControlKind::ListBox, "Class"}, {kBox, ControlKind::Edit, "Box"}}};
    QtDialogHost host{dialogTemplate, nullptr};
    Lines dialog;

    void open(std::vector<std::string> lines) {
        dialog.lines = std::move(lines);
        host.open(dialog);
        host.window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(host.window()));
        host.widget(kList)->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), host.widget(kList));
    }
};

TEST_F(QtListBoxKeys, TheFirstArrowTakesTheFirstLine) {
    open({"   A   ", "   B   ", "   C   "});
    QTest::keyClick(host.widget(kList), Qt::Key_Down);
    QTest::keyClick(host.widget(kList), Qt::Key_Down);
    EXPECT_EQ(dialog.chosen, (std::vector<int>{0, 1}));
}

TEST_F(QtListBoxKeys, TypingLooksPastLeadingBlanks) {
    std::vector<std::string> classes;
    for (int n = 1; n <= 12; ++n)
        classes.push_back((n < 10 ? " " : "") + std::to_string(n) + ".  Class");
    open(classes);
    QTest::keyClicks(host.widget(kList), "12");  // one quick word: class 12, after class 1
    EXPECT_EQ(dialog.chosen, (std::vector<int>{0, 11}));
    EXPECT_EQ(host.listSelected(kList), 11);
}

TEST_F(QtListBoxKeys, OneKeyAgainStepsThroughItsLines) {
    open({"   Beef", "   Ayr", "   Bay", "   Cob"});
    QTest::keyClicks(host.widget(kList), "bbb");
    EXPECT_EQ(dialog.chosen, (std::vector<int>{0, 2, 0}));
}

}  // namespace
}  // namespace scoralis
