#pragma once
// Dialog scripts: user actions read from a script, one a line, played on whatever host shows the
// dialog, with one log line per thing the dialog shows or does. The player also answers the
// message boxes and file choosers from the script. The batch tool plays scripts on the in-memory
// host, the desktop program on its real widgets; both log through this one writer, so the same
// script gives the same output in both.
//
// Actions: type ID TEXT, click ID, select ID K, toggle ID K, key ID down|up, focus ID, blur ID,
// enter, escape, close, answer ok|cancel|yes|no, saveas PATH, saveas-cancel, show ID; "#" starts a
// comment. ID is a control's number or its name (controlName: "delete-member").

#include <deque>
#include <istream>
#include <optional>
#include <string>

#include "platform/dialog_actions.h"
#include "platform/file_chooser.h"
#include "platform/message_boxes.h"

namespace scoralis {

class ScriptPlayer : public MessageBoxes, public FileChooser {
  public:
    // defaultSavePath answers a save-file chooser the script leaves unanswered; empty cancels.
    // currentPath is the session's: a failed script clears it so that nothing more is saved.
    ScriptPlayer(std::istream& script, std::string& currentPath, std::string defaultSavePath);

    // Plays the script on an opened dialog until it closes, then logs CLOSED. False when the
    // script failed (the dialog is then to be taken as cancelled).
    bool playUntilClosed(DialogActions& dialog);

    // What the hosts report as it happens.
    void focusMoved(int id);
    void defaultMoved(int id);
    // The session tells of every file it writes.
    void saved(const std::string& path);

    // MessageBoxes
    MessageAnswer show(const std::string& text, const std::string& caption, MessageButtons buttons,
                       MessageAnswer defaultAnswer) override;
    // FileChooser
    std::optional<std::string> chooseOpenFile(const FileChooserRequest& request) override;
    std::optional<std::string> chooseSaveFile(const FileChooserRequest& request) override;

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
    std::string play(DialogActions& dialog, const std::string& line);
    std::string showControl(const DialogActions& dialog, int id);
    void logLine(const std::string& line);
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

}  // namespace scoralis
