/*
 * Gathers the subsystems' report entries into one list built on first use, finds them by exact
 * name, and parses numbers given as option text.
 */
#include "reports/report_catalog.h"

#include <cerrno>
#include <cstdlib>

namespace scoralis {

void ReportCatalog::add(ReportEntry entry) {
    entries_.push_back(std::move(entry));
}

const ReportEntry* ReportCatalog::find(const std::string& name) const {
    // With duplicate names the entry added first wins.
    for (const auto& entry : entries_)
        if (entry.name == name)
            return &entry;
    return nullptr;
}

const ReportCatalog& reportCatalog() {
    static const ReportCatalog catalog = [] {
        ReportCatalog c;
        addAdminReports(c);
        addReasonsReports(c);
        addResultsReports(c);
        addScoreCardReports(c);
        return c;
    }();
    return catalog;
}

std::optional<long long> parseWholeNumber(const std::string& text) {
    if (text.empty())
        return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    // strtoll skips leading blanks and takes a sign, so " -3" gives -3; "12x" stops before the end
    // and an overflowing number sets errno, and both give nothing.
    if (errno != 0 || end == text.c_str() || *end != '\0')
        return std::nullopt;
    return value;
}

}  // namespace scoralis
