#include "app/list_box_widget.h"

#include <algorithm>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalBlocker>

namespace scoralis {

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

void ListBoxWidget::keyPressEvent(QKeyEvent* event) {
    handleInput([&] { QListWidget::keyPressEvent(event); });
}

void ListBoxWidget::mousePressEvent(QMouseEvent* event) {
    handleInput([&] {
        selectionMoved = false;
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
    // Qt makes the first line current when the list takes the focus without one; a
    // multiple-selection list reports its current line as the one last clicked, so it keeps none
    // as well.
    const bool hadCurrent = currentIndex().isValid();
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
        if (row != currentRow() || selectedItems().isEmpty())
            setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    };
    for (int row = 0; row < count(); ++row) {
        if (startsWith(row, prefix_)) {
            take(row);
            return;
        }
    }
    // One key pressed again and again steps through the lines it starts.
    if (prefix_.size() > 1 && prefix_.count(prefix_[0]) == prefix_.size()) {
        for (int step = 1; step <= count(); ++step) {
            const int row = (std::max(currentRow(), 0) + step) % count();
            if (startsWith(row, prefix_.left(1))) {
                take(row);
                return;
            }
        }
    }
}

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
