// Every dialog's form against its template, and the Tab order walked with the Tab key.
#include "app/dialog_forms.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "app/qt_dialog_host.h"
#include "app/qt_text.h"
#include "dialogs/dialog_catalog.h"
#include "dialogs/edit_contestants_dialog.h"
#include "dialogs/score_entry_contest.h"
#include "dialogs/setup_classes_dialog.h"
#include "dialogs/setup_teams_dialog.h"
#include "platform/session_file.h"
#include "support/fake_services.h"

namespace scoralis {

// Names the dialog in the test's messages.
void PrintTo(const DialogForm& form, std::ostream* os) {
    *os << form.name;
}

namespace {

// Stands in where a test needs an open window but no contest data: its opened() fills nothing in,
// so the controls keep what the form and the host gave them.
class IdleDialog : public Dialog {
  public:
    void opened(DialogHost&) override {}
};

// The template holds its label as code page bytes, so it is converted before it is compared with a
// widget's QString.
QString expectedLabel(const ControlTemplate& c) {
    return fromCodePage(c.label);
}

// Reads the control's id back out of the widget's object name: "c1016" gives 1016. A null widget,
// a name without the leading c, and one such as "combo", where toInt fails, all give 0, so callers
// can pass the focus widget without a check.
int idOf(const QWidget* w) {
    const QString name = w ? w->objectName() : QString();
    bool ok = false;
    const int id = name.startsWith(u'c') ? name.mid(1).toInt(&ok) : 0;
    return ok ? id : 0;
}

// The letter Alt presses for this text, or 0.
QChar mnemonicOf(const QString& text) {
    // The bound i + 1 leaves a last "&" alone, as no letter follows it.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        // Upper case, so that "&save" and "&Sort" count as the same key.
        if (text[i + 1] != u'&')
            return text[i + 1].toUpper();
        // "&&" is a drawn ampersand, so both characters are passed over. In "A && &B" the pair at
        // 2 and 3 is skipped and the "&" at 5 gives B; without the skip, the "&" at 3 would give
        // the space after it.
        ++i;
    }
    return {};
}

// QAbstractItemView takes in the list widgets, but also the view a combo box keeps for its own
// drop-down, which is why callers pair this with insideControl. Labels and group boxes do not
// count.
bool isInteractive(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w);
}

// Inside another control (a drop-down's own list, say): part of that control.
bool insideControl(const QWidget* w, const QWidget* root) {
    // Starts at the parent, so a control is never found to be inside itself, and stops at root,
    // which is not tested either.
    for (const QWidget* p = w->parentWidget(); p && p != root; p = p->parentWidget())
        if (isInteractive(p))
            return true;
    return false;
}

// Keeps no state: each test builds its own window or host from the form it is given, so no test
// sees what another did.
class DialogFormTest : public ::testing::TestWithParam<DialogForm> {};

