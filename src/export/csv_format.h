#pragma once
// Rows of comma-separated values as RFC 4180 has them: CR LF after every row, a field in double
// quotes when it holds a comma, a quote, a CR or a LF, a quote inside doubled.

#include <span>
#include <string>
#include <string_view>

#include "export/result_tables.h"

namespace scoralis {

void appendCsvField(std::string& out, std::string_view field);
// A text cell as a spreadsheet program must read it: a leading apostrophe where the text begins
// as a formula would (=, +, -, @, a tab, a CR), and every control character as U+FFFD.
std::string spreadsheetSafeText(std::string_view text);
// Text cells go through spreadsheetSafeText; numbers are written as they are.
void appendCsvRow(std::string& out, std::span<const Cell> cells);

}  // namespace scoralis
