#pragma once
// A dialog runner for command tests: opens the dialog on an in-memory host and plays the given
// user actions on it, as a person at the real dialog would.

#include <functional>
#include <string>

#include "platform/dialog_runner.h"
#include "platform/memory_dialog_host.h"

namespace scoralis::testing {

class PlayingRunner : public DialogRunner {
  public:
    PlayingRunner(MessageBoxes& messages, std::function<void(MemoryDialogHost&)> play)
        : messages_(messages), play_(std::move(play)) {}

    int run(const DialogTemplate& dialogTemplate, Dialog& dialog) override {
        MemoryDialogHost host(dialogTemplate, messages_);
        opened = host.open(dialog).empty();
        if (play_)
            play_(host);
        closed = host.closed();
        return host.result();
    }

    bool opened = false;
    bool closed = false;  // whether the played actions closed the dialog

  private:
    MessageBoxes& messages_;
    std::function<void(MemoryDialogHost&)> play_;
};

}  // namespace scoralis::testing
