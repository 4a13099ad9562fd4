/*
 * Detects unsaved work by formatting the contest again and comparing it with the bytes kept in
 * session.savedContest. An empty savedContest means no tracking, and markContestUnchanged is what
 * starts it here.
 */
#include "platform/unsaved_changes.h"

#include "file/contest_writer.h"
#include "platform/session_file.h"

namespace scoralis {

const char* const kUnsavedChangesCaption = "Scoralis";

void markContestUnchanged(Session& session) {
    session.savedContest = contestFileBytes(session.document);
}

void noteContestUnchanged(Session& session) {
    if (session.savedContest)
        markContestUnchanged(session);
}

bool hasUnsavedChanges(const Session& session) {
    // The optional is tested first, so an untracked session never pays for formatting the contest.
    return session.savedContest && contestFileBytes(session.document) != *session.savedContest;
}

std::string unsavedChangesQuestion(const std::string& action) {
    return "Save changes to the contest before " + action + "?";
}

bool settleUnsavedChanges(Session& session, const std::string& action) {
    if (!hasUnsavedChanges(session))
        return true;
    switch (session.messages.show(unsavedChangesQuestion(action), kUnsavedChangesCaption,
                                  MessageButtons::SaveDontSaveCancel, MessageAnswer::Cancel)) {
        case MessageAnswer::Save:
            // A cancelled chooser or failed write returns false here, which stops the command with
            // the changes still in memory.
            return saveContestAsNeeded(session);
        case MessageAnswer::DontSave:
            return true;
        default:
            return false;
    }
}

}  // namespace scoralis
