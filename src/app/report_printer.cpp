#include "app/report_printer.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/qt_text.h"

namespace scoralis {

const char* const kPrintJobName = "Bitmap Printing Test";

namespace {

// Printer units: the small font's 55 units are meant for a sheet of this resolution.
constexpr int kPrinterResolution = 600;

// The modeless "Abort Printing?" box; any command it gets stops the job.
class AbortDialog : public QDialog {
  public:
    explicit AbortDialog(QWidget* owner) : QDialog(owner) {
        setWindowTitle("Abort Printing?");
        auto* layout = new QVBoxLayout(this);
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel("Now Printing:  ", this));
        row->addWidget(new QLabel(QString(), this));
        layout->addLayout(row);
        auto* button = new QPushButton("Abort Print", this);
        button->setDefault(true);
        layout->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this] { keepGoing = false; });
    }
    bool keepGoing = true;

  protected:
    void reject() override { keepGoing = false; }
    void closeEvent(QCloseEvent* event) override {
        keepGoing = false;
        QDialog::closeEvent(event);
    }
};

// The system's print dialog without page ranges: every page of the report is drawn, so a range
// would be ignored. Qt built for the CUPS print service shows its range controls even when told
// not to (for the server to pick the pages), so they are hidden here once the dialog shows.
class WholeReportPrintDialog : public QPrintDialog {
  public:
    WholeReportPrintDialog(QPrinter* printer, QWidget* owner) : QPrintDialog(printer, owner) {
        setOption(QAbstractPrintDialog::PrintPageRange, false);
        setOption(QAbstractPrintDialog::PrintSelection, false);
        setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    }
    void setVisible(bool visible) override {
        QPrintDialog::setVisible(visible);
        if (!visible)
            return;
        if (auto* all = findChild<QRadioButton*>("printAll"))
            all->setChecked(true);
        for (const char* name : {"printRange", "pagesRadioButton", "from", "to", "pagesLineEdit"})
            if (auto* w = findChild<QWidget*>(name))
                w->setEnabled(false);
        if (auto* group = findChild<QWidget*>("gbPrintRange"))
            group->hide();
    }
};

}  // namespace

PrintDialogHook& printDialogHook() {
    static PrintDialogHook hook;
    return hook;
}

QFont printFont(bool small, QPaintDevice* device) {
    QFont font("Courier");
    font.setStyleHint(QFont::TypeWriter, QFont::PreferDefault);
    font.setFixedPitch(true);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    if (small) {
        font.setPixelSize(55);
    } else {
        font.setPointSize(10);
    }
    return QFont(font, device);
}

PrintHeading printHeadingOf(const ContestDocument& doc, const std::string& printedAt) {
    return {doc.settings.contestName, doc.settings.contestDate, doc.settings.divisionName,
            printedAt};
}

bool drawPrintedPages(QPainter& painter, QPaintDevice* device, const std::string& report,
                      const PrintHeading& heading, bool smallFont,
                      const std::function<bool()>& nextPage) {
    const QFont large = printFont(false, device);
    const QFont small = printFont(true, device);
    // The line height is the starting font's and stays when a marker switches fonts.
    const int lineHeight =
        std::max(1, QFontMetrics(smallFont ? small : large, device).lineSpacing());
    const int linesPerPage = std::max(1, device->height() / lineHeight);
    const auto pages = layoutPrintedPages(report, heading, linesPerPage, smallFont);
    bool first = true;
    for (const auto& page : pages) {
        if (!first && !nextPage())
            return false;
        first = false;
        for (const auto& line : page.lines) {
            const QFont& font = line.smallFont ? small : large;
            painter.setFont(font);
            const int ascent = QFontMetrics(font, device).ascent();
            painter.drawText(0, line.row * lineHeight + ascent, fromCodePage(line.text));
        }
    }
    return true;
}

bool printPages(QPrinter& printer, const std::string& report, const PrintHeading& heading,
                bool smallFont, const std::function<bool()>& keepGoing) {
    printer.setDocName(kPrintJobName);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const auto goOn = [&keepGoing] { return !keepGoing || keepGoing(); };
    const bool drawn = drawPrintedPages(painter, &printer, report, heading, smallFont,
                                        [&] { return goOn() && printer.newPage(); });
    // A cancelled job, or a page that could not end or start: the document is not finished.
    if (!drawn || !goOn()) {
        printer.abort();
        painter.end();
        return false;
    }
    return painter.end();
}

void printReport(QWidget* owner, const Session& session, bool smallFont) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setCopyCount(1);
    PrintDialogHook& hook = printDialogHook();
    if (hook.armed) {
        ++hook.asked;
        if (hook.answers.empty() || !hook.answers.front()) {
            if (!hook.answers.empty())
                hook.answers.pop_front();
            return;
        }
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(fromPath(*hook.answers.front()));
        hook.answers.pop_front();
    } else {
        WholeReportPrintDialog dialog(&printer, owner);
        if (dialog.exec() != QDialog::Accepted)
            return;
        printer.setPrintRange(QPrinter::AllPages);
    }
    printer.setResolution(kPrinterResolution);

    // The owner stays disabled while the job runs; the abort box keeps taking events.
    if (owner)
        owner->setEnabled(false);
    AbortDialog abort(owner);
    if (!hook.armed)
        abort.show();
    const auto keepGoing = [&abort] {
        QApplication::processEvents();
        return abort.keepGoing;
    };
    printPages(printer, session.report.text(), printHeadingOf(session.document, printedAtNow()),
               smallFont, keepGoing);
    abort.close();
    if (owner)
        owner->setEnabled(true);
}

}  // namespace scoralis
