#pragma once
// A judging card as data: every mark, bubble, line of text and the code, placed in points (1/72
// inch) from the paper's top left corner. The printer draws it; the reader finds the same bubbles
// in a scan through the corner marks. Nothing here depends on a toolkit.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cards/card_code.h"

namespace scoralis {

struct ContestDocument;

struct CardPoint {
    double x = 0, y = 0;
};

struct CardRect {
    double x = 0, y = 0, width = 0, height = 0;
};

struct CardText {
    double x = 0, y = 0;  // the start of the baseline
    double size = 10;     // in points
    bool bold = false;
    std::string text;     // Windows-1252 bytes, as the contest holds them
    double maxWidth = 0;  // cut to this width when wider
};

inline constexpr double kBubbleRadius = 5;  // also half the side of the "no placing" box

struct CardBubble {
    CardPoint centre;
    bool square = false;  // the "no placing" box
    bool filled = false;  // marked in by --filled
};

// One class's row: bubbles by [place][item], places 1st to 4th, items 1 to 4.
struct CardClassRow {
    int32_t classIndex = 0;
    CardRect area;  // what the review picture shows
    std::array<std::array<CardPoint, 4>, 4> grid;
    CardPoint noPlacing;
};

// A blank card's number: one row of bubbles 0 to 9 per digit, the most significant first.
struct CardNumberBlock {
    CardRect area;
    std::vector<std::array<CardPoint, 10>> digits;
};

struct CardPageLayout {
    CardCode code;
    double width = 0, height = 0;
    std::array<CardRect, 4> marks;  // top left, top right, bottom right, bottom left
    CardRect qr;                    // the code's symbol, its quiet zone around it
    int qrModules = 0;              // modules on a side
    std::vector<uint8_t> qrDark;    // row by row, 1 for a dark module
    std::vector<CardText> texts;
    std::vector<CardRect> rules;  // thin lines between the rows (height 0)
    std::vector<CardBubble> bubbles;
    std::vector<CardClassRow> rows;
    std::optional<CardNumberBlock> number;
};

// The paper's size in points.
CardPoint cardPaperSize(CardPaper paper);

// The centres of the four corner marks, in the order of CardPageLayout::marks.
std::array<CardPoint, 4> cardMarkCentres(CardPaper paper);

// Where the code's symbol is printed on every card of a paper.
CardRect cardCodeArea(CardPaper paper);

// How many classes one page of a card holds.
int classesPerCardPage(CardPaper paper, int digits);

// The digit columns a blank card needs: enough for every number the contest has or will give out
// next, and for `blankCount` numbers beyond.
int blankCardDigits(const ContestDocument& doc, int blankCount);

// One page of a card, as printed for `code` (a named card takes its name and team from the
// contest). With `filled`, the placings stored in the contest are marked in.
CardPageLayout cardPageLayout(const ContestDocument& doc, const CardCode& code,
                              bool filled = false);

struct JudgingCardRequest {
    std::string team;                   // only this team's members
    std::optional<int32_t> contestant;  // only this contestant
    int blank = 0;                      // blank cards instead of named ones
    bool filled = false;
    CardPaper paper = CardPaper::Letter;
};

struct JudgingCards {
    std::vector<CardPageLayout> pages;
    std::string refusal;  // why nothing can be printed ("no team is named X"); empty when fine
};

// Every page to print, card after card: one card per named contestant in number order (a team's
// members, one contestant), or `blank` blank cards.
JudgingCards judgingCards(const ContestDocument& doc, const JudgingCardRequest& request);

}  // namespace scoralis
