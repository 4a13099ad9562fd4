// Plays arbitrary scripts through the batch tool's dialog host on a small contest. The input's
// first line names the dialog command, the rest is the script. Whatever the dialog leaves behind
// must write and read back to the same bytes, and every report must run on it.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "dialogs/dialog_catalog.h"
#include "file/contest_reader.h"
#include "file/contest_writer.h"
#include "reports/report_catalog.h"
#include "script/memory_script_shell.h"

namespace {

using namespace scoralis;

// Passed as the date to both reads of a run, so the result never depends on the day the fuzzer
// runs.
const std::string kToday = "March 05, 2009";

// The number under each section heading states how many rows follow: 3 classes, 4 contestants, 1
// team and 12 scores, one for each of the 4 contestants in each of the 3 classes. Keep them in
// step when editing, because a refusal of this text aborts the run for every input that names a
// known command. Contestant 103 has an empty name and blank, zero scores, so dialogs and reports
// also meet an unfinished entry.
const char kContest[] =
    "contestName:\tSmall Contest\r\ndivisionName:\tJunior Division\r\n"
    "contestDate:\tMarch 05, 2009\r\nstartNum:\t101\r\nnumPerTeam:\t2\r\nnumToScore:\t2\r\n"
    "reportPercent:\t0\r\nnumToReport:\t20\r\nnumGroups:\t3\r\ntotalNumPerTeam:\t3\r\n"
    "numReasonsGroups:\t2\r\ncategories:\tBeef\tSheep\r\n"
    "~~~~~Classes~~~~~\r\n3\r\n"
    "Steers\tYes\tNo\tC\t3,2,4\t0\r\nEwes\tNo\tYes\tB\t2,3,1\t1\r\nRams\tNo\tNo\tX\t1,1,1\t0\r\n"
    "~~~~~Contestants~~~~~\r\n4\r\n"
    "101\tAnn Ames\t0\t0\r\n102\tBob Burr\t1\t0\r\n103\t\r\n104\tDee Dunn\t-1\t-1\r\n"
    "~~~~~Teams~~~~~\r\n1\r\nAlpha\t \t101\t102\t103\r\n"
    "~~~~~Scores~~~~~\r\n12\r\n"
    "101\t0\tC\t50\t45\t0\r\n101\t1\tA\t44\t0\t8\r\n101\t2\tZ\t0\t0\t0\r\n"
    "102\t0\tD\t47\t40\t0\r\n102\t1\t \t0\t0\t0\r\n102\t2\tX\t50\t0\t0\r\n"
    "103\t0\t \t0\t0\t0\r\n103\t1\t \t0\t0\t0\r\n103\t2\t \t0\t0\t0\r\n"
    "104\t0\tB\t48\t0\t0\r\n104\t1\tC\t40\t0\t9\r\n104\t2\tA\t30\t0\t0\r\n";

// The abort is what makes libFuzzer treat the input as a crash and keep it; a plain return would
// count as a pass.
[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "dialog_script_fuzzer: %s\n", what);
    std::abort();
}

// Every save goes to one scratch file, whatever path the script names.
const std::string& scratchPath() {
    // Built on the first call and kept for the life of the process. The process id in the name
    // keeps fuzzers running side by side from writing over each other's file, and /dev/shm is
    // preferred because it is held in memory.
    static const std::string path = [] {
        const char* base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        return std::string(base) + "/scoralis-dialog-fuzz-" + std::to_string(::getpid()) + ".scl";
    }();
    return path;
}

// Asks the script first, so a cancelled choice stays cancelled, then replaces the path it picked
// with the scratch file. It only borrows the wrapped chooser, which must outlive it.
class ScratchFiles : public FileChooser {
  public:
    explicit ScratchFiles(FileChooser& script) : script_(script) {}
    std::optional<std::string> chooseOpenFile(const FileChooserRequest& request) override {
        return script_.chooseOpenFile(request) ? std::optional(scratchPath()) : std::nullopt;
    }
    std::optional<std::string> chooseSaveFile(const FileChooserRequest& request) override {
        return script_.chooseSaveFile(request) ? std::optional(scratchPath()) : std::nullopt;
    }

  private:
    FileChooser& script_;
};

void runEveryReport(const ContestDocument& doc) {
    for (const ReportEntry& entry : reportCatalog().entries()) {
        ReportText report;
        (void)entry.run(doc, ReportArgs{}, report);
        // An entry without sample arguments gets just the run without options above.
        if (!entry.sampleArgs)
            continue;
        for (const ReportArgs& args : entry.sampleArgs(doc)) {
            ReportText sampled;
            (void)entry.run(doc, args, sampled);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // Without a newline, eol is npos: substr(0, npos) takes the whole input as the name, and the
    // script below is left empty. An input of "x\ny" gives the name "x" and the script "y".
    const size_t eol = input.find('\n');
    const std::string name(input.substr(0, eol));
    const DialogCommand* command = dialogCatalog().findByName(name);
    if (command == nullptr)
        return 0;
    std::istringstream script(
        std::string(eol == std::string_view::npos ? "" : input.substr(eol + 1)));

    ContestDocument document;
    ReportText report;
    std::string currentPath = scratchPath();
    ScriptPlayer player(script, currentPath, scratchPath());
    MemoryScriptShell shell(player);
    ScratchFiles files(player);
    Session session{document, report, currentPath, player, files};
    // parseContest yields a true value when it refuses, so success falls through. The session
    // already refers to this document and sees the loaded contest.
    if (parseContest(kContest, document, kToday))
        fail("the built-in contest was refused");
    report.setWelcome();

    // The result of finish is dropped, because an arbitrary script is judged by the document it
    // leaves and not by how it ended.
    command->run(session, shell.runner());
    (void)player.finish();

    const std::string written = formatContest(document);
    ContestDocument again;
    if (parseContest(written, again, kToday))
        fail("the writer produced a file the reader refuses");
    if (formatContest(again) != written)
        fail("write, read, write changed the bytes");
    // Reports run only after the round trip has held. The scratch file is then removed, so the
    // next input in this process, which uses the same path, does not find this one's save.
    runEveryReport(document);
    ::unlink(scratchPath().c_str());
    return 0;
}
