/*
 * Works out where everything on a judging card goes, as lists of texts, rules, marks and bubbles
 * in points from the page's top left corner, y growing downwards. judgingCards picks the
 * contestants and the page count, and cardPageLayout builds each page: size, marks and code area
 * first, since the heading measures itself against that area, then a blank card's number block and
 * the class rows. Bubble positions follow from the paper, the digit count and the place on the
 * page, so a page can be laid out again from what its code carries and the contest's classes.
 */
#include "cards/card_layout.h"

#include <qrencode.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "model/contest_document.h"
#include "model/placing.h"

namespace scoralis {

namespace {

// Cards already printed keep their old positions, so changed distances need a new
// kCardLayoutVersion, by which parseCardCode turns the older cards away.
constexpr double kMargin = 30;
constexpr double kMarkSide = 18;
constexpr double kQrSide = 70;
constexpr double kHeadingBottom = 118;
// Holds four bubble lines, the last at 28 + 3 * 14 = 70 below the row's top.
constexpr double kRowHeight = 83;
constexpr double kPitchX = 18;
constexpr double kPitchY = 14;
constexpr double kGridLeft = 90;  // first bubble column, from the row's left edge
constexpr double kNumberLeft = 150;

const char* const kPlaceNames[4] = {"1st", "2nd", "3rd", "4th"};

void encodeQr(const std::string& text, CardPageLayout& page) {
    // Version 0 lets the library pick the smallest symbol that fits; on failure the page's qrDark
    // stays empty.
    std::unique_ptr<QRcode, void (*)(QRcode*)> symbol(
        QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), QRcode_free);
    if (!symbol)
        return;
    page.qrModules = symbol->width;
    const size_t cells = static_cast<size_t>(symbol->width) * static_cast<size_t>(symbol->width);
    page.qrDark.resize(cells);
    for (size_t i = 0; i < cells; ++i)
        page.qrDark[i] = symbol->data[i] & 1;
}

// Four digit columns put the first class row at 118 + 22 + 4 * 14 + 4 = 200 instead of 118.
double rowsTop(int digits) {
    return digits > 0 ? kHeadingBottom + 22 + digits * kPitchY + 4 : kHeadingBottom;
}

int rowsPerColumn(CardPaper paper, int digits) {
    const double bottom = cardPaperSize(paper).y - kMargin - kMarkSide - 8;
    return std::max(1, static_cast<int>((bottom - rowsTop(digits)) / kRowHeight));
}

std::string ordinalDigit(int position) {
    static const char* const names[] = {"1st", "2nd", "3rd"};
    return (position < 3 ? std::string(names[position]) : std::to_string(position + 1) + "th") +
           " digit";
}

int digitCount(int64_t value) {
    int digits = 1;
    for (value = value < 0 ? -value : value; value >= 10; value /= 10)
        ++digits;
    return digits;
}

// Callers store the same centre in the class row or number block too, and the two have to stay
// equal.
void addBubble(CardPageLayout& page, CardPoint centre, bool square = false, bool filled = false) {
    page.bubbles.push_back({centre, square, filled});
}

// Needs page.qr, the page size and page.code set before the call. On Letter the code starts at
// 472, so the lines beside it get 472 - 12 - 60 = 400.
void addHeading(const ContestDocument& doc, CardPageLayout& page) {
    const double left = kMargin + kMarkSide + 12;
    const double width = page.qr.x - 12 - left;
    page.texts.push_back({left, 44, 14, true, doc.settings.contestName, width});
    page.texts.push_back(
        {left, 58, 10, false, doc.settings.divisionName + "   " + doc.settings.contestDate, width});
    if (page.code.blank) {
        page.texts.push_back({left, 80, 12, true, "Judging Card", width});
        page.texts.push_back({left, 94, 10, false, "Name: ______________________________", width});
    } else {
        const int32_t number = page.code.number;
        page.texts.push_back(
            {left, 80, 12, true,
             "Contestant " + std::to_string(number) + "   " + contestantName(doc, number), width});
        const std::string team = teamOfContestant(doc, number);
        page.texts.push_back(
            {left, 94, 10, false, team.empty() ? "Individual" : "Team: " + team, width});
    }
    // The code's area ends at 30 + 70 = 100, so this line at 108 may run on to the right margin.
    page.texts.push_back({left, 108, 8, false,
                          "For each place, fill the bubble of the item you place there with one "
                          "firm dark mark; mark No placing to hand in no placing.",
                          page.width - kMargin - left});
    char footer[64];
    std::snprintf(footer, sizeof footer, "Page %d of %d", page.code.page, page.code.pages);
    page.texts.push_back({page.width / 2 - 22, page.height - kMargin - 4, 9, false, footer, 0});
}

void addNumberBlock(CardPageLayout& page) {
    CardNumberBlock block;
    const double top = kHeadingBottom;
    const double left = kMargin + kMarkSide + 12;
    block.area = {kMargin, top, page.width - 2 * kMargin, 22 + page.code.digits * kPitchY};
    page.texts.push_back({left, top + 10, 9, true, "Contestant number", 0});
    for (int k = 0; k < 10; ++k)
        page.texts.push_back(
            {kNumberLeft + k * kPitchX - 2.5, top + 12, 7, false, std::to_string(k), 0});
    // One line of ten bubbles per digit: with four digits they lie at 140, 154, 168 and 182, and
    // the block ends at 196, 4 above the first class row.
    for (int d = 0; d < page.code.digits; ++d) {
        const double y = top + 22 + d * kPitchY;
        page.texts.push_back({left, y + 3, 8, false, ordinalDigit(d), 0});
        std::array<CardPoint, 10> row;
        for (int k = 0; k < 10; ++k) {
            row[static_cast<size_t>(k)] = {kNumberLeft + k * kPitchX, y};
            addBubble(page, row[static_cast<size_t>(k)]);
        }
        block.digits.push_back(row);
    }
    page.number = block;
}

void addClassRow(const ContestDocument& doc, CardPageLayout& page, int32_t classIndex, double x,
                 double y, double width, bool filled) {
    CardClassRow row;
    row.classIndex = classIndex;
    row.area = {x, y, width, kRowHeight - 6};
    page.rules.push_back({x + 2, y, width - 4, 0});
    const auto& contestClass = doc.classes[static_cast<size_t>(classIndex)];
    page.texts.push_back({x + 6, y + 10, 9, true,
                          std::to_string(classIndex + 1) + ". " + contestClass.name, width - 12});
    page.texts.push_back({x + 60, y + 21, 7, false, "Item", 0});
    for (int i = 0; i < 4; ++i)
        page.texts.push_back(
            {x + kGridLeft + i * kPitchX - 2, y + 21, 7, false, std::to_string(i + 1), 0});

    // Without `filled` the contest's score is not looked up and a blank takes its place, so
    // nothing stored shows on the card.
    const char stored =
        filled ? scoreOf(doc, page.code.number, classIndex).placingLetter : PlacingLetter(' ');
    const auto order = itemOrder(stored);
    for (size_t p = 0; p < 4; ++p) {
        const double cy = y + 28 + static_cast<double>(p) * kPitchY;
        page.texts.push_back({x + 40, cy + 3, 8, false, kPlaceNames[p], 0});
        for (size_t i = 0; i < 4; ++i) {
            row.grid[p][i] = {x + kGridLeft + static_cast<double>(i) * kPitchX, cy};
            // order[p] is the item, from 1, in place p: if order[0] is 3, the third bubble on the
            // "1st" line is filled. isPlacingLetter guards the comparison, as itemOrder is called
            // whatever the letter.
            addBubble(page, row.grid[p][i], false,
                      isPlacingLetter(stored) && order[p] == static_cast<int>(i) + 1);
        }
    }
    row.noPlacing = {x + kGridLeft + 4 * kPitchX + 22, y + 28 + 1.5 * kPitchY};
    addBubble(page, row.noPlacing, true, stored == 'Z');
    page.texts.push_back({row.noPlacing.x + 10, row.noPlacing.y + 3, 8, false, "No placing", 0});
    page.rows.push_back(row);
}

}  // namespace

