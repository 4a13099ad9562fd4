/*
 * Runs the desktop program through the shell to print cards, and reads and writes the contests
 * they are printed from.
 */
#include "cards/printed_cards.h"

#include <sys/wait.h>

#include <cstdlib>

#include "file/contest_reader.h"
#include "file/contest_writer.h"
#include "support/fake_services.h"

namespace scoralis::testing {

int printJudgingCards(const std::string& contest, const std::string& pdf, const std::string& args) {
    // The paths are put in single quotes, but `args` goes to the shell as it stands, so callers
    // quote its values themselves.
    const std::string command = "QT_QPA_PLATFORM=offscreen '" + std::string(SCORALIS_APP) +
                                "' print judging-cards '" + contest + "' --pdf '" + pdf + "' " +
                                args + " 2>/dev/null";
    const int status = std::system(command.c_str());
    // -1 stands for a program that did not exit by itself.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

ContestDocument sampleContest() {
    ContestDocument doc;
    const auto bytes =
        readWholeFile(std::string(SCORALIS_SOURCE_DIR) + "/examples/sample-contest.scl");
    if (bytes)
        parseContest(std::string_view(bytes->data(), bytes->size()), doc);
    return doc;
}

bool writeContest(ContestDocument doc, const std::string& path) {
    writeFileBytes(path, formatContest(doc));
    // Reading the file back shows whether the write worked.
    return !readFileBytes(path).empty();
}

}  // namespace scoralis::testing
