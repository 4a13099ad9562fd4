#include "model/report_text.h"

#include <cstdio>

namespace scoralis {

const char* const kWelcomeText = "Welcome to Scoralis!\n";
const char* const kPageBreakMarker = "               ------- Page Break -------";
const char* const kSmallFontMarker = "--- Small Font ---";
const char* const kLargeFontMarker = "--- Large Font ---";

ReportText::ReportText() : text_(kWelcomeText) {}

void ReportText::setWelcome() { text_ = kWelcomeText; }

void ReportText::replace(std::string_view first) { text_.assign(first); }

void ReportText::replacef(const char* fmt, ...) {
    text_.clear();
    va_list args;
    va_start(args, fmt);
    vappendf(fmt, args);
    va_end(args);
}

void ReportText::append(std::string_view more) { text_.append(more); }

void ReportText::appendf(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    vappendf(fmt, args);
    va_end(args);
}

void ReportText::vappendf(const char* fmt, va_list args) {
    // Format straight into the buffer's tail; most lines fit the first try.
    char local[512];
    va_list copy;
    va_copy(copy, args);
    const int needed = std::vsnprintf(local, sizeof local, fmt, copy);
    va_end(copy);
    if (needed < 0) return;
    if (static_cast<size_t>(needed) < sizeof local) {
        text_.append(local, static_cast<size_t>(needed));
        return;
    }
    const size_t start = text_.size();
    text_.resize(start + static_cast<size_t>(needed) + 1);
    std::vsnprintf(text_.data() + start, static_cast<size_t>(needed) + 1, fmt, args);
    text_.resize(start + static_cast<size_t>(needed));
}

void ReportText::insertPageBreak() {
    text_.append(kPageBreakMarker);
    text_.append("\n\n\n");
}

}  // namespace scoralis
