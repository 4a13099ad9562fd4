/*
 * Writes a constant explanation of how ties are broken, in three sections: overall placings,
 * reasons scores and categories. The sections state the same key orders as the three TieRule
 * values, but the text is not derived from the comparison code, so a change to a rule has to be
 * made here as well.
 */
#include "results/tie_breakers_report.h"

namespace scoralis {

void writeTieBreakersReport(ReportText& report) {
    // The loop below takes its bound from the array size, so a line can be added or removed
    // without adjusting a count.
    static const char* const kPieces[] = {
        "\n\n\t                  Rules for Breaking Ties\n\n",
        "\n\n\n\tScoring and tie-breakers for overall placings (non-reasons scores):\n\n",
        "\t  1. Highest total score overall wins, if there is a tie then,\n",
        "\t  2. Highest total reasons score breaks the tie, if there is still a tie then,\n",
        "\t  3. Lower placings in reasons class(es) wins (the rationale is that the\n",
        "\t     contestant with the lower placings in the reasons class(es) had to\n",
        "\t     \"talk\" harder to get the same reasons scores and tie above, so they\n",
        "\t     likely did a better job of reasons justification)\n\n\n\n\n",
        "\tScoring and tie-breakers for a reasons score:\n\n",
        "\t  1. Highest total Score in the reasons class(es) wins, if there is a tie then,\n",
        "\t  2. Lower placings in reasons class(es) (see rationale above) wins, if there\n",
        "\t     is still a tie then,\n",
        "\t  3. Highest total overall score wins\n\n\n\n\n",
        "\tScoring and tie-breakers within a species/category:\n\n",
        "\t  1. Highest total score within the species/category wins, if there is a tie then,\n",
        "\t  2. Highest total reasons score within the species/category wins, if there is\n",
        "\t     still a tie then,\n",
        "\t  3. Highest total reasons score overall wins, if there is still a tie then,\n",
        "\t  4. Highest total score overall wins\n",
    };
    // The first piece goes in through replace and the others through append, so this call has to
    // come first and the loop starts at index 1.
    report.replace(kPieces[0]);
    for (size_t i = 1; i < sizeof kPieces / sizeof kPieces[0]; ++i)
        report.append(kPieces[i]);
}

}  // namespace scoralis
