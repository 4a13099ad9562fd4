/*
 * Splits CSV text into records in one forward pass, after a first look at the opening line to find
 * the separator. The caller hands that separator to a CsvReader and calls next until it returns
 * false. Position and line number stay in the reader between calls, and the text is only viewed,
 * so it must outlive the reader.
 */
#include "stations/csv_records.h"

namespace scoralis {

char detectCsvSeparator(std::string_view text) {
    size_t commas = 0, semicolons = 0, tabs = 0;
    bool quoted = false;
    for (char c : text) {
        // A doubled quote flips the flag twice and so leaves it as it was.
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == '\n' || c == '\r'))
            break;
        else if (!quoted && c == ',')
            ++commas;
        else if (!quoted && c == ';')
            ++semicolons;
        else if (!quoted && c == '\t')
            ++tabs;
    }
    // Semicolon wins a tie with tab but must beat comma: 2 commas, 3 semicolons and 3 tabs give a
    // semicolon.
    if (semicolons > commas && semicolons >= tabs)
        return ';';
    if (tabs > commas && tabs > semicolons)
        return '\t';
    return ',';
}

bool CsvReader::next(CsvRecord& record) {
    // A line end at the very end of the text starts no further record.
    if (pos_ >= text_.size())
        return false;
    record.line = line_;
    record.unclosedQuote = false;
    size_t used = 0;
    auto field = [&]() -> std::string& {
        if (used == record.fields.size())
            record.fields.emplace_back();
        std::string& f = record.fields[used++];
        f.clear();
        return f;
    };
    std::string* current = &field();
    const size_t n = text_.size();
    while (pos_ < n) {
        char c = text_[pos_];
        // A quote opens a quoted field only while the field is empty; in 5"x it is plain text.
        if (c == '"' && current->empty()) {
            // A quoted field: up to the quote not doubled; separators and line breaks are text.
            ++pos_;
            bool closed = false;
            while (pos_ < n) {
                c = text_[pos_++];
                if (c == '"') {
                    if (pos_ < n && text_[pos_] == '"') {
                        current->push_back('"');
                        ++pos_;
                    } else {
                        closed = true;
                        break;
                    }
                } else {
                    // CR LF inside quotes counts as one line, at its LF.
                    if (c == '\n' || (c == '\r' && (pos_ >= n || text_[pos_] != '\n')))
                        ++line_;
                    current->push_back(c);
                }
            }
            if (!closed) {
                record.unclosedQuote = true;
                break;
            }
            continue;  // anything after the closing quote is kept as it stands
        }
        ++pos_;
        if (c == separator_) {
            // Adding a field can move the strings in the vector, so the pointer is taken anew.
            current = &field();
        } else if (c == '\n' || c == '\r') {
            if (c == '\r' && pos_ < n && text_[pos_] == '\n')
                ++pos_;
            ++line_;
            break;
        } else {
            // Plain bytes up to the next separator, quote or line end, taken in one piece.
            size_t end = pos_;
            while (end < n && text_[end] != separator_ && text_[end] != '\n' &&
                   text_[end] != '\r' && text_[end] != '"')
                ++end;
            current->push_back(c);
            current->append(text_.substr(pos_, end - pos_));
            pos_ = end;
        }
    }
    record.fields.resize(used);
    return true;
}

}  // namespace scoralis
