/*
 * Stands in for the user when a session runs alone: messages go to standard error and get their
 * default answer, and file questions are answered from a queue. UnattendedSession binds these to a
 * contest that starts from the defaults.
 */
#include "platform/unattended_services.h"

#include <cstdio>

#include "platform/session_file.h"
#include "platform/terminal_text.h"

namespace scoralis {

MessageAnswer StderrMessages::show(const std::string& text, const std::string& caption,
                                   MessageButtons buttons, MessageAnswer defaultAnswer) {
    (void)caption;
    (void)buttons;
    const std::string shown = visibleControls(text);
    std::fwrite(shown.data(), 1, shown.size(), stderr);
    if (shown.empty() || shown.back() != '\n')
        std::fputc('\n', stderr);
    return defaultAnswer;
}

std::optional<std::string> QueuedFileChooser::next() {
    if (answers.empty())
        return std::nullopt;
    // A queued nullopt also cancels, but uses up its place, so later answers still follow.
    auto answer = answers.front();
    answers.pop_front();
    return answer;
}

std::optional<std::string> QueuedFileChooser::chooseOpenFile(const FileChooserRequest&) {
    return next();
}
std::optional<std::string> QueuedFileChooser::chooseSaveFile(const FileChooserRequest&) {
    return next();
}

UnattendedSession::UnattendedSession() {
    resetToDefaults(document);
}

bool UnattendedSession::open(const std::string& path) {
    // An empty path makes readContest ask the chooser, which takes the next queued answer.
    const bool ok = readContest(session, path);
    report.setWelcome();
    return ok;
}

}  // namespace scoralis
