/*
 * Puts its own rules for keys, clicks, focus and typing around QListWidget's handlers. Key presses
 * and mouse events run inside handleInput, which remembers a selection the dialog sets meanwhile
 * and puts it back once Qt has finished. A stepping key spans several events: the first press
 * notes the starting line, selection changes are noted while it is down, and its release or the
 * loss of focus reports the result through endStep.
 */
#include "app/list_box_widget.h"

#include <algorithm>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>

namespace scoralis {

// Outside an input event nothing will override the dialog's selection, so there is nothing to
// remember. Called twice within one event, the later selection replaces the earlier one.
void ListBoxWidget::dialogSetSelection() {
    if (inInput_ == 0)
        return;
    dialogChose_ = true;
    chosenRows_.clear();
    for (int row = 0; row < count(); ++row)
        if (item(row)->isSelected())
            chosenRows_.push_back(row);
    chosenCurrent_ = currentRow();
}

namespace {

// Arrows on the number pad carry the keypad modifier, so it is masked out. With Shift, Ctrl or Alt
// held, the key is left to Qt's ordinary handling.
bool isSteppingKey(const QKeyEvent& event) {
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (event.key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return true;
        default:
            return false;
    }
}

}  // namespace

bool ListBoxWidget::event(QEvent* event) {
    const bool handled = QListWidget::event(event);
    // The list's own paint event draws its frame; the viewport inside paints apart.
    if (event->type() == QEvent::Paint && hasFocus()) {
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1));
        // A list without a frame still gets one ring. A one-pixel pen draws a rectangle one pixel
        // wider and higher than its size, hence the extra -1 at the right and bottom.
        const int width = std::max(frameWidth(), 1);
        for (int ring = 0; ring < width; ++ring)
            painter.drawRect(rect().adjusted(ring, ring, -1 - ring, -1 - ring));
    }
    return handled;
}

void ListBoxWidget::keyPressEvent(QKeyEvent* event) {
    if (selectionMode() != QAbstractItemView::SingleSelection || !isSteppingKey(*event)) {
        handleInput([&] { QListWidget::keyPressEvent(event); });
        return;
    }
    // Auto-repeat sends more presses while the key is down; only the first may set the starting
    // line.
    if (!stepping_) {
        const auto chosen = selectedItems();
        stepFrom_ = chosen.isEmpty() ? -1 : row(chosen.front());
    }
    // Set before the key is handled, so that selection changes raised on the way already see
    // stepping() as true.
    stepping_ = true;
    handleInput([&] {
        const bool home = event->key() == Qt::Key_Home;
        if ((home || event->key() == Qt::Key_End) && count() > 0) {
            // Qt takes the first line for both while none is current.
            setCurrentRow(home ? 0 : count() - 1, QItemSelectionModel::ClearAndSelect);
            event->accept();
        } else {
            QListWidget::keyPressEvent(event);
        }
    });
}

// A held key can also send releases marked as auto-repeat; those must not end the step.
void ListBoxWidget::keyReleaseEvent(QKeyEvent* event) {
    if (isSteppingKey(*event) && !event->isAutoRepeat())
        endStep();
    QListWidget::keyReleaseEvent(event);
}

void ListBoxWidget::focusOutEvent(QFocusEvent* event) {
    update();
    endStep();
    QListWidget::focusOutEvent(event);
}

void ListBoxWidget::endStep() {
    // Cleared before the dialog is called, so a selection change made from there isn't held back
    // as part of the step.
    stepping_ = false;
    if (!steppedChange_)
        return;
    steppedChange_ = false;
    // Held down and back, the key has chosen nothing new.
    const auto chosen = selectedItems();
    if ((chosen.isEmpty() ? -1 : row(chosen.front())) == stepFrom_)
        return;
    // Counts as input, so a selection the dialog sets from its callback is remembered and put back
    // like any other.
    handleInput([&] {
        if (onSteppedTo)
            onSteppedTo();
    });
}

