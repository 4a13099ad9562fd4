#pragma once
// Restoring a previous version of the current contest file.

#include <cstddef>
#include <string>

#include "platform/session.h"

namespace scoralis {

// Makes version `number` (1 = the most recent) the current contest: it is read, becomes the
// document and is saved over the current file, which is kept as a version itself. A version that
// does not exist or does not read changes nothing and is told. True when restored and saved.
bool restorePreviousVersion(Session& session, size_t number);

// The same for the version file at `versionPath`, as listPreviousVersions named it.
bool restoreVersionFile(Session& session, const std::string& versionPath);

}  // namespace scoralis