CardPoint cardPaperSize(CardPaper paper) {
    return paper == CardPaper::A4 ? CardPoint{595.276, 841.89} : CardPoint{612, 792};
}

// Clockwise from the top left, each centre 39 in from its two edges.
std::array<CardPoint, 4> cardMarkCentres(CardPaper paper) {
    const CardPoint size = cardPaperSize(paper);
    const double near = kMargin + kMarkSide / 2;
    return {CardPoint{near, near}, CardPoint{size.x - near, near},
            CardPoint{size.x - near, size.y - near}, CardPoint{near, size.y - near}};
}

CardRect cardCodeArea(CardPaper paper) {
    return {cardPaperSize(paper).x - kMargin - kMarkSide - 22 - kQrSide, kMargin, kQrSide, kQrSide};
}

int classesPerCardPage(CardPaper paper, int digits) {
    return 2 * rowsPerColumn(paper, digits);
}

// Leaves room for the blank cards' own numbers: with 95 the largest and 10 blanks, 105 needs 3
// digits. 64 bits keep the sum from overflowing, and parseCardCode accepts at most 9 digits.
int blankCardDigits(const ContestDocument& doc, int blankCount) {
    int64_t largest = std::max(doc.settings.startNum, doc.nextContestantNumber);
    if (!doc.contestants.empty())
        largest = std::max<int64_t>(largest, doc.contestants.rbegin()->first);
    return std::min(9, digitCount(largest + std::max(0, blankCount)));
}

