/*
 * Plays a script's lines as actions on an open dialog and logs what the dialog does in return.
 * Answers to questions and save choosers are queued when their line is read and taken when the box
 * appears, so they must stand before the action that raises it. The first error closes the log and
 * clears the session's path. finish() comes last and turns leftover lines or answers into errors
 * too.
 */
#include "script/script_player.h"

#include <charconv>
#include <optional>
#include <utility>

#include "file/contest_writer.h"

namespace scoralis {

namespace {

// The whole word must be a number that fits an int: "12" and "-3" pass, while "", "12x" and "+5"
// give nothing.
std::optional<int> parseInt(const std::string& word) {
    int value = 0;
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (word.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

// The first word of text and what follows the one blank after it.
std::pair<std::string, std::string> splitWord(const std::string& text) {
    // Only one blank is dropped, so a text keeps its own leading blanks: "5  a b" splits into "5"
    // and " a b".
    const size_t blank = text.find(' ');
    if (blank == std::string::npos)
        return {text, {}};
    return {text.substr(0, blank), text.substr(blank + 1)};
}

const char* answerName(MessageAnswer answer) {
    switch (answer) {
        case MessageAnswer::Ok:
            return "ok";
        case MessageAnswer::Cancel:
            return "cancel";
        case MessageAnswer::Yes:
            return "yes";
        case MessageAnswer::No:
            return "no";
        case MessageAnswer::Save:
            return "save";
        case MessageAnswer::DontSave:
            return "dont-save";
        case MessageAnswer::Reload:
            return "reload";
        case MessageAnswer::SaveAs:
            return "saveas";
    }
    return "ok";
}

// An answer fits only when the box has that button: "cancel" suits OkCancel but gives nothing for
// YesNo.
std::optional<MessageAnswer> answerFor(const std::string& name, MessageButtons buttons) {
    if (buttons == MessageButtons::OkCancel) {
        if (name == "ok")
            return MessageAnswer::Ok;
        if (name == "cancel")
            return MessageAnswer::Cancel;
    } else if (buttons == MessageButtons::YesNo) {
        if (name == "yes")
            return MessageAnswer::Yes;
        if (name == "no")
            return MessageAnswer::No;
    } else if (buttons == MessageButtons::SaveDontSaveCancel) {
        if (name == "save")
            return MessageAnswer::Save;
        if (name == "dont-save")
            return MessageAnswer::DontSave;
        if (name == "cancel")
            return MessageAnswer::Cancel;
    } else if (buttons == MessageButtons::ReloadSaveAsCancel) {
        if (name == "reload")
            return MessageAnswer::Reload;
        if (name == "saveas")
            return MessageAnswer::SaveAs;
        if (name == "cancel")
            return MessageAnswer::Cancel;
    }
    return std::nullopt;
}

}  // namespace

ScriptPlayer::ScriptPlayer(std::istream& script, std::string& currentPath,
                           std::string defaultSavePath)
    : script_(script), currentPath_(currentPath), defaultSavePath_(std::move(defaultSavePath)) {}

std::string ScriptPlayer::escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else
            out.push_back(c);
    }
    return out;
}

void ScriptPlayer::logLine(const std::string& line) {
    // Nothing is logged after a failure, which keeps the ERROR line last.
    if (failed_)
        return;
    log_ += line;
    log_ += '\n';
}

void ScriptPlayer::fail(int line, const std::string& why) {
    if (failed_)
        return;
    // Logged before failed_ is set, since logLine drops everything afterwards.
    logLine("ERROR " + std::to_string(line) + ": " + why);
    failed_ = true;
    // Whatever the command still does after a wrong script, it must not write the contest: with
    // no current path a save asks for a name, and a failed script answers every chooser with
    // cancel.
    currentPath_.clear();
}

// Blank lines and comments are skipped but still counted, so that error messages give the line
// numbers an editor shows.
bool ScriptPlayer::nextAction(std::string& line) {
    while (std::getline(script_, line)) {
        ++lineNumber_;
        // A script with Windows line ends would otherwise carry the carriage return into its last
        // word.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#')
            continue;
        line.erase(0, start);
        return true;
    }
    return false;
}

void ScriptPlayer::focusMoved(int id) {
    logLine("FOCUS " + std::to_string(id));
}

void ScriptPlayer::defaultMoved(int id) {
    logLine("DEFAULT " + std::to_string(id));
}

bool ScriptPlayer::playUntilClosed(DialogActions& dialog) {
    std::string line;
    // Both ends are tested each time round: a question raised by an action can fail the script
    // even though play() itself returned no error.
    while (!failed_ && !dialog.closed()) {
        if (!nextAction(line)) {
            fail(lineNumber_ + 1, "the script ended with the dialog still open");
            break;
        }
        // Kept before playing: should the action itself read on in the script, an error must still
        // name the line it began on.
        const int at = lineNumber_;
        if (auto why = play(dialog, line); !why.empty())
            fail(at, why);
    }
    if (failed_)
        return false;
    logLine("CLOSED");
    return true;
}

// Returns an empty string when the action was carried out, otherwise the reason, which
// playUntilClosed logs with the line number. Actions on the whole dialog and queued answers are
// handled first, as what follows them is no control id.
std::string ScriptPlayer::play(DialogActions& host, const std::string& line) {
    auto [action, rest] = splitWord(line);
    if (action == "enter")
        return rest.empty() ? host.enter() : "enter takes nothing";
    if (action == "escape")
        return rest.empty() ? host.escape() : "escape takes nothing";
    if (action == "close")
        return rest.empty() ? host.close() : "close takes nothing";
    if (action == "answer") {
        // Only the word is checked here. Whether the box has such a button is known when it
        // appears, so show() checks that.
        if (rest != "ok" && rest != "cancel" && rest != "yes" && rest != "no")
            return "answer takes ok, cancel, yes or no";
        answers_.push_back({lineNumber_, rest});
        return {};
    }
    if (action == "saveas") {
        // An empty path is refused because in the queue it stands for cancel.
        if (rest.empty())
            return "saveas takes a path";
        saveAnswers_.push_back({lineNumber_, rest});
        return {};
    }
    if (action == "saveas-cancel") {
        if (!rest.empty())
            return "saveas-cancel takes nothing";
        saveAnswers_.push_back({lineNumber_, {}});
        return {};
    }

    auto [idWord, argument] = splitWord(rest);
    // A control is called by its id or by its name ("click delete-member").
    auto id = parseInt(idWord);
    // One character other than a digit or minus makes the word a name, so "delete-member" is
    // looked up. "5-3" is neither a name nor a number, and leaves id empty for the action's own
    // message.
    const bool aName =
        !idWord.empty() && idWord.find_first_not_of("-0123456789") != std::string::npos;
    if (aName) {
        id = host.controlNamed(idWord);
        if (!id)
            return "no control is named \"" + idWord + "\"";
    }
    // The text may be empty: "type 7" passes an empty string to the host.
    if (action == "type") {
        if (!id)
            return "type takes a control id and a text";
        return host.type(*id, argument);
    }
    if (action == "click" || action == "focus" || action == "blur" || action == "show") {
        if (!id || !argument.empty())
            return action + " takes a control id";
        if (action == "click")
            return host.click(*id);
        if (action == "focus")
            return host.focusControl(*id);
        if (action == "blur")
            return host.blur(*id);
        return showControl(host, *id);
    }
    if (action == "key") {
        // "key ID down", or "key ID down 5" for the key held through five steps.
        auto [name, count] = splitWord(argument);
        // A missing count means one step, but a count that is no number leaves steps empty and is
        // refused below.
        const std::optional<int> steps = count.empty() ? std::optional<int>(1) : parseInt(count);
        std::optional<ListKey> key;
        if (name == "down")
            key = ListKey::Down;
        else if (name == "up")
            key = ListKey::Up;
        else if (name == "home")
            key = ListKey::Home;
        else if (name == "end")
            key = ListKey::End;
        if (!id || !key || !steps || *steps < 1 || *steps > 1000)
            return "key takes a control id, down, up, home or end, and how many steps it is held";
        return host.listKey(*id, *key, *steps);
    }
    if (action == "select" || action == "toggle") {
        const auto index = parseInt(argument);
        // Only the form of the number is checked; the host judges whether the control has such a
        // line.
        if (!id || !index)
            return action + " takes a control id and a line number";
        return action == "select" ? host.select(*id, *index) : host.toggle(*id, *index);
    }
    return "unknown action \"" + action + "\"";
}

std::string ScriptPlayer::showControl(const DialogActions& host, int id) {
    // Showing only looks, so a disabled control can be shown.
    const std::optional<ControlState> state = host.look(id);
    if (!state)
        return "no control " + std::to_string(id);
    const std::string prefix = "SHOW " + std::to_string(id);
    const ControlKind kind = state->control.kind;
    if (isListKind(kind)) {
        const bool multi = (state->control.styles & kStyleMultiSelect) != 0;
        logLine(prefix + " count=" + std::to_string(state->items.size()) +
                " selected=" + std::to_string(state->selected));
        for (size_t i = 0; i < state->items.size(); ++i) {
            // itemSelected is read only for multi-select lists, where a chosen line is logged as
            // "[2]* text" and others as "[2] text".
            const bool mark = multi && state->itemSelected[i];
            logLine("  [" + std::to_string(i) + "]" + (mark ? "* " : " ") +
                    escaped(state->items[i]));
        }
        return {};
    }
    std::string line =
        prefix + " text=" + escaped(state->text) + " enabled=" + (state->enabled ? "1" : "0");
    if (kind == ControlKind::CheckBox || kind == ControlKind::Radio)
        line += std::string(" checked=") + (state->checked ? "1" : "0");
    logLine(line);
    return {};
}

MessageAnswer ScriptPlayer::show(const std::string& text, const std::string& caption,
                                 MessageButtons buttons, MessageAnswer defaultAnswer) {
    // A failed save is recognised by the caption of its message, and finish() then returns 1 for
    // an otherwise correct script.
    if (caption == kFileSaveErrorCaption)
        saveFailed_ = true;
    // A box with only an OK button takes nothing from the queue, so a queued answer waits for the
    // next real question.
    if (buttons == MessageButtons::Ok) {
        logLine("MESSAGE " + caption + " | " + escaped(text));
        return MessageAnswer::Ok;
    }
    MessageAnswer answer = defaultAnswer;
    // With no answer queued, or after a failure, the question gets its default.
    if (!answers_.empty() && !failed_) {
        // Copied, because pop_front destroys the queued element while its line and value are still
        // needed.
        const Answer given = answers_.front();
        answers_.pop_front();
        if (const auto fits = answerFor(given.value, buttons)) {
            answer = *fits;
        } else {
            // The error names the line of the answer, which may stand well before the action that
            // raised the question.
            fail(given.line, "the question has no " + given.value + " button");
            return defaultAnswer;
        }
    }
    logLine("ASK " + caption + " | " + escaped(text) + " -> " + answerName(answer));
    return answer;
}

// No script action answers an open-file chooser, so it is cancelled and the log says so.
std::optional<std::string> ScriptPlayer::chooseOpenFile(const FileChooserRequest&) {
    logLine("OPEN -> cancel");
    return std::nullopt;
}

std::optional<std::string> ScriptPlayer::chooseSaveFile(const FileChooserRequest&) {
    // Together with the path cleared in fail(), this keeps a save after a wrong script from
    // finding a file name.
    if (failed_)
        return std::nullopt;
    std::string path = defaultSavePath_;
    // A queued answer wins over the default path even when it is empty, so saveas-cancel can
    // refuse the name a new contest would otherwise get.
    if (!saveAnswers_.empty()) {
        path = saveAnswers_.front().value;
        saveAnswers_.pop_front();
    }
    logLine("SAVEAS -> " + (path.empty() ? std::string("cancel") : path));
    if (path.empty())
        return std::nullopt;
    return path;
}

void ScriptPlayer::saved(const std::string& path) {
    logLine("SAVED " + path);
}

int ScriptPlayer::finish() {
    std::string line;
    // Blank lines and comments may follow the last dialog; an action has nothing left to act on.
    if (!failed_ && nextAction(line))
        fail(lineNumber_, "the dialog has closed");
    // An unused answer means the script expected a question that never came, so it counts as an
    // error.
    if (!failed_ && !answers_.empty())
        fail(answers_.front().line, "no question asked for this answer");
    if (!failed_ && !saveAnswers_.empty())
        fail(saveAnswers_.front().line, "no save-file chooser asked for this answer");
    // A wrong script outranks a failed save: with both, the code is 2.
    if (failed_)
        return 2;
    return saveFailed_ ? 1 : 0;
}

}  // namespace scoralis
