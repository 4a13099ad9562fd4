// The placing distribution of a class as an inline SVG chart: one horizontal bar per placing
// letter, its length the number of contestants who handed that placing in, the score it earns
// beside the letter. The chart is drawn no wider than a phone, so that its text stays readable
// (12 CSS pixels or more) on a narrow screen without a script to choose a layout.
#include <algorithm>
#include <cstdio>

#include "export/html_pages.h"
#include "model/placing.h"

namespace scoralis {

namespace {

constexpr int kWidth = 360;
constexpr int kTop = 22;       // y of the first row, below the column headings
constexpr int kRow = 18;       // height of a row
constexpr int kScoreEnd = 92;  // the scores end here
constexpr int kBarStart = 100;
constexpr int kLongest = 220;  // length of the bar of the most handed-in placing
constexpr const char* kBarColour = "#2f6db5";
constexpr const char* kOfficialColour = "#e07b00";

}  // namespace

std::string placingChart(const ContestClass& cls, const PlacingCounts& counts) {
    const int32_t most = std::max<int32_t>(1, *std::max_element(counts.count, counts.count + 24));
    std::string out;
    out.reserve(8192);
    char buf[512];
    std::snprintf(buf, sizeof buf,
                  "<svg class=\"chart\" viewBox=\"0 0 %d %d\" role=\"img\" aria-label=\"How many "
                  "contestants handed in each placing\">\n"
                  "<text x=\"4\" y=\"14\" font-size=\"12\" fill=\"#444\">Placing</text>\n"
                  "<text x=\"%d\" y=\"14\" font-size=\"12\" fill=\"#444\" "
                  "text-anchor=\"end\">Score</text>\n"
                  "<text x=\"%d\" y=\"14\" font-size=\"12\" fill=\"#444\">Contestants</text>\n"
                  "<line x1=\"%d\" y1=\"%d\" x2=\"%d\" y2=\"%d\" stroke=\"#888\"/>\n",
                  kWidth, kTop + 24 * kRow + 6, kScoreEnd, kBarStart, kBarStart - 2, kTop,
                  kBarStart - 2, kTop + 24 * kRow);
    out += buf;
    for (int i = 0; i < 24; ++i) {
        const char letter = static_cast<char>('A' + i);
        const bool official = letter == cls.officialPlacing;
        const int32_t n = counts.count[i];
        const int length = static_cast<int>(static_cast<int64_t>(n) * kLongest / most);
        const int y = kTop + i * kRow;
        const int32_t score = placingScore(letter, cls.officialPlacing, cls.cuts);
        const std::array<int, 4> items = itemOrder(letter);
        std::snprintf(buf, sizeof buf, "<g><title>%c (%d,%d,%d,%d)%s: %d %s, score %d</title>\n",
                      letter, items[0], items[1], items[2], items[3],
                      official ? ", the official placing" : "", n,
                      n == 1 ? "contestant" : "contestants", score);
        out += buf;
        if (official) {
            // The official row is outlined and pointed at, even when nobody handed it in.
            std::snprintf(buf, sizeof buf,
                          "<rect x=\"1\" y=\"%d\" width=\"%d\" height=\"%d\" fill=\"none\" "
                          "stroke=\"%s\" stroke-dasharray=\"3 2\"/>\n"
                          "<polygon points=\"24,%d 24,%d 32,%d\" fill=\"%s\"/>\n",
                          y + 1, kWidth - 2, kRow - 2, kOfficialColour, y + 4, y + 14, y + 9,
                          kOfficialColour);
            out += buf;
        }
        if (n > 0) {
            std::snprintf(buf, sizeof buf,
                          "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"12\" fill=\"%s\"/>\n"
                          "<text x=\"%d\" y=\"%d\" font-size=\"12\">%d</text>\n",
                          kBarStart, y + 3, std::max(length, 1),
                          official ? kOfficialColour : kBarColour,
                          kBarStart + std::max(length, 1) + 4, y + 13, n);
            out += buf;
        }
        std::snprintf(buf, sizeof buf,
                      "<text x=\"8\" y=\"%d\" font-size=\"13\"%s>%c</text>\n"
                      "<text x=\"%d\" y=\"%d\" font-size=\"12\" text-anchor=\"end\" "
                      "fill=\"#555\">%d</text>\n</g>\n",
                      y + 13, official ? " font-weight=\"bold\"" : "", letter, kScoreEnd, y + 13,
                      score);
        out += buf;
    }
    out += "</svg>\n";
    return out;
}

}  // namespace scoralis
