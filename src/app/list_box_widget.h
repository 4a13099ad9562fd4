#pragma once
// The dialogs' list box, for keyboard use. The forms name it as their list class.

#include <QElapsedTimer>
#include <QListWidget>
#include <QString>
#include <functional>
#include <vector>

namespace scoralis {

// Focused with no line selected, it marks no line as current, so the first arrow key takes the
// first line (Qt would mark line 0 current, and Down would skip it). Home and End take the first
// and the last line, chosen or not. Typing finds a line by what follows its leading blanks, since
// many lines start with blanks ("   C   ", " 3.  Class"): C finds group C, 1 then 2 finds class
// 12.
//
// A stepping key (the arrows, Home, End, Page Up and Down) moves the line at once but makes the
// choice only when it is let go: held down, its repeats pass over lines without choosing them,
// and the dialog is told once, of the line the key stopped on. The focus leaving the list while
// the key is down makes the choice too.
//
// Focused, it draws its frame in the highlight colour: with no line current there is no line
// to carry a focus mark, and the style draws none on a list's frame.
class ListBoxWidget : public QListWidget {
  public:
    using QListWidget::QListWidget;

    // Called when a click lands on the line that is already the selected one: the list sends no
    // selection change then, where the dialog is told of every click on a line.
    std::function<void()> onClickedSelected;
    // Set by the host whenever the selection changes.
    bool selectionMoved = false;
    // Called for the choice a stepping key made, once it is let go.
    std::function<void()> onSteppedTo;
    // True while a stepping key is down: a selection change then waits for its release.
    bool stepping() const { return stepping_; }
    void noteSteppedSelection() { steppedChange_ = true; }

    // The dialog set the selection (or took lines out) from code. While the list is still
    // handling the key or click that led there, it goes on to select the line the key moved to;
    // what the dialog set is put back when the event is done, and the list's own changes in
    // between are not the user's and reach no dialog.
    void dialogSetSelection();
    bool dialogChose() const { return dialogChose_; }

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyboardSearch(const QString& search) override;

  private:
    template <class F>
    void handleInput(F handle);
    // The key held is let go: the dialog hears of the line it stopped on.
    void endStep();

    int inInput_ = 0;
    bool stepping_ = false;
    int stepFrom_ = -1;  // the line selected when the key went down
    bool steppedChange_ = false;
    bool dialogChose_ = false;
    std::vector<int> chosenRows_;
    int chosenCurrent_ = -1;
    QString prefix_;
    QElapsedTimer typed_;
};

}  // namespace scoralis
