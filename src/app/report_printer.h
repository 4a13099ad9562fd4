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

// The printer's font: Courier, fixed pitch; the small one 55 printer units high.
QFont printFont(bool small, QPaintDevice* device);

// Draws the pages on any device (a printer, a PDF, an image): nextPage is called between pages
// and false from it stops the drawing. False when stopped.
bool drawPrintedPages(QPainter& painter, QPaintDevice* device, const std::string& report,
                      const PrintHeading& heading, bool smallFont,
                      const std::function<bool()>& nextPage);

// Draws the report's pages on an already configured printer. keepGoing is asked before every
// page after the first; false cancels the job. False when the job could not start or stopped.
bool printPages(QPrinter& printer, const std::string& report, const PrintHeading& heading,
                bool smallFont, const std::function<bool()>& keepGoing = {});

// The menu commands: the print dialog, then the pages with the abort dialog open over owner.
void printReport(QWidget* owner, const Session& session, bool smallFont);

// The heading of the contest, printed now.
PrintHeading printHeadingOf(const ContestDocument& doc, const std::string& printedAt);

}  // namespace scoralis
