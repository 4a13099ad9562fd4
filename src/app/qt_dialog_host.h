#pragma once
// The Qt dialog host: a real modal QDialog built from a dialog template, its controls addressed
// by id as the core's dialogs expect. Control styles are kept here: digits-only and capitals boxes
// (a validator rewrites what is typed or pasted, and drops tabs and line breaks, which a contest
// file field cannot carry), sorted lists in case-insensitive order, multi-selection lists,
// read-only fields, and a default button that only the dialog moves.

#include <QDialog>
#include <functional>
#include <map>
#include <string>

#include "platform/dialog_host.h"
#include "platform/dialog_runner.h"
#include "platform/dialog_template.h"
#include "platform/message_boxes.h"

class QWidget;

namespace scoralis {

class QtDialogHost;

// The window itself: Enter, Escape and the close box become the dialog's events.
class QtDialogWindow : public QDialog {
  public:
    QtDialogWindow(QtDialogHost& host, QWidget* parent);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

  private:
    QtDialogHost& host_;
};

class QtDialogHost : public DialogHost {
  public:
    QtDialogHost(const DialogTemplate& dialogTemplate, QWidget* parent);
    ~QtDialogHost() override;
    QtDialogHost(const QtDialogHost&) = delete;
    QtDialogHost& operator=(const QtDialogHost&) = delete;

    // Modal: opens the dialog and returns its result once it has closed.
    int exec(Dialog& dialog);
    // For tests: shows the dialog without a modal loop; drive it through its widgets.
    void open(Dialog& dialog);
    bool isClosed() const { return closed_; }
    int result() const { return result_; }
    QDialog* window() const { return window_; }
    QWidget* widget(int id) const;
    const DialogTemplate& dialogTemplate() const { return template_; }

    // Observers for a script's log: called whenever the focus or the default button moves.
    std::function<void(int id)> onFocusMoved;
    std::function<void(int id)> onDefaultMoved;

    // DialogHost
    std::string text(int id) const override;
    void setText(int id, const std::string& text) override;
    bool checked(int id) const override;
    void setChecked(int id, bool checked) override;
    void enable(int id, bool enabled) override;
    bool enabled(int id) const override;
    void focus(int id, bool selectAll = false) override;
    int focused() const override { return focused_; }
    void setDefaultButton(int id) override;
    int defaultButton() const override { return default_; }
    void listClear(int id) override;
    int listAdd(int id, const std::string& text) override;
    int listInsert(int id, int index, const std::string& text) override;
    void listDelete(int id, int index) override;
    int listCount(int id) const override;
    std::string listText(int id, int index) const override;
    int listSelected(int id) const override;
    void listSelect(int id, int index) override;
    bool listIsSelected(int id, int index) const override;
    void listSetSelected(int id, int index, bool selected) override;
    MessageAnswer message(const std::string& text, const std::string& caption,
                          MessageButtons buttons, MessageAnswer defaultAnswer) override;
    void endDialog(int result) override;

    // The window's keys and close box.
    void pressEnter();
    void pressEscape();
    void pressCloseBox();
    bool ending() const { return closed_; }
    // The window has just shown.
    void shown();

  private:
    struct Control {
        ControlTemplate control;
        QWidget* widget = nullptr;
    };
    const Control* find(int id) const;
    void build();
    void buildGenerated();
    void sizeForOpening();
    void bindControl(const ControlTemplate& c, QWidget* w);
    void focusMoved(QWidget* now);
    void moveFocus(int id);
    void focusFirstTabStop();
    void listSelectionChanged(int id);
    bool live() const { return dialog_ != nullptr && !closed_; }

    DialogTemplate template_;
    QtDialogWindow* window_ = nullptr;
    std::map<int, Control> controls_;
    std::map<QWidget*, int> ids_;
    Dialog* dialog_ = nullptr;
    int focused_ = 0;
    int default_ = 0;
    bool closed_ = false;
    int result_ = 0;
    QMetaObject::Connection focusConnection_;
};

// Runs the core's dialogs as real modal windows owned by parent.
class QtDialogRunner : public DialogRunner {
  public:
    explicit QtDialogRunner(QWidget* parent) : parent_(parent) {}
    int run(const DialogTemplate& dialogTemplate, Dialog& dialog) override;

  private:
    QWidget* parent_;
};

}  // namespace scoralis