// Checks in both directions. The first loop goes from the template to the form and finds what is
// missing or different; the second goes from the form back to the template and finds what is
// extra.
TEST_P(DialogFormTest, FormHoldsEveryControlOfItsTemplateAndNothingElse) {
    const DialogForm& form = GetParam();
    const DialogTemplate t = form.makeTemplate();
    EXPECT_EQ(t.id, form.templateId);
    QDialog window;
    form.setup(&window);
    std::set<int> ids;
    for (const auto& c : t.controls) {
        SCOPED_TRACE(c.id);
        ids.insert(c.id);
        auto* w = window.findChild<QWidget*>(controlName(c.id));
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(widgetFitsControl(w, c)) << w->metaObject()->className();
        QString shown;
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            shown = button->text();
        else if (auto* group = qobject_cast<QGroupBox*>(w))
            shown = group->title();
        else if (auto* text = qobject_cast<QLabel*>(w))
            shown = text->text();
        // A null text means the widget is of a kind that has no caption here, such as an edit box,
        // and there is nothing to compare. A Label is compared even then, so one that lost its
        // text still fails.
        if (!shown.isNull() || c.kind == ControlKind::Label) {
            EXPECT_EQ(withoutMnemonic(shown).toStdString(), expectedLabel(c).toStdString());
        }
        if (c.kind == ControlKind::Label) {
            EXPECT_EQ(mnemonicOf(shown), QChar()) << "a text without a buddy shows its &";
        }
        auto* label = window.findChild<QLabel*>(labelName(c.id));
        const bool boxLike = c.kind == ControlKind::Edit || c.kind == ControlKind::ListBox ||
                             c.kind == ControlKind::DropDown;
        // Buttons and group boxes carry their caption themselves; these kinds need a QLabel of
        // their own beside them. The buddy link is what takes Alt and the label's letter to the
        // box.
        if (boxLike && !c.label.empty()) {
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(withoutMnemonic(label->text()).toStdString(), expectedLabel(c).toStdString());
            EXPECT_EQ(label->buddy(), w);
        } else {
            EXPECT_EQ(label, nullptr) << "a label the template does not have";
        }
        if (c.kind == ControlKind::Edit && (c.styles & kStyleReadOnly)) {
            auto* edit = qobject_cast<QLineEdit*>(w);
            ASSERT_NE(edit, nullptr);
            EXPECT_TRUE(edit->isReadOnly());
            // A read-only line edit would still take the focus by default, so the form has to
            // switch that off for Tab to pass it by.
            EXPECT_EQ(edit->focusPolicy(), Qt::NoFocus);
        }
        if (auto* button = qobject_cast<QPushButton*>(w)) {
            // Compared both ways: a default button the template does not mark fails just as a
            // marked one that is not default.
            EXPECT_EQ(button->isDefault(), (c.styles & kStyleDefault) != 0);
        }
    }
    for (auto* w : window.findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (name.startsWith(u'c') || name.startsWith(u'l')) {
            bool number = false;
            const int id = name.mid(1).toInt(&number);
            // Only a c or l followed by a number is an id. Other names that happen to start with
            // these letters fail toInt and are left alone.
            if (number) {
                EXPECT_TRUE(ids.count(id)) << name.toStdString() << " is not in the template";
            }
        }
        // Catches controls without an id in their name as well: idOf gives 0 for them, which is
        // then looked up among the template's ids.
        if (isInteractive(w) && !insideControl(w, &window)) {
            EXPECT_TRUE(ids.count(idOf(w)))
                << w->metaObject()->className() << " " << name.toStdString()
                << " is no control of the template";
        }
    }
}

TEST_P(DialogFormTest, EveryButtonHasItsOwnMnemonic) {
    const DialogForm& form = GetParam();
    QDialog window;
    form.setup(&window);
    // One map for buttons, group titles and labels alike, since Alt and a letter works across the
    // whole window whatever kind of widget owns it.
    std::map<QChar, QString> taken;
    const auto take = [&taken](const QString& text) {
        const QChar letter = mnemonicOf(text);
        if (letter.isNull())
            return;
        // emplace leaves the first owner in place when the letter is taken, so it->second is the
        // earlier text and the message names both.
        const auto [it, fresh] = taken.emplace(letter, text);
        EXPECT_TRUE(fresh) << text.toStdString() << " and " << it->second.toStdString()
                           << " share Alt+" << QString(letter).toStdString();
    };
    for (auto* button : window.findChildren<QAbstractButton*>()) {
        // Only push buttons must have a letter. Check boxes and radio buttons may go without, but
        // may not share one.
        if (qobject_cast<QPushButton*>(button)) {
            EXPECT_FALSE(mnemonicOf(button->text()).isNull()) << button->text().toStdString();
        }
        take(button->text());
    }
    for (auto* group : window.findChildren<QGroupBox*>())
        take(group->title());
    for (auto* label : window.findChildren<QLabel*>()) {
        if (mnemonicOf(label->text()).isNull())
            continue;
        take(label->text());
        ASSERT_NE(label->buddy(), nullptr) << label->text().toStdString();
        EXPECT_NE(label->buddy()->focusPolicy(), Qt::NoFocus)
            << label->text().toStdString() << " leads to a box that takes no focus";
    }
}

TEST_P(DialogFormTest, HostReadsTheTemplatesTextsAndOpensWithinALaptopScreen) {
    const DialogForm& form = GetParam();
    const DialogTemplate t = form.makeTemplate();
    QtDialogHost host(t, nullptr);
    int defaults = 0;
    for (const auto& c : t.controls) {
        if (c.kind == ControlKind::Button || c.kind == ControlKind::CheckBox ||
            c.kind == ControlKind::Radio || c.kind == ControlKind::GroupBox) {
            // The form's text may carry an "&" that the template's label lacks, so this also holds
            // the host to giving the text back without it, in the template's own bytes.
            EXPECT_EQ(host.text(c.id), c.label) << c.id;
        }
        if (c.styles & kStyleDefault)
            defaults = c.id;
    }
    // With no default button in the template, defaults stays 0 and the host must answer 0 too.
    EXPECT_EQ(host.defaultButton(), defaults);
    // What the dialog asks for, frame included, on a 1366 x 768 screen.
    const QSize wanted = host.window()->sizeHint();
    EXPECT_LE(wanted.width(), 1366 - 16);
    EXPECT_LE(wanted.height(), 768 - 48);
    EXPECT_LE(host.window()->minimumSizeHint().height(), 768 - 48);
}

