#pragma once
// The batch tool's session: a contest, a report buffer, a current path, message boxes written to
// standard error and file choosers that answer as they are told.

#include "platform/unattended_services.h"

namespace scoralis::cli {

using CliSession = UnattendedSession;

}  // namespace scoralis::cli
