#include "platform/session_file.h"

#include <new>
#include <set>

#include "file/atomic_file.h"
#include "file/contest_reader.h"
#include "file/contest_writer.h"
#include "file/previous_versions.h"
#include "file/save_verification.h"
#include "platform/unsaved_changes.h"

namespace scoralis {

namespace {

ContestFormatter formatterForTesting = nullptr;

// One warning per contest file and run: a folder that refuses versions refuses them every time.
void reportVersionNotKept(Session& session, const std::string& target) {
    static std::set<std::string> told;
    if (!told.insert(target).second)
        return;
    session.messages.show("The contest was saved, but its previous version could not be kept in " +
                              versionsFolderOf(target) + ".",
                          "Warning");
}

}  // namespace

FileChooserRequest contestFileChooserRequest(bool forSave) {
    FileChooserRequest request;
    request.filters = {{"Scoralis", "*.scl"}, {"All", "*.*"}};
    request.maxPathLength = 500;
    if (forSave) {
        request.defaultExtension = "scl";
        request.overwritePrompt = false;
    } else {
        request.mustExist = true;
    }
    return request;
}

bool readContest(Session& session, const std::string& fileName) {
    std::string path = fileName;
    if (path.empty()) {
        // A cancelled chooser changes nothing: the contest and its file stay as they were.
        const auto chosen = session.files.chooseOpenFile(contestFileChooserRequest(false));
        if (!chosen)
            return false;
        path = *chosen;
    }
    if (session.guard && !session.guard->mayOpen(session, path))
        return false;
    session.currentPath = path;
    const auto bytes = readWholeFile(path);
    if (!bytes) {
        resetToDefaults(session.document);
        noteContestUnchanged(session);
        session.messages.show("Invalid file name (" + path + ") , or file does not exist.",
                              "Information");
        session.currentPath.clear();
        return false;
    }
    const auto failure = parseContest(*bytes, session.document);
    // What was read, or the new contest a refused file leaves, is what the file now stands for.
    noteContestUnchanged(session);
    if (failure) {
        session.currentPath.clear();
        session.messages.show(failure->text, failure->caption);
        return false;
    }
    if (session.guard)
        session.guard->opened(path, *bytes);
    return true;
}

void setContestFormatterForTesting(ContestFormatter formatter) {
    formatterForTesting = formatter;
}

bool saveContest(Session& session, bool askForName) {
    std::string path = session.currentPath;
    if (askForName) {
        const auto chosen = session.files.chooseSaveFile(contestFileChooserRequest(true));
        if (!chosen)
            return false;
        path = *chosen;
    }
    // The contest takes the new name only once a file of that name holds it: a cancelled or
    // failed Save As leaves the current file as it was.
    std::string bytes;
    bool verified = false;
    try {
        bytes = formatterForTesting ? formatterForTesting(session.document)
                                    : formatContest(session.document);
        // What is about to replace the old file must open again as this very contest.
        verified = readsBackAsWritten(bytes);
    } catch (const std::bad_alloc&) {
        verified = false;  // a contest too large to write and check is not saved
    }
    if (!verified) {
        session.messages.show(kFileSaveErrorText, kFileSaveErrorCaption);
        return false;
    }
    if (session.guard) {
        switch (session.guard->mayWrite(session, path)) {
            case SaveGuard::Decision::Write:
                break;
            case SaveGuard::Decision::Cancel:
                return false;
            case SaveGuard::Decision::WriteElsewhere:
                return saveContest(session, true);
        }
    }
    KeptVersion kept;
    const ReplaceResult result = replaceFileSafely(
        path, bytes, [&](const std::string& target) { kept = keepPreviousVersion(target); });
    if (result.outcome != ReplaceOutcome::Replaced) {
        dropKeptVersion(kept);
        if (session.guard)
            session.guard->notWritten(path);
        session.messages.show(result.outcome == ReplaceOutcome::FolderNotWritable
                                  ? folderNotWritableText(result.folder)
                                  : std::string(kFileSaveErrorText),
                              kFileSaveErrorCaption);
        return false;
    }
    session.currentPath = path;
    if (session.savedContest)
        session.savedContest = std::move(bytes);
    if (session.guard)
        session.guard->written(path, bytes);
    if (!kept.ok)
        reportVersionNotKept(session, result.target);
    if (session.onSaved)
        session.onSaved(session.currentPath);
    return true;
}

}  // namespace scoralis
