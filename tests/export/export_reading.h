#pragma once
// Reads an export back with Python's CSV and zip/XML readers (read_export.py), so that what the
// tests check is what another program sees.

#include <string>
#include <vector>

namespace scoralis::testing {

struct ReadTable {
    std::string name;
    std::vector<std::vector<std::string>> rows;  // the header row first
    int frozenRows = 0;                          // workbooks only
    std::vector<double> widths;                  // workbooks only
};

struct ReadExport {
    bool ok = false;
    std::string error;  // the reader's complaint when not ok
    std::vector<ReadTable> tables;
    const ReadTable* table(const std::string& name) const;
};

// kind "csv" reads every *.csv file of a folder, "xlsx" every sheet of a workbook (cells then
// start with "#" for a number, "'" for text).
ReadExport readExport(const std::string& kind, const std::string& path);

// Report lines after the heading block, without their line feeds.
std::vector<std::string> reportBodyLines(const std::string& report, size_t headingLines);

// A trailing run of blanks cut off.
std::string trimmedRight(std::string text);

}  // namespace scoralis::testing
