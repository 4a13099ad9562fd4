/*
 * Builds CSV text by appending to a string the caller owns. A row passes each text cell through
 * the spreadsheet clean-up first and the quoting second, so the quoting sees the final text.
 */
#include "export/csv_format.h"

#include <charconv>

namespace scoralis {

// For example, a"b becomes "a""b", while a field without special characters is copied unchanged.
void appendCsvField(std::string& out, std::string_view field) {
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += field;
        return;
    }
    out += '"';
    for (char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

std::string spreadsheetSafeText(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 1);
    // Spreadsheet programs take a cell beginning so for a formula; the apostrophe keeps it text
    // (and is not shown).
    if (!text.empty() && std::string_view("=+-@\t\r").find(text[0]) != std::string_view::npos)
        out += '\'';
    static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD
    // A leading tab is both marked and replaced: the apostrophe comes first, then U+FFFD.
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7f) {
            out += kReplacement;
        } else if (c == 0xc2 && i + 1 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9f) {
            out += kReplacement;  // a C1 control
            // The C1 control takes two bytes, so the second is skipped and one replacement stands
            // for both.
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

void appendCsvRow(std::string& out, std::span<const Cell> cells) {
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            out += ',';
        const Cell& cell = cells[i];
        if (cell.kind == Cell::Kind::Text) {
            appendCsvField(out, spreadsheetSafeText(cell.text));
        } else if (cell.kind == Cell::Kind::Number) {
            // Numbers bypass the apostrophe rule, so -5 stays -5. to_chars adds no terminating
            // null, hence the append by range.
            char digits[24];
            const auto end = std::to_chars(digits, digits + sizeof digits, cell.number).ptr;
            out.append(digits, end);
        }
    }
    out += "\r\n";
}

}  // namespace scoralis
