#pragma once
// Every report the program can produce, by the name the batch tool uses for it. Each subsystem
// adds its own generators (results, reasons, admin); the batch tool, the benchmarks and the
// fuzzer walk the list.

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "model/contest_document.h"
#include "model/report_text.h"

namespace scoralis {

struct ReportOption {
    std::string name;  // "--round"
    bool takesValue;   // "--round N" rather than a flag such as "--team"
    std::string help;  // "N" or a short phrase for the usage text
};

struct ReportArgs {
    std::map<std::string, std::string> values;  // option name -> value
    std::set<std::string> flags;                // flags given
    bool has(const std::string& option) const {
        return values.count(option) || flags.count(option);
    }
    const std::string* value(const std::string& option) const {
        const auto it = values.find(option);
        return it == values.end() ? nullptr : &it->second;
    }
};

// Runs the report into the buffer. A usage error (a missing or out-of-range option) is returned
// as its message and leaves the buffer as it was.
using ReportRun = std::function<std::optional<std::string>(const ContestDocument&,
                                                           const ReportArgs&, ReportText&)>;

struct ReportEntry {
    std::string name;   // "high-individual-overall"
    std::string title;  // the menu item it stands for
    std::vector<ReportOption> options;
    ReportRun run;
    // Options the benchmarks and the fuzzer pass to reach every path of a contest (for example
    // "--class" with the first reasons class); empty when the report needs none.
    std::function<std::vector<ReportArgs>(const ContestDocument&)> sampleArgs;
};

class ReportCatalog {
  public:
    void add(ReportEntry entry);
    const ReportEntry* find(const std::string& name) const;
    const std::vector<ReportEntry>& entries() const { return entries_; }

  private:
    std::vector<ReportEntry> entries_;
};

// The catalogue with every subsystem's reports.
const ReportCatalog& reportCatalog();

// Each subsystem's share, in its own folder.
void addResultsReports(ReportCatalog& catalog);
void addReasonsReports(ReportCatalog& catalog);
void addAdminReports(ReportCatalog& catalog);
void addScoreCardReports(ReportCatalog& catalog);

// Helpers for options given as 1-based numbers on the command line.
// Parses a whole decimal number; nothing for anything else.
std::optional<long long> parseWholeNumber(const std::string& text);

}  // namespace scoralis
