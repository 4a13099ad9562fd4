// A class page: the class, its placing distribution, and the mean and median placing score.
#include <algorithm>
#include <cstdio>

#include "export/html_pages.h"
#include "export/html_text.h"
#include "model/placing.h"
#include "scorecards/score_card.h"

namespace scoralis {

namespace {

// "47.5", "-2.0": one decimal, as the class page prints its mean and median.
std::string oneDecimal(double value) {
    // A mean or median of int32_t scores prints as 13 characters at most, sign and decimal
    // included, so 64 bytes leave ample room.
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

}  // namespace

// The page is built in one pass: tally the placings, write the facts, then the mean and median,
// then the chart and the 24-row table from the same tally. classIndex is zero-based and must be a
// valid position in doc.classes, since it is used here without a check. The heading shows it plus
// one.
std::string classPage(const SiteData& site, size_t classIndex) {
    const ContestDocument& doc = site.doc;
    const ContestClass& cls = doc.classes[classIndex];
    const auto c = static_cast<int32_t>(classIndex);

    // Every named contestant who handed a placing in: a letter, or 'Z' for one scored zero.
    PlacingCounts counts;
    std::vector<int32_t> scores;
    int32_t zeros = 0;
    // A contestant with neither a placing letter nor 'Z' is skipped altogether, so a blank entry
    // doesn't pull the mean down. The tally has 24 slots, so the subscript holds only for letters
    // 'A' to 'X'.
    for (int32_t number : site.named) {
        const ScoreEntry& e = scoreOf(doc, number, c);
        if (isPlacingLetter(e.placingLetter))
            ++counts.count[e.placingLetter - 'A'];
        else if (e.placingLetter == 'Z')
            ++zeros;
        else
            continue;
        // Reached for letters and for 'Z', so scores.size() equals the sum of the tally plus
        // zeros.
        scores.push_back(e.placingScore);
    }

    std::string category;
    // A class whose category number is negative or past the list keeps an empty string, and the
    // page then shows an empty Category value.
    if (cls.category >= 0 && static_cast<size_t>(cls.category) < doc.categories.size())
        category = "<a href=\"" + categoryFile(static_cast<size_t>(cls.category)) + "\">" +
                   html(doc.categories[static_cast<size_t>(cls.category)]) + "</a>";

    std::string out =
        pageStart(doc, "Class " + std::to_string(classIndex + 1) + ": " + html(cls.name));
    out += "<dl class=\"facts\">\n<dt>Category</dt><dd>" + category + "</dd>\n";
    out += "<dt>Official placing</dt><dd>" + html(placingText(cls.officialPlacing)) + "</dd>\n";
    out += "<dt>Cuts</dt><dd>" + html(cutsText(cls.cuts)) + "</dd>\n";
    out += std::string("<dt>Reasons</dt><dd>") + (cls.hasReasons ? "Yes" : "No") + "</dd>\n";
    out += std::string("<dt>Questions</dt><dd>") + (cls.hasQuestions ? "Yes" : "No") + "</dd>\n";
    out += "</dl>\n<h2>Placings handed in</h2>\n";

    if (scores.empty()) {
        out += "<p class=\"note\">No placings have been keyed for this class.</p>\n";
    } else {
        // Adding in double keeps the total clear of int32_t overflow and gives the later division
        // its fraction.
        double sum = 0;
        for (int32_t s : scores)
            sum += s;
        // The median needs ascending order. The mean is already summed, and nothing after this
        // uses the order of contestants.
        std::sort(scores.begin(), scores.end());
        const size_t n = scores.size();
        // Sorted scores 40, 45, 47, 50 give n = 4, so the middle pair is scores[1] and scores[2]
        // and the median is 46.0. With three scores it is scores[1]. The cast comes before the
        // addition, so the pair is added as doubles and an odd sum keeps its half.
        const double median =
            n % 2 ? scores[n / 2] : (static_cast<double>(scores[n / 2 - 1]) + scores[n / 2]) / 2;
        out += "<dl class=\"facts\">\n<dt>Placings</dt><dd>" + std::to_string(n) +
               (zeros ? " (" + std::to_string(zeros) + " entered as zero)" : "") + "</dd>\n";
        out += "<dt>Mean placing score</dt><dd>" + oneDecimal(sum / static_cast<double>(n)) +
               "</dd>\n<dt>Median placing score</dt><dd>" + oneDecimal(median) + "</dd>\n</dl>\n";
    }
    // The chart and the table appear even when nobody has a placing; the tally is then all zeros.
    out += placingChart(cls, counts);
    out +=
        "<div class=\"scroll\"><table>\n<thead><tr><th>Placing</th><th "
        "class=\"num\">Score</th><th class=\"num\">Contestants</th></tr></thead>\n<tbody>\n";
    // Four items can be ordered in 24 ways, so the letters run from 'A' to 'X' and i also indexes
    // the tally. The score column shows what each placing earns against the official one, whether
    // or not anyone handed it in.
    for (int i = 0; i < 24; ++i) {
        const char letter = static_cast<char>('A' + i);
        const bool official = letter == cls.officialPlacing;
        out += std::string("<tr") + (official ? " class=\"counts\"" : "") + "><td>" +
               placingText(letter) + (official ? " (official)" : "") + "</td>" +
               cell(placingScore(letter, cls.officialPlacing, cls.cuts)) + cell(counts.count[i]) +
               "</tr>\n";
    }
    out += "</tbody></table></div>\n";
    return out + pageEnd();
}

}  // namespace scoralis
