#pragma once
// The batch tool's dialog host: plays user actions from a script, one a line, on the in-memory
// host, and logs one line per thing the dialog shows or does. It also answers the message boxes
// and file choosers of the session from the script.
//
// Actions: type ID TEXT, click ID, select ID K, toggle ID K, focus ID, blur ID, enter, escape,
// close, answer ok|cancel|yes|no, saveas PATH, saveas-cancel, show ID; "#" starts a comment.

#include <deque>
#include <istream>
#include <string>

#include "platform/dialog_runner.h"
#include "platform/file_chooser.h"
#include "platform/memory_dialog_host.h"
#include "platform/message_boxes.h"

namespace scoralis::cli {

class ScriptHost : public DialogRunner, public MessageBoxes, public FileChooser {
  public:
    // defaultSavePath answers a save-file chooser the script leaves unanswered; empty cancels.
    // currentPath is the session's: a failed script clears it so that nothing more is saved.
    ScriptHost(std::istream& script, std::string& currentPath, std::string defaultSavePath);

    // DialogRunner: opens the dialog and plays the script until it closes.
    int run(const DialogTemplate& dialogTemplate, Dialog& dialog) override;
    // MessageBoxes
    MessageAnswer show(const std::string& text, const std::string& caption, MessageButtons buttons,
                       MessageAnswer defaultAnswer) override;
    // FileChooser
    std::optional<std::string> chooseOpenFile(const FileChooserRequest& request) override;
    std::optional<std::string> chooseSaveFile(const FileChooserRequest& request) override;
    // The session tells of every file it writes.
    void saved(const std::string& path);

    // After the command: the rest of the script must hold no action. Returns the exit code,
    // 0 done, 1 a save failed, 2 the script was wrong.
    int finish();
    bool failed() const { return failed_; }
    // Everything logged so far; after a failure it ends with the ERROR line.
    const std::string& log() const { return log_; }

    // A text as one log line: line feeds as \n, carriage returns as \r, tabs as \t.
    static std::string escaped(const std::string& text);

  private:
    struct Answer {
        int line = 0;
        std::string value;  // "ok", "cancel", "yes", "no"; a path or "" (cancel) for saveas
    };

    bool nextAction(std::string& line);
    std::string play(MemoryDialogHost& host, const std::string& line);
    std::string showControl(const MemoryDialogHost& host, int id);
    void emit(const std::string& line);
    void fail(int line, const std::string& why);

    std::istream& script_;
    std::string& currentPath_;
    std::string defaultSavePath_;
    std::string log_;
    int lineNumber_ = 0;
    bool failed_ = false;
    bool saveFailed_ = false;
    std::deque<Answer> answers_;
    std::deque<Answer> saveAnswers_;
};

}  // namespace scoralis::cli