TEST_P(DialogFormTest, GrowingTheWindowGrowsTheListsNotTheBoxes) {
    const DialogForm& form = GetParam();
    const DialogTemplate t = form.makeTemplate();
    QtDialogHost host(t, nullptr);
    IdleDialog dialog;
    host.open(dialog);
    // Lets the pending show and layout events run first, so that the sizes noted below are the
    // settled ones.
    QApplication::processEvents();
    std::map<int, QSize> before;
    for (const auto& c : t.controls)
        before[c.id] = host.widget(c.id)->size();
    host.window()->resize(host.window()->size() + QSize(200, 150));
    // Lays the window out at once; otherwise the new sizes could wait for a later event and the
    // loop would measure the old ones.
    host.window()->layout()->activate();
    bool listGrew = false;
    for (const auto& c : t.controls) {
        const QSize now = host.widget(c.id)->size();
        // One list that grows is enough. Boxes and buttons are held to their height only, as they
        // may well become wider.
        if (c.kind == ControlKind::ListBox)
            listGrew = listGrew || now.height() > before[c.id].height();
        if (c.kind == ControlKind::Edit || c.kind == ControlKind::Button ||
            c.kind == ControlKind::DropDown) {
            EXPECT_EQ(now.height(), before[c.id].height()) << c.id;
        }
    }
    const bool hasList = std::any_of(t.controls.begin(), t.controls.end(),
                                     [](const auto& c) { return c.kind == ControlKind::ListBox; });
    EXPECT_EQ(listGrew, hasList);
    // dialog is declared after host and so is destroyed before it; the host ends it here while
    // both still exist.
    host.endDialog(kIdCancel);
}

// A radio button stands for its group: Tab reaches one button of it, the arrows the others.
int stopOf(const DialogTemplate& t, int id) {
    const ControlTemplate* c = t.control(id);
    // Group 0 becomes -1 and group 2 becomes -3, which keeps groups apart from control ids and
    // from the 0 that idOf gives for no control. An id the template does not know comes back
    // unchanged.
    return c && c->kind == ControlKind::Radio ? -1 - c->group : id;
}

// The controls Tab reaches: every one that takes typing or a press, but a read-only or disabled
// box, one button of a radio group, and one column only of lists that stand as one table.
std::set<int> tabStops(const DialogTemplate& t, const QtDialogHost& host) {
    std::set<int> stops;
    std::set<QString> tables;
    for (const auto& c : t.controls) {
        if (c.kind == ControlKind::Radio) {
            stops.insert(stopOf(t, c.id));
            continue;
        }
        if (c.kind == ControlKind::Label || c.kind == ControlKind::GroupBox)
            continue;
        if (c.styles & (kStyleReadOnly | kStyleDisabled))
            continue;
        // Lists with the same "inStep" value form one table. The first in template order goes in
        // as the stop; for the next ones the insert into tables fails and they are skipped. A
        // widget without the property gives an empty string and stands alone.
        const QString table = host.widget(c.id)->property("inStep").toString();
        if (!table.isEmpty() && !tables.insert(table).second)
            continue;
        stops.insert(c.id);
    }
    return stops;
}

// Returns the ids in the order Tab reaches them, with start first and not repeated when the walk
// comes round to it. The window must be active beforehand, or there is no focus widget to follow.
// A lost focus is noted as 0 and ends the walk, and most bounds one that never returns to start.
std::vector<int> walkTab(QtDialogHost& host, QWidget* start, size_t most) {
    std::vector<int> walked;
    start->setFocus(Qt::TabFocusReason);
    for (size_t i = 0; i < most; ++i) {
        QWidget* now = QApplication::focusWidget();
        walked.push_back(idOf(now));
        if (!now)
            break;
        QTest::keyClick(now, Qt::Key_Tab);
        if (QApplication::focusWidget() == start)
            break;
    }
    (void)host;
    return walked;
}

