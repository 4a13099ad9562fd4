// Menus whose items share a mnemonic, worked from the keyboard: Alt+R opens Results Reports,
// where "&Overall", "&Placings", ... mark both an individual and a team item.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <algorithm>

#include <cctype>
#include <cstring>
#include <map>

#include "app/main_window.h"
#include "app/menu_table.h"
#include "platform/menu_commands.h"

namespace scoralis {
namespace {

// Sends Alt and the key to the window and returns the popup that is then active. The result is
// null when no popup opened or when it is not a QMenu, so callers check it before use.
QMenu* openMenu(MainWindow& window, Qt::Key key) {
    QTest::keyClick(&window, key, Qt::AltModifier);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

char mnemonicOf(const char* text) {
    const char* amp = text ? std::strchr(text, '&') : nullptr;
    return amp && amp[1] ? static_cast<char>(std::tolower(static_cast<unsigned char>(amp[1]))) : 0;
}

// A window whose menu items only record that they ran.
struct RecordingWindow {
    RecordingWindow() {
        window.show();
        window.activateWindow();
        for (const Menu& menu : menuTable())
            for (const MenuItem& item : menu.items) {
                if (item.id == 0)
                    continue;
                QAction* action = window.action(item.id);
                QObject::disconnect(action, &QAction::triggered, &window, nullptr);
                QObject::connect(action, &QAction::triggered, [this, id = item.id] { ran = id; });
            }
    }
    ~RecordingWindow() {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        QApplication::processEvents();
    }
    // Alt+ the menu's letter, then the item's letter: the item that ran, 0 for none.
    int press(char menuLetter, char itemLetter) {
        ran = 0;
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            return -2;
        QMenu* menu = openMenu(window, static_cast<Qt::Key>(std::toupper(menuLetter)));
        if (!menu)
            return -1;
        QTest::keyClick(menu, itemLetter);
        QApplication::processEvents();
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        QApplication::processEvents();
        return ran;
    }
    MainWindow window;
    int ran = 0;
};

// Alt+F, P prints at once: every letter that names one item of its menu runs that item.
TEST(MenuMnemonics, AMnemonicUniqueInItsMenuRunsItsItemAtOnce) {
    int checked = 0;
    for (const Menu& menu : menuTable()) {
        std::map<char, int> uses;
        for (const MenuItem& item : menu.items)
            if (item.id != 0)
                ++uses[mnemonicOf(item.text)];
        for (const MenuItem& item : menu.items) {
            const char letter = mnemonicOf(item.text);
            if (item.id == 0 || letter == 0 || uses[letter] != 1)
                continue;
            ++checked;
            // A window of its own each time: the menu bar of one that has just run an item from
            // the keyboard opens no menu for the next Alt+letter under the offscreen platform.
            RecordingWindow w;
            EXPECT_EQ(w.press(mnemonicOf(menu.title), letter), item.id)
                << menu.title << " " << item.text;
        }
    }
    EXPECT_GT(checked, 40);
    // The letters the new items once took from older ones.
    const struct {
        char menu, letter;
        int id;
    } older[] = {{'f', 'p', command::kPrint},
                 {'r', 'c', command::kCustomCategoryReport},
                 {'f', 'r', command::kRestorePreviousVersion},
                 {'r', 's', command::kContestantScoreCards},
                 {'f', 'n', command::kNewContest}};
    for (const auto& c : older) {
        RecordingWindow w;
        EXPECT_EQ(w.press(c.menu, c.letter), c.id) << c.menu << c.letter;
    }
}

// The items added to the first menus take letters of their own; only the Results Reports pairs
// (Individual and Team) share theirs.
TEST(MenuMnemonics, NewItemsTakeALetterOfTheirOwn) {
    const int added[] = {command::kExportResults,        command::kRestorePreviousVersion,
                         command::kMergeStations,        command::kImportScores,
                         command::kContestantScoreCards, command::kTeamScoreCards,
                         command::kShareNetwork,         command::kPrintJudgingCards,
                         command::kReadJudgingCards};
    for (const Menu& menu : menuTable())
        for (const MenuItem& item : menu.items) {
            if (std::find(std::begin(added), std::end(added), item.id) == std::end(added))
                continue;
            for (const MenuItem& other : menu.items) {
                if (other.id != 0 && other.id != item.id) {
                    EXPECT_NE(mnemonicOf(other.text), mnemonicOf(item.text))
                        << item.text << ", " << other.text;
                }
            }
        }
}

// Disabled, an item drops out of its letter: the one left with it runs at once.
TEST(MenuMnemonics, ADisabledItemAmongItemsSharingALetter) {
    struct Case {
        int disabled;
        char letter;
        int runs;
    };
    const Case cases[] = {
        {command::kHighIndividualOverall, 'o', command::kHighTeamOverall},
        {command::kHighTeamOverall, 'o', command::kHighIndividualOverall},
        {command::kHighTeamPlacings, 'p', command::kHighIndividualPlacings},
    };
    for (const Case& c : cases) {
        RecordingWindow w;
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
        w.window.action(c.disabled)->setEnabled(false);
        EXPECT_EQ(w.press('r', c.letter), c.runs) << c.disabled;
    }
}

// Ctrl+N, Ctrl+O, Ctrl+S and Ctrl+P, on keys no menu letter takes (those go with Alt).
TEST(MenuShortcuts, TheStandardKeysRunTheirItems) {
    RecordingWindow w;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    const std::map<Qt::Key, int> keys = {{Qt::Key_N, command::kNewContest},
                                         {Qt::Key_O, command::kOpenContest},
                                         {Qt::Key_S, command::kSaveContest},
                                         {Qt::Key_P, command::kPrint}};
    for (const auto& [key, id] : keys) {
        w.ran = 0;
        QTest::keyClick(&w.window, key, Qt::ControlModifier);
        EXPECT_EQ(w.ran, id) << key;
        EXPECT_EQ(w.window.action(id)->shortcut(), QKeySequence(Qt::ControlModifier | key));
    }
    int withShortcut = 0;
    for (const Menu& menu : menuTable())
        for (const MenuItem& item : menu.items)
            withShortcut += item.id != 0 && !w.window.action(item.id)->shortcut().isEmpty();
    EXPECT_EQ(withShortcut, 4);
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
