/*
 * Each scripted user action is turned into the mouse, key and focus events that Qt widgets would
 * get from a person. Actions on a control first go through one check that gives the reason for a
 * refusal, and an empty string means the action was carried out. After its events an action lets
 * the event loop run, so that the dialog's reactions are done before the script goes on. Those
 * reactions may close the dialog, which is why longer actions look again at whether it is still
 * open.
 */
#include "app/player/qt_dialog_actions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>

#include "app/qt_text.h"

namespace scoralis {

namespace {

// Handles the events still waiting, such as posted ones, so that the next step sees their effect.
void settle() {
    QCoreApplication::processEvents();
}

// Where a click presses a check box or radio button: on its box and label, which may be
// narrower than the widget.
QPoint clickPoint(QAbstractButton* button) {
    const bool checkBox = qobject_cast<QCheckBox*>(button) != nullptr;
    if (!checkBox && !qobject_cast<QRadioButton*>(button))
        return button->rect().center();
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    const QStyle::SubElement element =
        checkBox ? QStyle::SE_CheckBoxClickRect : QStyle::SE_RadioButtonClickRect;
    const QRect area = button->style()->subElementRect(element, &option, button);
    // A style may give no valid click area; the middle of the widget is used then.
    return area.isValid() ? area.center() : button->rect().center();
}

// One typed character as the keyboard sends it.
void typeKey(QWidget* box, QChar c) {
    // QTest takes a plain char only for ASCII; other characters are sent as the text of an unknown
    // key, which is enough for an edit box to insert them.
    if (c.unicode() < 0x80)
        QTest::keyClick(box, static_cast<char>(c.unicode()));
    else
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

}  // namespace

// Gathers the facts about the control and leaves the verdict to actionRefusal; empty means
// allowed. With the dialog closed or no such widget, the control's fields keep their defaults. The
// line count is 0 for controls that are not lists.
std::string QtDialogActions::usable(UserAction action, int id, int index) const {
    ActionTarget target;
    target.id = id;
    target.closed = host_.isClosed();
    if (QWidget* w = host_.widget(id); w && !target.closed) {
        target.control = host_.dialogTemplate().control(id);
        target.enabled = w->isEnabled();
        target.lines = isListKind(target.control->kind) ? host_.listCount(id) : 0;
        target.focused = host_.focused() == id;
    }
    return actionRefusal(action, target, index);
}

// Moving the focus can set off the dialog's own handlers, which may close it. False tells the
// caller to stop, and the callers then report success, since the action itself was allowed.
bool QtDialogActions::takeFocus(int id, Qt::FocusReason reason) {
    if (host_.focused() != id) {
        host_.widget(id)->setFocus(reason);
        settle();
    }
    return !host_.isClosed();
}

std::string QtDialogActions::type(int id, const std::string& text) {
    if (auto why = usable(UserAction::Type, id); !why.empty())
        return why;
    const ControlTemplate* control = host_.dialogTemplate().control(id);
    if (!takeFocus(id, Qt::MouseFocusReason))
        return {};
    QWidget* box = host_.widget(id);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);  // select all
    const bool multiLine = (control->styles & kStyleMultiLine) != 0;
    // Typed characters replace the selection by themselves; with no characters to type, Delete has
    // to clear it.
    if (text.empty()) {
        QTest::keyClick(box, Qt::Key_Delete);
        settle();
        return {};
    }
    // The dialog is checked before each character, since the one before may have closed it.
    for (QChar c : fromCodePage(text)) {
        if (host_.isClosed())
            break;
        // A tab moves the focus and a line break is Enter: no box takes them as text.
        if (c == u'\t' || (!multiLine && (c == u'\n' || c == u'\r')))
            continue;
        if (c == u'\n' || c == u'\r')
            QTest::keyClick(box, Qt::Key_Return);
        else
            typeKey(box, c);
    }
    settle();
    return {};
}

std::string QtDialogActions::click(int id) {
    if (auto why = usable(UserAction::Click, id); !why.empty())
        return why;
    auto* button = qobject_cast<QAbstractButton*>(host_.widget(id));
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, clickPoint(button));
    settle();
    return {};
}

// The index is not checked here, so callers must pass it through usable first. The line is
// scrolled into view before its place is read, because a click outside the visible part would miss
// it.
void QtDialogActions::clickLine(int id, int index) {
    QWidget* w = host_.widget(id);
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        QListWidgetItem* item = list->item(index);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(item).center());
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // Open the drop-down with a click, then click the line in it.
        QTest::mouseClick(combo, Qt::LeftButton);
        settle();
        QAbstractItemView* view = combo->view();
        // The line is looked up in the column the combo box displays, as its model may have more
        // than one.
        const QModelIndex line = view->model()->index(index, combo->modelColumn());
        view->scrollTo(line);
        const QPoint at = view->visualRect(line).center();
        // The open drop-down takes no click within a double-click time of opening.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
    settle();
}

