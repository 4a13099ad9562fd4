#pragma once
// Message boxes as real modal QMessageBoxes, owned by the window that asks.

#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <deque>
#include <string>
#include <vector>

#include "platform/message_boxes.h"

namespace scoralis {

// Tests answer message boxes through this hook instead of a window: while it is armed, show()
// records the message and returns the next queued answer (the default button when none is left).
struct MessageBoxHook {
    struct Shown {
        std::string text;
        std::string caption;
        MessageButtons buttons;
        MessageAnswer defaultAnswer;
    };
    bool armed = false;
    // When set, every message box is put to it instead (a script answers it).
    MessageBoxes* answerer = nullptr;
    std::deque<MessageAnswer> answers;
    std::vector<Shown> shown;
    void arm() { *this = {}, armed = true; }
};
MessageBoxHook& messageBoxHook();

class QtMessageBoxes : public MessageBoxes {
  public:
    explicit QtMessageBoxes(QWidget* owner) : owner_(owner) {}
    MessageAnswer show(const std::string& text, const std::string& caption, MessageButtons buttons,
                       MessageAnswer defaultAnswer) override;
    // A message that waits for nothing: shown beside the window, which goes on working, until
    // the user closes it. One at a time: while it shows, another is not put up. Armed, the hook
    // records it as an OK box.
    void notify(const std::string& text, const std::string& caption);

  private:
    QPointer<QWidget> owner_;
    QPointer<QMessageBox> notice_;
};

}  // namespace scoralis
