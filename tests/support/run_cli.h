#pragma once
// Runs the batch tool as a process, the way a script would.

#include <string>

namespace scoralis::testing {

struct CliRun {
    int code;         // the exit code; -1 when the process did not exit normally
    std::string out;  // standard output, byte for byte
    std::string err;  // standard error
};

// `arguments` is passed through the shell after the tool's path; `input` becomes standard input.
CliRun runCli(const std::string& arguments, const std::string& input = {});

}  // namespace scoralis::testing
