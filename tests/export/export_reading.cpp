/*
 * Runs the Python reader as a child process and turns its line-based output into tables that tests
 * can compare. A "table " line opens a table, and the lines after it add frozen rows, column
 * widths or tab-separated cells to the last one opened. Only output read to its end after exit
 * code 0 sets ok; otherwise error says what went wrong.
 */
#include "export/export_reading.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "support/fake_services.h"

namespace scoralis::testing {

namespace {

std::string unescaped(const std::string& cell) {
    std::string out;
    for (size_t i = 0; i < cell.size(); ++i) {
        // A backslash at the very end has no partner and is kept as it is. Otherwise the pair
        // becomes one character: \t, \n and \r their control characters, and before anything else
        // the backslash is just dropped.
        if (cell[i] != '\\' || i + 1 == cell.size()) {
            out += cell[i];
            continue;
        }
        const char c = cell[++i];
        out += c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c;
    }
    return out;
}

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> cells;
    size_t start = 0;
    while (true) {
        const size_t tab = line.find('\t', start);
        // Splitting comes before unescaping, so an escaped tab inside a cell does not divide it.
        // In the last cell tab is npos and the length is larger than the rest, which substr cuts
        // to the end of the line.
        cells.push_back(unescaped(line.substr(start, tab - start)));
        if (tab == std::string::npos)
            return cells;
        start = tab + 1;
    }
}

}  // namespace

const ReadTable* ReadExport::table(const std::string& name) const {
    for (const ReadTable& t : tables)
        if (t.name == name)
            return &t;
    return nullptr;
}

ReadExport readExport(const std::string& kind, const std::string& path) {
    TempDir dir;
    const std::string command = "python3 '" + std::string(SCORALIS_SOURCE_DIR) +
                                "/tests/export/read_export.py' " + kind + " '" + path + "' 2>'" +
                                dir.file("stderr") + "'";
    ReadExport result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        result.error = "python3 could not be started";
        return result;
    }
    std::string out;
    char buf[4096];
    size_t n;
    // Reads to the end of the output before pclose waits, since a child facing a full pipe would
    // never exit.
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0)
        out.append(buf, n);
    const int status = ::pclose(pipe);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        result.error = readFileBytes(dir.file("stderr"));
        return result;
    }
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("table ", 0) == 0) {
            result.tables.push_back({unescaped(line.substr(6)), {}, 0, {}});
        } else if (result.tables.empty()) {
            result.error = "rows before any table";
            return result;
        } else if (line.rfind("frozen ", 0) == 0) {
            result.tables.back().frozenRows = std::atoi(line.c_str() + 7);
        } else if (line.rfind("widths ", 0) == 0) {
            std::istringstream widths(line.substr(7));
            std::string w;
            while (std::getline(widths, w, ','))
                result.tables.back().widths.push_back(std::atof(w.c_str()));
        } else {
            result.tables.back().rows.push_back(splitTabs(line));
        }
    }
    result.ok = true;
    return result;
}

std::vector<std::string> reportBodyLines(const std::string& report, size_t headingLines) {
    std::vector<std::string> lines;
    std::istringstream in(report);
    std::string line;
    for (size_t i = 0; std::getline(in, line); ++i)
        if (i >= headingLines)
            lines.push_back(line);
    return lines;
}

std::string trimmedRight(std::string text) {
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

}  // namespace scoralis::testing
