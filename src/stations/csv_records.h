#pragma once
// Reading CSV text record by record: RFC 4180 quoting, the separator the header row uses, line
// breaks inside quoted fields, CR LF, LF or CR line ends.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace scoralis {

struct CsvRecord {
    size_t line = 0;  // the line the record starts on, from 1
    std::vector<std::string> fields;
    bool unclosedQuote = false;  // the text ended inside a quoted field
};

// The UTF-8 byte order mark, which some programs put before the header row.
inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Comma, semicolon or tab: whichever the first line uses most outside quotes (comma on a tie or
// when it uses none of them).
char detectCsvSeparator(std::string_view text);

class CsvReader {
  public:
    CsvReader(std::string_view text, char separator) : text_(text), separator_(separator) {}
    // The next record into `record` (its strings keep their storage); false at the end.
    bool next(CsvRecord& record);

  private:
    std::string_view text_;
    char separator_;
    size_t pos_ = 0;
    size_t line_ = 1;
};

}  // namespace scoralis
