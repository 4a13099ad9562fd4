/*
 * Runs one dialog command on a contest with a script in the user's place. The arguments become a
 * call, the call's name finds the command, and a player built over the script answers whatever the
 * command asks. The command runs between reading the contest and the player's finish, which
 * decides the exit code.
 */
#include "script/dialog_script_run.h"

#include "dialogs/dialog_catalog.h"
#include "locking/contest_guard.h"
#include "platform/session_file.h"

namespace scoralis {

std::string dialogScriptUsage(const std::string& program) {
    std::string text = program + " dialog DIALOG CONTEST.scl [--new] < SCRIPT (dialogs:";
    for (const auto& command : dialogCatalog().commands())
        text += " " + command.name;
    return text + ")";
}

std::optional<DialogScriptCall> parseDialogScriptArgs(const std::vector<std::string>& args) {
    DialogScriptCall call;
    for (const auto& arg : args) {
        if (arg == "--new") {
            call.fresh = true;
        } else if (arg.size() > 1 && arg[0] == '-' && arg[1] == '-') {
            // Any other argument starting with two dashes is refused, so a mistyped option never
            // passes for a path.
            return std::nullopt;
        } else if (call.dialog.empty()) {
            call.dialog = arg;
        } else if (call.contestPath.empty()) {
            call.contestPath = arg;
        } else {
            return std::nullopt;
        }
    }
    // The path is filled only after the dialog name, so this one test covers both.
    if (call.contestPath.empty())
        return std::nullopt;
    return call;
}

std::optional<int> runDialogScript(const DialogScriptCall& call, std::istream& script,
                                   std::string& out, const ScriptShellFactory& makeShell) {
    const DialogCommand* command = dialogCatalog().findByName(call.dialog);
    if (!command)
        return std::nullopt;
    const std::string& path = call.contestPath;
    const bool fresh = call.fresh;

    ContestDocument document;
    ReportText report;
    std::string currentPath;
    // A new contest has no file: its first save asks for a name, which is CONTEST.scl unless the
    // script answers otherwise.
    ScriptPlayer player(script, currentPath, fresh ? path : std::string());
    const std::unique_ptr<ScriptShell> shell = makeShell(player);
    Session session{document, report, currentPath, shell->messages(), shell->files()};
    // The callback refers to the player, which is declared before the session and so outlives it.
    session.onSaved = [&player](const std::string& saved) { player.saved(saved); };
    // The contest is held from the read to the last save, as every command that changes it.
    ContestGuard guard(GuardManner::Batch);
    session.guard = &guard;
    resetToDefaults(document);
    // A refused contest ends the run before any action is played.
    if (!fresh && !readContest(session, path)) {
        out = player.log();
        return 1;
    }
    report.setWelcome();

    command->run(session, shell->runner());
    // finish() can still log an ERROR line, so the log is copied after it.
    const int code = player.finish();
    out = player.log();
    if (!player.failed())
        out += "REPORT\n" + report.text();
    return code;
}

}  // namespace scoralis
