/*
 * A dialog script from standard input is played on real Qt dialogs. One shell object serves the
 * script run in two ways: it runs each dialog in a Qt host while the player works its controls,
 * and it hands out the same player as the answerer of message boxes and file choosers. The log is
 * gathered in a string and written in one go after the run.
 */
#include "app/player/dialog_script_command.h"

#include <QApplication>
#include <QTest>
#include <cstdio>
#include <iostream>

#include "app/player/qt_dialog_actions.h"
#include "app/qt_dialog_host.h"
#include "app/qt_message_boxes.h"
#include "script/dialog_script_run.h"

namespace scoralis {

namespace {

// The real dialogs, the script answering the session's message boxes and choosers; the message
// boxes a dialog's window puts up are handed to it through their hook.
class QtScriptShell : public ScriptShell, public DialogRunner {
  public:
    // The hook is global state that points at the player, so the player must outlive the shell;
    // the destructor resets the hook.
    explicit QtScriptShell(ScriptPlayer& player) : player_(player) {
        messageBoxHook().arm();
        messageBoxHook().answerer = &player;
    }
    ~QtScriptShell() override { messageBoxHook() = {}; }
    QtScriptShell(const QtScriptShell&) = delete;
    QtScriptShell& operator=(const QtScriptShell&) = delete;

    DialogRunner& runner() override { return *this; }
    MessageBoxes& messages() override { return player_; }
    FileChooser& files() override { return player_; }

    int run(const DialogTemplate& dialogTemplate, Dialog& dialog) override {
        // Once the script has failed, further dialogs are not opened at all but count as
        // cancelled, so that the code that asked for them can unwind.
        if (player_.failed())
            return kIdCancel;
        QtDialogHost host(dialogTemplate, nullptr);
        // Both handlers are set before the dialog opens, so that moves made during opening can
        // reach the player too.
        host.onFocusMoved = [this](int id) { player_.focusMoved(id); };
        host.onDefaultMoved = [this](int id) { player_.defaultMoved(id); };
        host.open(dialog);
        // A dialog may close itself while it opens, and then there is no window to wait for. The
        // wait lasts 5 seconds at most, and running out of time only gives a message: the script
        // is played all the same.
        if (!host.isClosed()) {
            host.window()->activateWindow();
            if (!QTest::qWaitForWindowActive(host.window(), 5000))
                std::fprintf(stderr, "scoralis: the dialog window did not become active\n");
        }
        QtDialogActions actions(host);
        if (!player_.playUntilClosed(actions))
            return kIdCancel;
        return host.result();
    }

  private:
    ScriptPlayer& player_;
};

}  // namespace

int runDialogScriptCommand(const std::vector<std::string>& args) {
    std::string out;
    const auto call = parseDialogScriptArgs(args);
    const auto code = call ? runDialogScript(*call, std::cin, out,
                                             [](ScriptPlayer& player) {
                                                 return std::make_unique<QtScriptShell>(player);
                                             })
                           : std::nullopt;
    // No code means that the arguments could not be read or that the run gave none; the usage goes
    // to standard error and nothing of the log is written.
    if (!code) {
        std::fprintf(stderr, "usage: %s\n", dialogScriptUsage("scoralis").c_str());
        return 2;
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
    return *code;
}

}  // namespace scoralis
