#pragma once
// DIALOG CONTEST.scl [--new] < SCRIPT: a dialog command run as its menu item would, the user's
// actions read from a script. The batch tool and the desktop program both run it through here;
// they differ only in the shell they give it (the host that shows the dialogs).

#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialog_runner.h"
#include "platform/file_chooser.h"
#include "platform/message_boxes.h"
#include "script/script_player.h"

namespace scoralis {

// What a script run needs from its program: the dialog runner and the session's services,
// all answering from the player.
class ScriptShell {
  public:
    virtual ~ScriptShell() = default;
    virtual DialogRunner& runner() = 0;
    virtual MessageBoxes& messages() = 0;
    virtual FileChooser& files() = 0;
};

using ScriptShellFactory = std::function<std::unique_ptr<ScriptShell>(ScriptPlayer& player)>;

// Runs the command; out gets the log and the report left behind. The exit code (0 done, 1 the
// contest was refused or not saved, 2 the script was wrong), or nothing for wrong arguments.
std::optional<int> runDialogScript(const std::vector<std::string>& args, std::istream& script,
                                   std::string& out, const ScriptShellFactory& makeShell);

// "DIALOG CONTEST.scl [--new] < SCRIPT (dialogs: ...)", after the program's name.
std::string dialogScriptUsage();

}  // namespace scoralis
