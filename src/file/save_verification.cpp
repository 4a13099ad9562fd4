#include "file/save_verification.h"

#include "file/contest_reader.h"
#include "file/contest_writer.h"

namespace scoralis {

bool readsBackAsWritten(std::string_view bytes) {
    ContestDocument again;
    // Any date: a written file always carries its own.
    if (parseContest(bytes, again, "January 01, 2000"))
        return false;
    return formatContest(again) == bytes;
}

}  // namespace scoralis