TEST_P(DialogFormTest, TabVisitsEveryControlOnceAndNoReadOnlyBox) {
    const DialogForm& form = GetParam();
    const DialogTemplate t = form.makeTemplate();
    QtDialogHost host(t, nullptr);
    IdleDialog dialog;
    host.open(dialog);
    QApplication::setActiveWindow(host.window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(host.window()));
    const std::set<int> stops = tabStops(t, host);
    ASSERT_FALSE(stops.empty());
    int first = 0;
    for (const auto& c : t.controls) {
        // Radio buttons are in stops under their negative group number, so their own ids do not
        // match and the walk starts at another kind of control.
        if (stops.count(c.id)) {
            first = c.id;
            break;
        }
    }
    // The five spare steps let a wrong stop show: with 8 stops due, up to 13 are recorded, so a
    // ninth makes the sizes differ instead of being cut off.
    std::vector<int> walked = walkTab(host, host.widget(first), stops.size() + 5);
    for (int& id : walked)
        id = stopOf(t, id);
    // Size and set together prove one visit each. For stops 1, 2, 3 a walk of 1, 2, 3, 2 has the
    // right set but the wrong size, and 1, 2, 2 the right size but the wrong set.
    EXPECT_EQ(walked.size(), stops.size());
    EXPECT_EQ(std::set<int>(walked.begin(), walked.end()), stops);
    host.endDialog(kIdCancel);
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, DialogFormTest, ::testing::ValuesIn(dialogForms()),
                         [](const ::testing::TestParamInfo<DialogForm>& info) {
                             std::string name = info.param.name;
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so "setup-classes" becomes "setupclasses". The names must
                             // still differ without their dashes.
                             std::erase(name, '-');
                             return name;
                         });

// Notes the dialogs a command opens and closes each at once.
class NotingRunner : public DialogRunner {
  public:
    std::vector<int> opened;
    // Answers as if the user had cancelled, without calling the dialog or showing a window, so the
    // command runs on to its end.
    int run(const DialogTemplate& dialogTemplate, Dialog&) override {
        opened.push_back(dialogTemplate.id);
        return kIdCancel;
    }
};

TEST(DialogForms, EveryDialogCommandOpensADialogThatHasItsForm) {
    for (const auto& command : dialogCatalog().commands()) {
        SCOPED_TRACE(command.name);
        // A new session for each command, so that what one does to the contest cannot reach the
        // next.
        testing::FakeSession fake;
        ASSERT_TRUE(readContest(fake.session, SCORALIS_SOURCE_DIR "/examples/sample-contest.scl"));
        fake.currentPath.clear();
        NotingRunner runner;
        command.run(fake.session, runner);
        ASSERT_FALSE(runner.opened.empty()) << "opens no dialog with the sample contest";
        for (int id : runner.opened)
            EXPECT_NE(findDialogForm(id), nullptr) << "dialog " << id << " has no form";
    }
}

// The Tab order follows the work: from each box, the next one an official fills.
TEST(DialogTabOrder, TabGoesWhereTheOfficialTypesNext) {
    struct Case {
        const char* dialog;
        std::vector<int> order;  // from the first, what Tab reaches one by one
    };
    const Case cases[] = {
        {"setup-contest", {1001, 1002, 1003, 1004, 1037, 1044, 1050, 1032, 1038, 1039, 1040}},
        {"setup-classes", {1008, 1009, 1055, 1010, 1011, 1012, 1013, 1075}},
        // Team Name, Coach, then the members' name box: the read-only Number and Group are
        // passed by.
        {"setup-teams", {1017, 1018, 1020, 1058}},
        {"edit-contestants", {1070, 1009}},
        {"input-placings", {1016, 1053, 1027, 1004}},
        {"input-questions", {1016, 1053, 1056, 1004}},
        {"input-reasons", {1016, 1053, 1028, 1004}},
        // The reasons and questions boxes are closed until a class with them is chosen.
        {"lookup-scores", {1026, 1016, 1027, 1004, 1005, 1003}},
        {"custom-report", {1045, 1075, 1037, 1041, 1057}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.dialog);
        const DialogForm* form = findDialogForm(test.dialog);
        ASSERT_NE(form, nullptr);
        QtDialogHost host(form->makeTemplate(), nullptr);
        IdleDialog dialog;
        host.open(dialog);
        QApplication::setActiveWindow(host.window());
        ASSERT_TRUE(QTest::qWaitForWindowActive(host.window()));
        std::vector<int> walked = walkTab(host, host.widget(test.order.front()), 100);
        // Only the beginning of the walk is compared. A walk shorter than the expected order is
        // not padded, so it fails on its length.
        walked.resize(std::min(walked.size(), test.order.size()));
        EXPECT_EQ(walked, test.order);
        host.endDialog(kIdCancel);
    }
}

