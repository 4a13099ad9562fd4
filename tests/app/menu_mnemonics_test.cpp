// Menus whose items share a mnemonic, worked from the keyboard: Alt+R opens Results Reports,
// where "&Overall", "&Placings", ... mark both an individual and a team item.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

#include "app/main_window.h"
#include "app/menu_table.h"

namespace scoralis {
namespace {

QMenu* openMenu(MainWindow& window, Qt::Key key) {
    QTest::keyClick(&window, key, Qt::AltModifier);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

TEST(MenuMnemonics, ARepeatedMnemonicHighlightsTheFirstItemThenTheNext) {
    struct Case {
        char key;
        std::vector<int> highlighted;  // after each press, in turn
    };
    const Case cases[] = {
        {'o',
         {command::kHighIndividualOverall, command::kHighTeamOverall,
          command::kHighIndividualOverall}},  // Individual, Team, Individual again
        {'p', {command::kHighIndividualPlacings, command::kHighTeamPlacings}},
        {'q',
         {command::kHighIndividualQuestions, command::kHighTeamQuestions,
          command::kHighIndividualQuestions}},
    };
    for (const Case& c : cases) {
        MainWindow window;
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QMenu* menu = openMenu(window, Qt::Key_R);
        ASSERT_NE(menu, nullptr) << c.key;
        for (size_t press = 0; press < c.highlighted.size(); ++press) {
            QTest::keyClick(menu, c.key);
            ASSERT_NE(menu->activeAction(), nullptr) << c.key << press;
            EXPECT_EQ(menu->activeAction(), window.action(c.highlighted[press])) << c.key << press;
        }
        menu->close();
        QApplication::processEvents();
    }
}

TEST(MenuMnemonics, EnterAfterOnePressRunsTheFirstItem) {
    MainWindow window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    int triggered = 0;
    QObject::connect(window.action(command::kHighIndividualOverall), &QAction::triggered,
                     [&] { triggered = command::kHighIndividualOverall; });
    QObject::connect(window.action(command::kHighTeamOverall), &QAction::triggered,
                     [&] { triggered = command::kHighTeamOverall; });
    QMenu* menu = openMenu(window, Qt::Key_R);
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, 'o');
    QTest::keyClick(menu, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(triggered, command::kHighIndividualOverall);
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

}  // namespace
}  // namespace scoralis
