// Feeds arbitrary bytes to the contest file reader. Whatever it accepts must write out and read
// back to the same bytes, and every report must run on it and write no more than 64 bytes per
// byte of the file plus 64 MB: a file that makes a report explode is refused at reading.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "file/contest_reader.h"
#include "file/contest_writer.h"
#include "reports/report_catalog.h"

namespace {

using namespace scoralis;

// A fixed date keeps every run of an input the same.
const std::string kToday = "March 05, 2009";

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "contest_reader_fuzzer: %s\n", what);
    std::abort();
}

void checkBound(const ReportEntry& entry, const ReportText& report, size_t fileBytes) {
    const size_t bound = 64 * fileBytes + (size_t{64} << 20);
    if (report.text().size() > bound) {
        std::fprintf(stderr, "contest_reader_fuzzer: %s wrote %zu bytes from a file of %zu\n",
                     entry.name.c_str(), report.text().size(), fileBytes);
        fail("a report out of proportion to its file");
    }
}

void runEveryReport(const ContestDocument& doc, size_t fileBytes) {
    for (const ReportEntry& entry : reportCatalog().entries()) {
        ReportText report;
        // Without options a report either runs or refuses with a usage message; both are fine.
        (void)entry.run(doc, ReportArgs{}, report);
        checkBound(entry, report, fileBytes);
        if (!entry.sampleArgs)
            continue;
        for (const ReportArgs& args : entry.sampleArgs(doc)) {
            ReportText sampled;
            (void)entry.run(doc, args, sampled);
            checkBound(entry, sampled, fileBytes);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ContestDocument doc;
    if (parseContest(bytes, doc, kToday))
        return 0;

    const std::string written = formatContest(doc);
    ContestDocument again;
    if (parseContest(written, again, kToday))
        fail("the writer produced a file the reader refuses");
    if (formatContest(again) != written)
        fail("write, read, write changed the bytes");

    runEveryReport(doc, size);
    return 0;
}