TEST(DialogTable, SetupClassesColumnsScrollTogetherWithOneScrollBar) {
    QtDialogHost host(setupClassesTemplate(), nullptr);
    IdleDialog dialog;
    host.open(dialog);
    const int columns[] = {1016, 1017, 1018, 1019, 1071};
    for (int column : columns)
        for (int line = 0; line < 80; ++line)
            host.listAdd(column, "line " + std::to_string(line));
    QApplication::processEvents();
    int bars = 0;
    for (int column : columns) {
        auto* list = qobject_cast<QListWidget*>(host.widget(column));
        ASSERT_NE(list, nullptr);
        bars += list->verticalScrollBar()->isVisible() ? 1 : 0;
    }
    EXPECT_EQ(bars, 1);
    // Scrolled by the wheel or the keys in any column, every column shows the same lines.
    for (int moved : {1016, 1018, 1071}) {
        SCOPED_TRACE(moved);
        auto* list = qobject_cast<QListWidget*>(host.widget(moved));
        list->verticalScrollBar()->setValue(list->verticalScrollBar()->value() + 7);
        list->scrollToItem(list->item(60));
        const int top = list->verticalScrollBar()->value();
        EXPECT_GT(top, 0);
        for (int column : columns) {
            auto* other = qobject_cast<QListWidget*>(host.widget(column));
            // The scroll bars could agree while the columns show different lines, so the row at
            // the top of each list is compared as well.
            EXPECT_EQ(other->verticalScrollBar()->value(), top) << column;
            EXPECT_EQ(other->indexAt(QPoint(2, 2)).row(), list->indexAt(QPoint(2, 2)).row())
                << column;
        }
        // Back to the top, so the next column's check for a value above 0 rests on its own move
        // and not on this one.
        list->scrollToTop();
    }
    host.endDialog(kIdCancel);
}

TEST(DialogFocus, EditContestantsOpensInTheNameBoxAndTabPassesTheReadOnlyBoxes) {
    testing::FakeSession fake;
    testing::fillScoreEntryContest(fake.document);
    EditContestantsDialog dialog(fake.session);
    QtDialogHost host(editContestantsDialogTemplate(), nullptr);
    host.open(dialog);
    QApplication::setActiveWindow(host.window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(host.window()));
    using namespace edit_contestants;
    EXPECT_EQ(QApplication::focusWidget(), host.widget(kName));
    EXPECT_EQ(host.focused(), kName);
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Read again after each key, as the focus has moved. The ids are compared rather than a
        // fixed order, so only the two read-only boxes matter here.
        const int now = idOf(QApplication::focusWidget());
        EXPECT_NE(now, kNumber);
        EXPECT_NE(now, kGroup);
    }
    host.endDialog(kIdCancel);
}

TEST(DialogFocus, SetupTeamsNameTypedAfterTabFromCoachLandsInTheMemberBox) {
    testing::FakeSession fake;
    testing::fillScoreEntryContest(fake.document);
    SetupTeamsDialog dialog(fake.session);
    QtDialogHost host(setupTeamsTemplate(), nullptr);
    host.open(dialog);
    QApplication::setActiveWindow(host.window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(host.window()));
    using namespace setup_teams;
    EXPECT_EQ(QApplication::focusWidget(), host.widget(kTeamName));
    QTest::keyClicks(QApplication::focusWidget(), "Hill");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), "Ann");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Typed into whatever has the focus by now, not into a box picked by id. Had Tab stopped
    // somewhere between Coach and the member's name, this text would be missing from
    // kContestantName below.
    QTest::keyClicks(QApplication::focusWidget(), "Bo Reed");
    EXPECT_EQ(host.text(kTeamName), "Hill");
    EXPECT_EQ(host.text(kCoach), "Ann");
    EXPECT_EQ(host.text(kContestantName), "Bo Reed");
    EXPECT_EQ(host.focused(), kContestantName);
    host.endDialog(kIdCancel);
}

}  // namespace
}  // namespace scoralis
