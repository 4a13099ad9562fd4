/*
 * Turns table cells into CSV text, appending to a string the caller owns.
 */
#include "export/csv_format.h"

#include <charconv>

namespace scoralis {

void appendCsvField(std::string& out, std::string_view field) {
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += field;
        return;
    }
    out += '"';
    for (char c : field) {
        // The field a"b comes out as "a""b".
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

void appendCsvRow(std::string& out, std::span<const Cell> cells) {
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            out += ',';
        const Cell& cell = cells[i];
        // A cell that is neither text nor a number adds no characters but keeps its comma, so
        // later cells stay in their columns.
        if (cell.kind == Cell::Kind::Text) {
            appendCsvField(out, cell.text);
        } else if (cell.kind == Cell::Kind::Number) {
            char digits[24];
            const auto end = std::to_chars(digits, digits + sizeof digits, cell.number).ptr;
            out.append(digits, end);
        }
    }
    out += "\r\n";
}

}  // namespace scoralis
