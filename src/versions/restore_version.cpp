#include "versions/restore_version.h"

#include "file/contest_reader.h"
#include "file/contest_writer.h"
#include "versions/previous_versions.h"

namespace scoralis {

bool restorePreviousVersion(Session& session, size_t number) {
    const auto versions = listPreviousVersions(session.currentPath);
    if (session.currentPath.empty() || number < 1 || number > versions.size()) {
        session.messages.show(
            "There is no previous version " + std::to_string(number) + " of this contest.",
            "Error");
        return false;
    }
    const auto bytes = readWholeFile(versions[number - 1].path);
    ContestDocument restored;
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
