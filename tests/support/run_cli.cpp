/*
 * Runs the tool through the shell, with input and standard error going through files in a
 * temporary folder and standard output read from a pipe.
 */
#include "support/run_cli.h"

#include <sys/wait.h>

#include <cstdio>

#include "support/fake_services.h"

namespace scoralis::testing {

CliRun runCli(const std::string& arguments, const std::string& input) {
    TempDir dir;
    writeFileBytes(dir.file("stdin"), input);
    const std::string command = std::string(SCORALIS_CLI) + " " + arguments + " <'" +
                                dir.file("stdin") + "' 2>'" + dir.file("stderr") + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return {-1, {}, {}};
    std::string out;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0)
        out.append(buf, n);
    // Waits for the process to end, so its standard error file is complete when read below.
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out, readFileBytes(dir.file("stderr"))};
}

}  // namespace scoralis::testing
