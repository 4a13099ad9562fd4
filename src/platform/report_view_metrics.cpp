/*
 * Computes what a scrolling report view shows, in whole lines and characters rather than pixels.
 * refresh indexes the report's lines and finds the longest; the font and client sizes then turn
 * these counts into scroll ranges. Scroll requests and wheel turns become a target position, which
 * goes through the two position setters, where it is clamped. After a change of font or client
 * size, clampPositions has to be called to bring the positions back into range.
 */
#include "platform/report_view_metrics.h"

#include <algorithm>
#include <climits>

namespace scoralis {

namespace {

int clampInt(long long value, int low, int high) {
    if (value < low)
        return low;
    if (value > high)
        return high;
    return static_cast<int>(value);
}

int toInt(size_t value) {
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

}  // namespace

int ScrollRange::lastPosition() const {
    return std::max(0, maximum - std::max(page - 1, 0));
}

void ReportViewMetrics::setFont(int charWidth, int lineHeight) {
    // Both sizes are divisors later, so they must be at least 1.
    charWidth_ = std::max(1, charWidth);
    lineHeight_ = std::max(1, lineHeight);
}

void ReportViewMetrics::setClientSize(int width, int height) {
    clientWidth_ = std::max(0, width);
    clientHeight_ = std::max(0, height);
}

void ReportViewMetrics::refresh(const std::string& report) {
    text_ = report;
    lineStarts_.clear();
    longestChars_ = 0;
    size_t start = 0;
    size_t previousFeed = 0;
    bool first = true;
    for (size_t i = 0; i < text_.size(); ++i) {
        if (text_[i] != '\n')
            continue;
        // A line is recorded only at its line feed, so line() can rely on finding one.
        lineStarts_.push_back(start);
        // The first line counts its characters; every later one the distance from the previous
        // line feed, one more than its characters.
        const size_t length = first ? i : i - previousFeed;
        longestChars_ = std::max(longestChars_, toInt(length));
        first = false;
        previousFeed = i;
        start = i + 1;
    }
    vertical_ = 0;
    horizontal_ = 0;
}

ScrollRange ReportViewMetrics::verticalRange() const {
    // A partly visible line does not count towards the page: 100 pixels at height 16 make 6 lines.
    return {std::max(0, lineCount() - 1), clientHeight_ / lineHeight_};
}

ScrollRange ReportViewMetrics::horizontalRange() const {
    // Widened before adding, since the longest length may already be INT_MAX.
    const long long maximum = static_cast<long long>(longestChars_) + 2;
    return {clampInt(maximum, 0, INT_MAX), clientWidth_ / charWidth_};
}

bool ReportViewMetrics::setVerticalPosition(int position) {
    const int old = vertical_;
    vertical_ = clampInt(position, 0, verticalRange().lastPosition());
    return vertical_ != old;
}

bool ReportViewMetrics::setHorizontalPosition(int position) {
    const int old = horizontal_;
    horizontal_ = clampInt(position, 0, horizontalRange().lastPosition());
    return horizontal_ != old;
}

namespace {

long long target(ScrollRequest request, int position, const ScrollRange& range) {
    switch (request) {
        case ScrollRequest::LineUp:
            return static_cast<long long>(position) - 1;
        case ScrollRequest::LineDown:
            return static_cast<long long>(position) + 1;
        case ScrollRequest::PageUp:
            return static_cast<long long>(position) - range.page;
        case ScrollRequest::PageDown:
            return static_cast<long long>(position) + range.page;
        case ScrollRequest::Top:
            return 0;
        case ScrollRequest::Bottom:
            // This may lie beyond the last allowed position; the setter clamps it.
            return range.maximum;
    }
    return position;
}

}  // namespace

bool ReportViewMetrics::scrollVertical(ScrollRequest request) {
    return setVerticalPosition(
        clampInt(target(request, vertical_, verticalRange()), INT_MIN, INT_MAX));
}

bool ReportViewMetrics::scrollHorizontal(ScrollRequest request) {
    return setHorizontalPosition(
        clampInt(target(request, horizontal_, horizontalRange()), INT_MIN, INT_MAX));
}

bool ReportViewMetrics::wheel(int delta) {
    // A delta of 120 gives -1 and moves five lines up; -240 moves ten down. Less than a full notch
    // moves nothing.
    const long long notches = -(static_cast<long long>(delta) / 120);  // truncated toward zero
    return setVerticalPosition(clampInt(vertical_ + 5 * notches, INT_MIN, INT_MAX));
}

void ReportViewMetrics::clampPositions() {
    // Setting the same position again applies the current range. If the page grows from 20 to 50
    // of 100 lines, position 80 becomes 50.
    setVerticalPosition(vertical_);
    setHorizontalPosition(horizontal_);
}

LineSpan ReportViewMetrics::linesToPaint(int top, int bottom) const {
    if (lineCount() == 0 || bottom < top)
        return {};
    const long long first = std::max(0LL, static_cast<long long>(vertical_) + top / lineHeight_);
    const long long last = std::min(static_cast<long long>(lineCount()) - 1,
                                    static_cast<long long>(vertical_) + bottom / lineHeight_);
    if (last < first)
        return {};
    return {static_cast<int>(first), static_cast<int>(last)};
}

std::string_view ReportViewMetrics::line(int index) const {
    if (index < 0 || index >= lineCount())
        return {};
    const size_t start = lineStarts_[static_cast<size_t>(index)];
    const size_t end = text_.find('\n', start);
    // The view points into text_, so it is invalid after the next refresh.
    return std::string_view(text_).substr(start, end - start);
}

std::string expandTabs(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    for (const char c : line) {
        if (c == '\t') {
            // The output length serves as the column: after "ab" a tab adds six blanks, and at a
            // multiple of eight it adds a full eight.
            out.append(8 - out.size() % 8, ' ');
        } else {
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace scoralis
