#pragma once
// Rows of comma-separated values as RFC 4180 has them: CR LF after every row, a field in double
// quotes when it holds a comma, a quote, a CR or a LF, a quote inside doubled.

#include <span>
#include <string>
#include <string_view>

#include "export/result_tables.h"

namespace scoralis {

void appendCsvField(std::string& out, std::string_view field);
void appendCsvRow(std::string& out, std::span<const Cell> cells);

}  // namespace scoralis
