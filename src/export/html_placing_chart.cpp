// The placing distribution of a class as an inline SVG bar chart: one bar per placing letter,
// its height the number of contestants who handed that placing in, the score it earns below.
#include <algorithm>
#include <cstdio>

#include "export/html_pages.h"
#include "model/placing.h"

namespace scoralis {

namespace {

// Horizontal layout inside the 760-wide viewBox: 24 columns of 30 after a left margin of 36 end at
// 756. A wider step or margin needs a wider viewBox too.
constexpr int kLeft = 36;
constexpr int kStep = 30;
// A bar of 22 in a step of 30 leaves a gap of 8. The dashed box round the official column takes 2
// on each side.
constexpr int kBarWidth = 22;
constexpr int kBase = 250;     // y of the bars' foot
// The tallest bar tops out at y = 60 and its count sits at 56, clear of the official marker that
// ends at y = 24.
constexpr int kTallest = 190;  // height of the bar of the most handed-in placing
constexpr const char* kBarColour = "#2f6db5";
constexpr const char* kOfficialColour = "#e07b00";

}  // namespace

// Nothing here goes through html(), because the text is made up of numbers, placing letters and
// fixed words. Contest text such as the class name would need escaping first.
std::string placingChart(const ContestClass& cls, const PlacingCounts& counts) {
    // The floor of 1 keeps the height division below from dividing by zero when no placings are
    // in. The axis label then reads 1.
    const int32_t most = std::max<int32_t>(1, *std::max_element(counts.count, counts.count + 24));
    std::string out;
    out.reserve(8192);
    out +=
        "<svg class=\"chart\" viewBox=\"0 0 760 300\" "
        "role=\"img\" aria-label=\"How many contestants handed in each placing\">\n";
    // Each fragment is formatted here and appended before the next one overwrites it. snprintf
    // cuts off whatever passes 511 characters, which would leave broken markup, so a longer
    // fragment needs a larger buffer.
    char buf[512];
    std::snprintf(buf, sizeof buf,
                  "<line x1=\"%d\" y1=\"%d\" x2=\"%d\" y2=\"%d\" stroke=\"#888\"/>\n"
                  "<text x=\"4\" y=\"%d\" font-size=\"11\" fill=\"#444\">%d</text>\n"
                  "<text x=\"4\" y=\"%d\" font-size=\"11\" fill=\"#444\">0</text>\n",
                  kLeft - 6, kBase, kLeft + 24 * kStep, kBase, kBase - kTallest + 4, most,
                  kBase + 4);
    out += buf;
    for (int i = 0; i < 24; ++i) {
        const char letter = static_cast<char>('A' + i);
        const bool official = letter == cls.officialPlacing;
        const int32_t n = counts.count[i];
        // Heights scale against the most common placing and round down: 3 of at most 8 gives 3 *
        // 190 / 8 = 71. The product is taken in 64 bits because a large count times 190 could
        // overflow 32.
        const int height = static_cast<int>(static_cast<int64_t>(n) * kTallest / most);
        const int x = kLeft + i * kStep;
        const int32_t score = placingScore(letter, cls.officialPlacing, cls.cuts);
        const std::array<int, 4> items = itemOrder(letter);
        std::snprintf(buf, sizeof buf,
                      "<g><title>%c (%d,%d,%d,%d)%s: %d contestants, score %d</title>\n", letter,
                      items[0], items[1], items[2], items[3],
                      official ? ", the official placing" : "", n, score);
        out += buf;
        // A placing nobody chose gets no bar and no count. One that rounds down to height 0, such
        // as 1 against 200, is still drawn 1 high so that it can be seen.
        if (n > 0) {
            std::snprintf(buf, sizeof buf,
                          "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" fill=\"%s\"/>\n"
                          "<text x=\"%d\" y=\"%d\" font-size=\"11\" text-anchor=\"middle\">%d"
                          "</text>\n",
                          x, kBase - height, kBarWidth, std::max(height, 1),
                          official ? kOfficialColour : kBarColour, x + kBarWidth / 2,
                          kBase - height - 4, n);
            out += buf;
        }
        // Drawn after the bar so that the dashed outline lies on top of it. The box runs from y =
        // 28 to the foot at 250.
        if (official) {
            // A marker above the column, drawn even when nobody handed the official placing in.
            std::snprintf(buf, sizeof buf,
                          "<polygon points=\"%d,12 %d,12 %d,24\" fill=\"%s\"/>\n"
                          "<rect x=\"%d\" y=\"28\" width=\"%d\" height=\"%d\" fill=\"none\" "
                          "stroke=\"%s\" stroke-dasharray=\"3 2\"/>\n",
                          x + 2, x + kBarWidth - 2, x + kBarWidth / 2, kOfficialColour, x - 2,
                          kBarWidth + 4, kBase - 28, kOfficialColour);
            out += buf;
        }
        // The letter goes at y = 267 and the score at 281, which leaves room for the caption at
        // 296. This also closes the group opened with the title, so the title covers the bar,
        // marker and labels of its column.
        std::snprintf(
            buf, sizeof buf,
            "<text x=\"%d\" y=\"%d\" font-size=\"13\" text-anchor=\"middle\"%s>%c</text>\n"
            "<text x=\"%d\" y=\"%d\" font-size=\"10\" text-anchor=\"middle\" "
            "fill=\"#555\">%d</text>\n</g>\n",
            x + kBarWidth / 2, kBase + 17, official ? " font-weight=\"bold\"" : "", letter,
            x + kBarWidth / 2, kBase + 31, score);
        out += buf;
    }
    std::snprintf(buf, sizeof buf,
                  "<text x=\"%d\" y=\"296\" font-size=\"10\" fill=\"#555\">placing score</text>\n",
                  kLeft - 34);
    out += buf;
    out += "</svg>\n";
    return out;
}

}  // namespace scoralis
