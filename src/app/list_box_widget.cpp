#include "app/list_box_widget.h"

#include <algorithm>

#include <QApplication>
#include <QSignalBlocker>

namespace scoralis {

void ListBoxWidget::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    if (selectionMode() == QAbstractItemView::SingleSelection && selectedItems().isEmpty()) {
        const QSignalBlocker block(this);
        setCurrentRow(-1);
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

}  // namespace scoralis
