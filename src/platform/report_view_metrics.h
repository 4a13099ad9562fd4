#pragma once
// The report view's arithmetic without a window: the lines of the report, the longest line, the
// scroll ranges and positions, the lines to paint and the wheel steps. The Qt view only measures
// the font, forwards events and draws what this says.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace scoralis {

struct ScrollRange {
    int maximum = 0;  // the range is 0 .. maximum
    int page = 0;
    // The highest position the range allows: the last page ends at the maximum.
    int lastPosition() const;
};

struct LineSpan {
    int first = 0;
    int last = -1;  // inclusive; last < first when there is nothing to paint
    bool empty() const { return last < first; }
};

enum class ScrollRequest { LineUp, LineDown, PageUp, PageDown, Top, Bottom };

class ReportViewMetrics {
  public:
    void setFont(int charWidth, int lineHeight);
    void setClientSize(int width, int height);

    // Recounts the lines of the report and puts both positions back to the start.
    void refresh(const std::string& report);

    int lineCount() const { return static_cast<int>(lineStarts_.size()); }
    // Pixels: the longest line's length in characters times the character width.
    int longestLine() const { return longestChars_ * charWidth_; }
    int charWidth() const { return charWidth_; }
    int lineHeight() const { return lineHeight_; }

    ScrollRange verticalRange() const;
    ScrollRange horizontalRange() const;
    int verticalPosition() const { return vertical_; }
    int horizontalPosition() const { return horizontal_; }

    // Each sets the position clamped to its range and returns whether it changed.
    bool setVerticalPosition(int position);
    bool setHorizontalPosition(int position);
    bool scrollVertical(ScrollRequest request);
    bool scrollHorizontal(ScrollRequest request);
    // A wheel turn of delta (120 a notch, positive away from the user): five lines a notch.
    bool wheel(int delta);
    // Keeps both positions inside the ranges after the client size changed.
    void clampPositions();

    // The lines that fall into the band [top, bottom] of the client area, in pixels.
    LineSpan linesToPaint(int top, int bottom) const;
    // Line i (from 0) without its line feed; only text that ends in a line feed forms a line.
    std::string_view line(int index) const;

  private:
    std::string text_;  // a copy: the view must not depend on the buffer between refreshes
    std::vector<size_t> lineStarts_;
    int longestChars_ = 0;
    int charWidth_ = 8;
    int lineHeight_ = 16;
    int clientWidth_ = 0;
    int clientHeight_ = 0;
    int vertical_ = 0;
    int horizontal_ = 0;
};

// A report line as the view draws it: every tab becomes the blanks up to the next multiple of
// eight columns.
std::string expandTabs(std::string_view line);

}  // namespace scoralis
