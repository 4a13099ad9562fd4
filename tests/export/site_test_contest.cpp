/*
 * Builds the contest that the results site tests export, and gives them a sorted folder listing
 * and a shell command runner for looking at the outcome. The contest is the score card fixture,
 * parsed afresh on each call and then altered in memory, so a test may change its copy freely.
 */
#include "export/site_test_contest.h"

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "file/contest_reader.h"
#include "support/fake_services.h"

namespace scoralis::testing {

ContestDocument siteTestContest() {
    ContestDocument doc;
    const std::string bytes = readFileBytes(std::string(SCORALIS_SOURCE_DIR) +
                                            "/tests/fixtures/contestant-score-cards/contest.scl");
    if (parseContest(bytes, doc, "April 18, 2026"))
        throw std::runtime_error("the site test contest does not read");
    // A team whose name is markup, a name with every character HTML gives a meaning to, and
    // Windows-1252 bytes: curly quotes, an undefined byte and a control character.
    Team gamma = doc.teams.at("Gamma");
    // Teams are keyed by name, so a rename means taking the entry out and putting it back under
    // the new key.
    doc.teams.erase("Gamma");
    gamma.name = "<script>alert(1)</script>";
    // The literal is split because a hex escape takes in all hex digits after it: "\x93Coach"
    // would read the C as part of the escape.
    gamma.coach =
        "\x93"
        "Coach\x94"
        " G\x81\x01";
    doc.teams[gamma.name] = gamma;
    doc.contestants[103].name = "Ann \"A&B\" <i>O'Neil</i>";
    doc.categories[0] = "Beef & <Dairy>";
    doc.classes[0].name = "Steers <b>";
    doc.settings.contestName = "County \xe9t\xe9 Fair";
    return doc;
}

std::vector<std::string> folderNames(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

int runCommand(const std::string& command, std::string& output) {
    output.clear();
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return -1;
    char buf[4096];
    size_t n;
    // Reads to the end before pclose, so that a command with much output is not cut off by a
    // closed pipe.
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0)
        output.append(buf, n);
    const int status = ::pclose(pipe);
    // A command ended by a signal has no exit code and gives -1, as a failed popen does.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace scoralis::testing
