#pragma once
// What an export tells its caller: whether everything was written, and the line to show.

#include <functional>
#include <string>

namespace scoralis {

struct ExportOutcome {
    bool ok = false;
    std::string message;  // the path written, or what went wrong, in one line
};

// Called now and then with the work done so far out of the whole (for a progress bar).
using ExportProgress = std::function<void(long done, long total)>;

}  // namespace scoralis
