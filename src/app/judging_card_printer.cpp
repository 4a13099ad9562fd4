/*
 * Draws finished card layouts through a QPainter and carries the command that writes them to a PDF
 * file. The drawing code decides no positions: it takes marks, code, rules, bubbles and texts in
 * points and lets one scale factor fit them to the device's resolution. The command checks all its
 * words first, then opens the contest, has the cards laid out, and only then sets up a printer, so
 * a wrong option or a refused request ends before any output file is begun.
 */
#include "app/judging_card_printer.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <charconv>
#include <cstdio>

#include "app/qt_text.h"
#include "platform/unattended_services.h"

namespace scoralis {

namespace {

constexpr const char* kUsage =
    "usage: scoralis print judging-cards CONTEST.scl --pdf OUT.pdf [--team NAME] "
    "[--contestant N] [--blank COUNT] [--filled] [--paper letter|a4]";

// Hands back the exit code for wrong usage, so that a caller can print the reason and leave in one
// return statement.
int usage(const std::string& why) {
    std::fprintf(stderr, "%s%s\n", kUsage, why.empty() ? "" : (" (" + why + ")").c_str());
    return 2;
}

// The whole text must be the number: from_chars stops at the first character it can't use, so
// "12x" parses as 12 but fails the end check. A value too large for 32 bits fails as well. A minus
// sign is accepted, so a caller that needs a range checks it itself.
std::optional<int32_t> numberOf(const std::string& text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// setPixelSize takes whole numbers, so the size is rounded: 9.6 becomes 10. The floor of 1 is
// there because Qt refuses a pixel size of zero or less.
QFont cardFont(const CardText& text) {
    QFont font("Helvetica");
    font.setStyleHint(QFont::SansSerif);
    // The painter works in points; the font is sized in those units.
    font.setPixelSize(std::max(1, static_cast<int>(text.size + 0.5)));
    font.setBold(text.bold);
    return font;
}

// The save and restore pair keeps the scaling to one page; without it the second page would be
// scaled twice over.
void drawPage(QPainter& painter, const CardPageLayout& page, double scale) {
    painter.save();
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // With a pen, each rectangle would grow by half the pen's width on every side; without one the
    // marks keep their exact size.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const CardRect& mark : page.marks)
        painter.drawRect(QRectF(mark.x, mark.y, mark.width, mark.height));
    // Zero modules means a page without a code, and the test also keeps the division below from
    // dividing by zero. Modules are stored row by row: with 25 to a side, column 3 of row 2 is
    // entry 2 * 25 + 3 = 53.
    if (page.qrModules > 0) {
        const double module = page.qr.width / page.qrModules;
        for (int y = 0; y < page.qrModules; ++y)
            for (int x = 0; x < page.qrModules; ++x)
                if (page.qrDark[static_cast<size_t>(y * page.qrModules + x)])
                    // A hair wider than a module, so that no seam shows between dark modules.
                    painter.drawRect(QRectF(page.qr.x + x * module, page.qr.y + y * module,
                                            module + 0.02, module + 0.02));
    }
    // A rule is a line along the top of its rectangle; the height plays no part.
    painter.setPen(QPen(QColor(150, 150, 150), 0.5));
    for (const CardRect& rule : page.rules)
        painter.drawLine(QPointF(rule.x, rule.y), QPointF(rule.x + rule.width, rule.y));
    painter.setPen(QPen(Qt::black, 0.8));
    for (const CardBubble& bubble : page.bubbles) {
        painter.setBrush(bubble.filled ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
        const QRectF box(bubble.centre.x - kBubbleRadius, bubble.centre.y - kBubbleRadius,
                         2 * kBubbleRadius, 2 * kBubbleRadius);
        if (bubble.square)
            painter.drawRect(box);
        else
            painter.drawEllipse(box);
    }
    painter.setBrush(Qt::NoBrush);
    for (const CardText& text : page.texts) {
        const QFont font = cardFont(text);
        painter.setFont(font);
        // The text is measured with the font it is drawn in, so the cut fits the painter's units.
        // A maxWidth of zero or less means no limit. The y given to drawText is the baseline, not
        // the top of the letters.
        QString shown = fromCodePage(text.text);
        if (text.maxWidth > 0)
            shown = QFontMetricsF(font).elidedText(shown, Qt::ElideRight, text.maxWidth);
        painter.drawText(QPointF(text.x, text.y), shown);
    }
    painter.restore();
}

}  // namespace

CardPaper cardPaperOf(const QPrinter& printer) {
    return printer.pageLayout().pageSize().id() == QPageSize::A4 ? CardPaper::A4
                                                                 : CardPaper::Letter;
}

bool printJudgingCards(QPrinter& printer, const std::vector<CardPageLayout>& pages) {
    printer.setDocName("Judging Cards");
    // Puts the origin at the corner of the sheet instead of the corner inside the margins, so the
    // printer's margins don't shift the cards.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // A point is 1/72 inch: at 600 dots an inch the scale is 8.33, and 72 points come out as 600
    // dots.
    const double scale = printer.resolution() / 72.0;
    for (size_t p = 0; p < pages.size(); ++p) {
        // Beginning the painter already opened the first sheet, so a new one is asked for from the
        // second page on.
        if (p > 0 && !printer.newPage()) {
            printer.abort();
            painter.end();
            return false;
        }
        drawPage(painter, pages[p], scale);
    }
    return painter.end();
}

int runPrintJudgingCardsCommand(const std::vector<std::string>& args) {
    std::string contest, pdf;
    JudgingCardRequest request;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        const bool hasValue = i + 1 < args.size();
        if (word == "--filled") {
            request.filled = true;
        } else if (word == "--pdf" || word == "--team" || word == "--contestant" ||
                   word == "--blank" || word == "--paper") {
            if (!hasValue)
                return usage(word + " needs a value");
            // Moves past the value, so the loop doesn't read it as a word of its own. Whatever
            // follows the option is its value, even when it starts with "--".
            const std::string& value = args[++i];
            if (word == "--pdf") {
                pdf = value;
            } else if (word == "--team") {
                request.team = value;  // bytes, as the batch tool takes names
            } else if (word == "--contestant") {
                request.contestant = numberOf(value);
                if (!request.contestant)
                    return usage("--contestant needs a number");
            } else if (word == "--blank") {
                const auto count = numberOf(value);
                if (!count || *count < 1 || *count > 10000)
                    return usage("--blank needs a count from 1 to 10000");
                request.blank = *count;
            } else if (value == "a4" || value == "letter") {
                request.paper = value == "a4" ? CardPaper::A4 : CardPaper::Letter;
            } else {
                return usage("--paper is letter or a4");
            }
        } else if (word.starts_with("--") || !contest.empty()) {
            // A second plain word ends up here too, so a contest path with a space in it has to be
            // quoted.
            return usage("\"" + word + "\" is not known here");
        } else {
            contest = word;
        }
    }
    if (contest.empty())
        return usage("CONTEST.scl is needed");
    if (pdf.empty())
        return usage("--pdf is needed");
    // Options may come in any order, so what excludes what can only be judged after the last word
    // is read.
    if (request.blank > 0 && (request.contestant || !request.team.empty() || request.filled))
        return usage("--blank prints cards without a name: no --team, --contestant or --filled");

    UnattendedSession unattended;
    if (!unattended.open(contest))
        return 1;
    const JudgingCards cards = judgingCards(unattended.document, request);
    if (!cards.refusal.empty()) {
        std::fprintf(stderr, "%s: %s\n", contest.c_str(), cards.refusal.c_str());
        return 1;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fromPath(pdf));
    printer.setResolution(600);
    // The sheet follows the same request the cards were laid out from; another size would not
    // match their positions.
    printer.setPageSize(
        QPageSize(request.paper == CardPaper::A4 ? QPageSize::A4 : QPageSize::Letter));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    if (!printJudgingCards(printer, cards.pages)) {
        std::fprintf(stderr, "%s: the PDF file could not be written\n", pdf.c_str());
        return 1;
    }
    return 0;
}

}  // namespace scoralis
