/*
 * Finds a version by number or path and loads it into the session, replacing the open document
 * only after the whole version has been read and parsed.
 */
#include "versions/restore_version.h"

#include "file/contest_reader.h"
#include "file/previous_versions.h"
#include "platform/session_file.h"

namespace scoralis {

bool restorePreviousVersion(Session& session, size_t number) {
    const auto versions = session.currentPath.empty() ? std::vector<PreviousVersion>{}
                                                      : listPreviousVersions(session.currentPath);
    // Without a current file the list is empty, so every number ends here. Number 1 is index 0
    // below.
    if (number < 1 || number > versions.size()) {
        session.messages.show(
            "There is no previous version " + std::to_string(number) + " of this contest.",
            "Error");
        return false;
    }
    return restoreVersionFile(session, versions[number - 1].path);
}

bool restoreVersionFile(Session& session, const std::string& versionPath) {
    const auto bytes = readWholeFile(versionPath);
    ContestDocument restored;
    // A file that cannot be read and one that does not parse both become a failure, so one exit
    // reports either.
    const auto failure =
        bytes ? parseContest(*bytes, restored)
              : std::optional<ReadFailure>{{kCorruptFileMessage, kCorruptFileCaption}};
    if (failure) {
        session.messages.show(failure->text, failure->caption);
        return false;
    }
    // The team Setup Teams had selected may not exist in the version.
    session.document = std::move(restored);
    return saveContest(session, false);
}

}  // namespace scoralis
