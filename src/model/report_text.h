#pragma once
// The one report buffer: plain text, lines ended by a line feed.

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace scoralis {

extern const char* const kWelcomeText;      // "Welcome to Scoralis!\n"
extern const char* const kPageBreakMarker;  // 15 blanks and "------- Page Break -------"
extern const char* const kSmallFontMarker;  // "--- Small Font ---"
extern const char* const kLargeFontMarker;  // "--- Large Font ---"

// printf-style formatting appended to a string, as ReportText::appendf does it; for reports that
// build a line before appending it.
void vappendFormat(std::string& out, const char* fmt, va_list args)
    __attribute__((format(printf, 2, 0)));

// What "%Wd" appends (or "%-Wd" for a negative width), byte for byte, for a report's inner loop
// that formats many number cells without a format string.
void appendDecimal(std::string& out, int64_t value, int width);

class ReportText {
  public:
    ReportText();

    const std::string& text() const { return text_; }
    bool isWelcome() const { return text_ == kWelcomeText; }

    void setWelcome();
    // Starts a report with its first piece of text.
    void replace(std::string_view first);
    void replacef(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    void append(std::string_view more);
    void appendf(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    void vappendf(const char* fmt, va_list args) __attribute__((format(printf, 2, 0)));
    // The marker line followed by exactly two empty lines.
    void insertPageBreak();
    void clear() { text_.clear(); }
    // Room for a report of about this many bytes, asked for before a large report is written:
    // growing by doubling would copy the text again and again and touch twice the memory.
    void reserve(size_t bytes) { text_.reserve(bytes); }

  private:
    std::string text_;
};

}  // namespace scoralis
