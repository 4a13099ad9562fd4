/*
 * Parses the bytes into a scratch document and formats that again, so the caller's own document
 * stays untouched.
 */
#include "file/save_verification.h"

#include "file/contest_reader.h"
#include "file/contest_writer.h"

namespace scoralis {

bool readsBackAsWritten(std::string_view bytes) {
    ContestDocument again;
    if (parseContest(bytes, again, kAnyResetDate))
        return false;
    return formatContest(again) == bytes;
}

}  // namespace scoralis
