#pragma once
// Print and Print Small Font: the system's print dialog, the abort dialog, and the printed pages
// of ReportText drawn on the printer (or a PDF file) as the page layout gives them.

#include <QPainter>
#include <QPrinter>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "platform/print_layout.h"
#include "platform/session.h"

class QWidget;

namespace scoralis {

// The print job's name in the printer queue.
extern const char* const kPrintJobName;  // "Bitmap Printing Test"

// Tests answer the print dialog through this hook: while it is armed, the dialog is not shown;
// each queued answer is a PDF file to print to, or nothing for Cancel (also when none is left).
struct PrintDialogHook {
    bool armed = false;
    std::deque<std::optional<std::string>> answers;
    int asked = 0;
    void arm() { *this = {}, armed = true; }
};
PrintDialogHook& printDialogHook();
// The hook's next answer, when it is armed: true with the printer set to print to its PDF file,
// false for Cancel. Nothing when it is not armed and the real dialog is to be shown.
std::optional<bool> takePrintDialogHookAnswer(QPrinter& printer);

// The printer's font: Courier, fixed pitch; the small one 55 printer units high.
QFont printFont(bool small, QPaintDevice* device);

// Called before each page is drawn with its number (from 1) and the number of pages; false stops.
using PageStart = std::function<bool(int page, int pages)>;

// Draws the pages on any device (a printer, a PDF, an image): startPage is called before every
// page, the first too, and false from it stops the drawing. False when stopped.
bool drawPrintedPages(QPainter& painter, QPaintDevice* device, const std::string& report,
                      const PrintHeading& heading, bool smallFont, const PageStart& startPage);

// Draws the report's pages on an already configured printer. keepGoing is asked before every
// page, with its number and the number of pages; false cancels the job, and a PDF file it was
// writing is removed, so no part of a report passes for the whole. False when the job could not
// start or stopped.
bool printPages(QPrinter& printer, const std::string& report, const PrintHeading& heading,
                bool smallFont, const PageStart& keepGoing = {});

// The menu commands: the print dialog, then the pages with the abort dialog open over owner. The
// dialog opens on the printer or the PDF file chosen last in this session.
void printReport(QWidget* owner, const Session& session, bool smallFont);

// The heading of the contest, printed now.
PrintHeading printHeadingOf(const ContestDocument& doc, const std::string& printedAt);

}  // namespace scoralis