void ListBoxWidget::mousePressEvent(QMouseEvent* event) {
    handleInput([&] {
        selectionMoved = false;
        // The press may lead the dialog to add or remove lines. A persistent index follows its
        // line or turns invalid, which is why validity is tested again afterwards.
        const QPersistentModelIndex line = indexAt(event->position().toPoint());
        const bool wasSelected = line.isValid() && selectionModel()->isSelected(line);
        QListWidget::mousePressEvent(event);
        // With Ctrl held the click takes the line's selection away (on release), so it is no
        // click on the chosen line.
        const bool clearing = (event->modifiers() & Qt::ControlModifier) != 0;
        if (wasSelected && !selectionMoved && !clearing && line.isValid() &&
            selectionModel()->isSelected(line) &&
            selectionMode() == QAbstractItemView::SingleSelection && onClickedSelected)
            onClickedSelected();
    });
}

void ListBoxWidget::mouseReleaseEvent(QMouseEvent* event) {
    handleInput([&] { QListWidget::mouseReleaseEvent(event); });
}

void ListBoxWidget::focusInEvent(QFocusEvent* event) {
    update();
    // Qt makes the first line current when the list takes the focus without one; a
    // multiple-selection list reports its current line as the one last clicked, so it keeps none
    // as well.
    const bool hadCurrent = currentIndex().isValid();
    // hadCurrent has to be read before this call, which may itself make a line current.
    QListWidget::focusInEvent(event);
    const bool single = selectionMode() == QAbstractItemView::SingleSelection;
    if ((single && selectedItems().isEmpty()) || (!single && !hadCurrent)) {
        const QSignalBlocker block(this);
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
}

void ListBoxWidget::keyboardSearch(const QString& search) {
    if (!typed_.isValid() || typed_.elapsed() > QApplication::keyboardInputInterval())
        prefix_.clear();
    // Restarted at each key, so the time limit runs from the last key typed, not from the start of
    // the prefix.
    typed_.start();
    prefix_ += search;
    if (prefix_.trimmed().isEmpty()) {
        prefix_.clear();
        return;
    }
    const auto startsWith = [this](int row, const QString& prefix) {
        const QString line = item(row)->text();
        qsizetype start = 0;
        while (start < line.size() && line[start] == u' ')
            ++start;
        return line.mid(start).startsWith(prefix, Qt::CaseInsensitive);
    };
    const auto take = [this](int row) {
        // A line that is already current and selected is left alone, so typing further letters of
        // it raises no new selection change.
        if (row != currentRow() || selectedItems().isEmpty())
            setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    };
    // The search starts at the top each time: "1" may stop at line "10", and "12" then moves on to
    // the first line that starts so.
    for (int row = 0; row < count(); ++row) {
        if (startsWith(row, prefix_)) {
            take(row);
            return;
        }
    }
    // One key pressed again and again steps through the lines it starts.
    if (prefix_.size() > 1 && prefix_.count(prefix_[0]) == prefix_.size()) {
        for (int step = 1; step <= count(); ++step) {
            // Wraps past the end: in a list of 5 with row 4 current, the first step looks at row
            // 0. The last step comes back to the current row. An empty list never enters the loop,
            // so there is no remainder by zero.
            const int row = (std::max(currentRow(), 0) + step) % count();
            if (startsWith(row, prefix_.left(1))) {
                take(row);
                return;
            }
        }
    }
}

// Input can nest, so only the outermost call clears the flag and restores the selection. Signals
// are blocked for that, since the dialog already knows its own choice. Rows are kept by number and
// may be gone by now: rows 2 and 5 in a list cut to 4 lines restore only row 2. The current line
// is set with NoUpdate, which leaves the restored selection as it is.
template <class F>
void ListBoxWidget::handleInput(F handle) {
    if (inInput_++ == 0)
        dialogChose_ = false;
    handle();
    if (--inInput_ != 0 || !dialogChose_)
        return;
    dialogChose_ = false;
    const QSignalBlocker block(this);
    clearSelection();
    for (int row : chosenRows_)
        if (row < count())
            item(row)->setSelected(true);
    selectionModel()->setCurrentIndex(chosenCurrent_ >= 0 && chosenCurrent_ < count()
                                          ? model()->index(chosenCurrent_, 0)
                                          : QModelIndex(),
                                      QItemSelectionModel::NoUpdate);
}

}  // namespace scoralis