std::string QtDialogActions::select(int id, int index) {
    if (auto why = usable(UserAction::Select, id, index); !why.empty())
        return why;
    // An index of 0 or more is a plain click on that line; a negative one asks for no selection.
    if (index >= 0) {
        clickLine(id, index);
        return {};
    }
    // A click with Ctrl held on the selected line clears a list; with none selected there is no
    // line to click, and the list only takes the focus, as it does before any click.
    if (!takeFocus(id, Qt::MouseFocusReason))
        return {};
    const int selected = host_.listSelected(id);
    if (selected < 0)
        return {};
    auto* list = qobject_cast<QListWidget*>(host_.widget(id));
    QListWidgetItem* item = list->item(selected);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      list->visualItemRect(item).center());
    settle();
    return {};
}

std::string QtDialogActions::toggle(int id, int index) {
    if (auto why = usable(UserAction::Toggle, id, index); !why.empty())
        return why;
    clickLine(id, index);
    return {};
}

// Presses the key the given number of times, as one held key. With steps at 3 the list gets press,
// release and press, release and press, release: three presses, of which the last two are marked
// as repeats.
std::string QtDialogActions::listKey(int id, ListKey key, int steps) {
    if (auto why = usable(UserAction::ArrowKey, id); !why.empty())
        return why;
    if (steps < 1)
        return "a key is pressed at least once";
    if (!takeFocus(id, Qt::TabFocusReason))
        return {};
    const Qt::Key qtKey = key == ListKey::Down   ? Qt::Key_Down
                          : key == ListKey::Up   ? Qt::Key_Up
                          : key == ListKey::Home ? Qt::Key_Home
                                                 : Qt::Key_End;
    // A handler run by one of the presses may delete the list; the guarded pointer then turns null
    // and the loop ends.
    QPointer<QWidget> target = host_.widget(id);
    if (steps == 1) {
        QTest::keyClick(target, qtKey);
        settle();
        return {};
    }
    // Held: the first press, then the keyboard's repeats (each a release and a press marked
    // auto-repeated, as X sends them), then the one real release.
    for (int step = 0; step < steps && target && !host_.isClosed(); ++step) {
        if (step > 0) {
            QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(target, &release);
        }
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, QString(), step > 0);
        QApplication::sendEvent(target, &press);
    }
    // The closing release is not marked as a repeat, which is how a widget can tell that the key
    // was let go. It is left out when the list or the dialog has gone.
    if (target && !host_.isClosed()) {
        QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, QString(), false);
        QApplication::sendEvent(target, &release);
    }
    settle();
    return {};
}

std::string QtDialogActions::focusControl(int id) {
    if (auto why = usable(UserAction::Focus, id); !why.empty())
        return why;
    // The reason matters: a line edit reached by Tab selects its text, while one reached by the
    // mouse does not.
    host_.widget(id)->setFocus(Qt::TabFocusReason);
    settle();
    return {};
}

std::string QtDialogActions::blur(int id) {
    if (auto why = usable(UserAction::Blur, id); !why.empty())
        return why;
    host_.widget(id)->clearFocus();
    settle();
    return {};
}

// The key goes to the focused widget only if that belongs to this dialog; otherwise, or with no
// focus at all, the dialog window gets it, so that no other window is hit.
void QtDialogActions::pressKey(int key) {
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != host_.window())
        target = host_.window();
    QTest::keyClick(target, static_cast<Qt::Key>(key));
    settle();
}

std::string QtDialogActions::enter() {
    // No control is named here, so an open dialog is the only condition and usable is not asked.
    if (host_.isClosed())
        return "the dialog is not open";
    pressKey(Qt::Key_Return);
    return {};
}

std::string QtDialogActions::escape() {
    if (host_.isClosed())
        return "the dialog is not open";
    pressKey(Qt::Key_Escape);
    return {};
}

std::string QtDialogActions::close() {
    if (host_.isClosed())
        return "the dialog is not open";
    // Goes through the window's close event, as its close box does, so the dialog can still react
    // to it or refuse.
    host_.window()->close();
    settle();
    return {};
}

// Reads without sending any events, and disabled controls can be looked at too. Nothing is
// returned when the template or the window lacks the control.
std::optional<ControlState> QtDialogActions::look(int id) const {
    const ControlTemplate* control = host_.dialogTemplate().control(id);
    QWidget* w = host_.widget(id);
    if (!control || !w)
        return std::nullopt;
    ControlState state;
    state.control = *control;
    state.enabled = w->isEnabled();
    // Lists fill in the items, their selection flags and the selected line, and leave the text and
    // check mark at their defaults; other controls do the reverse. The two item vectors run in
    // parallel, one entry in each per line.
    if (isListKind(control->kind)) {
        const int count = host_.listCount(id);
        for (int i = 0; i < count; ++i) {
            state.items.push_back(host_.listText(id, i));
            state.itemSelected.push_back(host_.listIsSelected(id, i));
        }
        state.selected = host_.listSelected(id);
        return state;
    }
    state.text = host_.text(id);
    state.checked = host_.checked(id);
    return state;
}

}  // namespace scoralis