CardPageLayout cardPageLayout(const ContestDocument& doc, const CardCode& code, bool filled) {
    CardPageLayout page;
    page.code = code;
    const CardPoint size = cardPaperSize(code.paper);
    page.width = size.x;
    page.height = size.y;
    const auto centres = cardMarkCentres(code.paper);
    for (size_t m = 0; m < 4; ++m)
        page.marks[m] = {centres[m].x - kMarkSide / 2, centres[m].y - kMarkSide / 2, kMarkSide,
                         kMarkSide};
    page.qr = cardCodeArea(code.paper);
    encodeQr(formatCardCode(code), page);
    addHeading(doc, page);
    if (code.blank)
        addNumberBlock(page);

    const int perColumn = rowsPerColumn(code.paper, code.digits);
    const int perPage = 2 * perColumn;
    const double columnWidth = (size.x - 2 * kMargin) / 2;
    const size_t first = static_cast<size_t>(code.page - 1) * static_cast<size_t>(perPage);
    for (size_t k = first; k < doc.classes.size() && k < first + static_cast<size_t>(perPage);
         ++k) {
        const int slot = static_cast<int>(k - first);
        // Fills the left column from top to bottom, then the right: with 7 rows a column and no
        // number block, slot 9 is the right column's third row, at y 118 + 2 * 83 = 284.
        const double x = kMargin + (slot / perColumn) * columnWidth;
        const double y = rowsTop(code.digits) + (slot % perColumn) * kRowHeight;
        addClassRow(doc, page, static_cast<int32_t>(k), x, y, columnWidth, filled && !code.blank);
    }
    return page;
}

JudgingCards judgingCards(const ContestDocument& doc, const JudgingCardRequest& request) {
    JudgingCards cards;
    const int digits = request.blank > 0 ? blankCardDigits(doc, request.blank) : 0;
    const int perPage = classesPerCardPage(request.paper, digits);
    // Rounds up: 20 classes at 14 a page give (20 + 13) / 14 = 2 pages. A contest without classes
    // still gets one page.
    const int pages = std::max(1, (static_cast<int>(doc.classes.size()) + perPage - 1) / perPage);
    CardCode code;
    code.fingerprint = contestFingerprint(doc);
    code.pages = pages;
    code.paper = request.paper;
    code.digits = digits;
    auto addCard = [&](int32_t number) {
        code.number = number;
        for (int p = 1; p <= pages; ++p) {
            code.page = p;
            cards.pages.push_back(cardPageLayout(doc, code, request.filled));
        }
    };
    // Blank cards win over any team or contestant asked for, and go out with number 0, so the same
    // page of each has the same code.
    if (request.blank > 0) {
        code.blank = true;
        for (int b = 0; b < request.blank; ++b)
            addCard(0);
        return cards;
    }
    const Team* team = nullptr;
    if (!request.team.empty()) {
        const auto found = doc.teams.find(request.team);
        if (found == doc.teams.end()) {
            cards.refusal = "no team is named \"" + request.team + "\"";
            return cards;
        }
        team = &found->second;
    }
    if (request.contestant) {
        const auto found = doc.contestants.find(*request.contestant);
        // An entry with an empty name counts as absent, here and in the loop below.
        if (found == doc.contestants.end() || found->second.name.empty()) {
            cards.refusal =
                "contestant " + std::to_string(*request.contestant) + " is not in the contest";
            return cards;
        }
    }
    for (const auto& [number, contestant] : doc.contestants) {
        // Team and contestant both have to match, so a contestant outside the team leaves no pages
        // and ends in the refusal below.
        if (contestant.name.empty() || (request.contestant && number != *request.contestant) ||
            (team && !teamHasMember(*team, number)))
            continue;
        addCard(number);
    }
    if (cards.pages.empty())
        cards.refusal = "no contestant to print a card for";
    return cards;
}

}  // namespace scoralis
