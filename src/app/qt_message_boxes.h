#pragma once
// Message boxes as real modal QMessageBoxes, owned by the window that asks.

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

  private:
    QPointer<QWidget> owner_;
};

}  // namespace scoralis
