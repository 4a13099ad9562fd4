#pragma once
// The dialogs' list box, for keyboard use. The forms name it as their list class.

#include <QElapsedTimer>
#include <QListWidget>
#include <QString>

namespace scoralis {

// Focused with no line selected, it marks no line as current, so the first arrow key takes the
// first line (Qt would mark line 0 current, and Down would skip it). Typing finds a line by what
// follows its leading blanks, since many lines start with blanks ("   C   ", " 3.  Class"): C
// finds group C, 1 then 2 finds class 12.
class ListBoxWidget : public QListWidget {
  public:
    using QListWidget::QListWidget;

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyboardSearch(const QString& search) override;

  private:
    QString prefix_;
    QElapsedTimer typed_;
};

}  // namespace scoralis
