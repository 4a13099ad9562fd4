/*
 * Reads the arguments, sets up a session on one contest document and runs the named dialog command
 * in it, with the script as the user. The player comes first, because the shell, the session's
 * services and its save callback all answer from it or report to it. Player and session work on
 * the same currentPath, so a failing script can take the save path away while the command is still
 * running.
 */
#include "script/dialog_script_run.h"

#include "dialogs/dialog_catalog.h"
#include "file/contest_reader.h"

namespace scoralis {

std::string dialogScriptUsage() {
    std::string text = "dialog DIALOG CONTEST.scl [--new] < SCRIPT (dialogs:";
    for (const auto& command : dialogCatalog().commands())
        text += " " + command.name;
    return text + ")";
}

std::optional<int> runDialogScript(const std::vector<std::string>& args, std::istream& script,
                                   std::string& out, const ScriptShellFactory& makeShell) {
    std::string name;
    std::string path;
    bool fresh = false;
    for (const auto& arg : args) {
        if (arg == "--new") {
            fresh = true;
        } else if (arg.size() > 1 && arg[0] == '-' && arg[1] == '-') {
            // "--" alone is refused too, so neither a dialog name nor a path can start with two
            // dashes.
            return std::nullopt;
        } else if (name.empty()) {
            name = arg;
        } else if (path.empty()) {
            path = arg;
        } else {
            return std::nullopt;
        }
    }
    // The name is filled before the path, so this also catches a missing dialog name.
    if (path.empty())
        return std::nullopt;
    const DialogCommand* command = dialogCatalog().findByName(name);
    if (!command)
        return std::nullopt;

    ContestDocument document;
    ReportText report;
    std::string currentPath;
    // A new contest has no file: its first save asks for a name, which is CONTEST.scl unless the
    // script answers otherwise.
    ScriptPlayer player(script, currentPath, fresh ? path : std::string());
    const std::unique_ptr<ScriptShell> shell = makeShell(player);
    Session session{document, report, currentPath, shell->messages(), shell->files()};
    session.onSaved = [&player](const std::string& saved) { player.saved(saved); };
    resetToDefaults(document);
    if (!fresh && !readContest(session, path)) {
        out = player.log();
        return 1;
    }
    report.setWelcome();

    command->run(session, shell->runner());
    const int code = player.finish();
    out = player.log();
    // After a failed script the ERROR line stays last, with no report behind it.
    if (!player.failed())
        out += "REPORT\n" + report.text();
    return code;
}

}  // namespace scoralis
