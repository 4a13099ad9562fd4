#include "app/report_printer.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPrintDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/qt_text.h"

namespace scoralis {

const char* const kPrintJobName = "Bitmap Printing Test";

namespace {

// Printer units: the small font's 55 units are meant for a sheet of this resolution.
constexpr int kPrinterResolution = 600;

// The modeless "Abort Printing?" box; any command it gets stops the job. Beside "Now Printing:"
// it counts the pages, with a bar, so a long job shows how far it has come.
class AbortDialog : public QDialog {
  public:
    explicit AbortDialog(QWidget* owner) : QDialog(owner) {
        setObjectName("abortPrinting");
        setWindowTitle("Abort Printing?");
        auto* layout = new QVBoxLayout(this);
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel("Now Printing:  ", this));
        pageCount_ = new QLabel(QString(), this);
        pageCount_->setObjectName("pageCount");
        row->addWidget(pageCount_, 1);
        layout->addLayout(row);
        bar_ = new QProgressBar(this);
        bar_->setObjectName("pages");
        bar_->setRange(0, 0);
        bar_->setTextVisible(false);
        layout->addWidget(bar_);
        auto* button = new QPushButton("Abort Print", this);
        button->setObjectName("abortPrint");
        button->setDefault(true);
        layout->addWidget(button, 0, Qt::AlignHCenter);
        connect(button, &QPushButton::clicked, this, [this] { keepGoing = false; });
        // Wide enough for the whole title beside the window manager's buttons.
        setMinimumWidth(std::max(320, fontMetrics().horizontalAdvance(windowTitle()) * 3));
    }
    void showPage(int page, int pages) {
        pageCount_->setText(QStringLiteral("page %1 of %2")
                                .arg(QLocale().toString(page), QLocale().toString(pages)));
        if (bar_->maximum() != pages)
            bar_->setRange(0, pages);
        bar_->setValue(page - 1);
    }
    bool keepGoing = true;

  protected:
    void reject() override { keepGoing = false; }
    void closeEvent(QCloseEvent* event) override {
        keepGoing = false;
        QDialog::closeEvent(event);
    }

  private:
    QLabel* pageCount_ = nullptr;
    QProgressBar* bar_ = nullptr;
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
                      const PrintHeading& heading, bool smallFont, const PageStart& startPage) {
    const QFont large = printFont(false, device);
    const QFont small = printFont(true, device);
    // The line height is the starting font's and stays when a marker switches fonts.
    const int lineHeight =
        std::max(1, QFontMetrics(smallFont ? small : large, device).lineSpacing());
    const int linesPerPage = std::max(1, device->height() / lineHeight);
    const auto pages = layoutPrintedPages(report, heading, linesPerPage, smallFont);
    const int pageCount = static_cast<int>(pages.size());
    int number = 0;
    for (const auto& page : pages) {
        if (!startPage(++number, pageCount))
            return false;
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
                bool smallFont, const PageStart& keepGoing) {
    printer.setDocName(kPrintJobName);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    int lastPage = 0, pageCount = 0;
    const auto goOn = [&](int page, int pages) {
        lastPage = page;
        pageCount = pages;
        return !keepGoing || keepGoing(page, pages);
    };
    const bool drawn = drawPrintedPages(
        painter, &printer, report, heading, smallFont,
        [&](int page, int pages) { return goOn(page, pages) && (page == 1 || printer.newPage()); });
    // Asked once more at the end, so an Abort on the last page counts too.
    if (drawn && goOn(lastPage, pageCount))
        return painter.end();
    // A cancelled job, or a page that could not end or start: the document is not finished.
    // Qt's PDF writer finishes its file all the same, so what was written of it is taken away.
    printer.abort();
    painter.end();
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        QFile::remove(printer.outputFileName());
    return false;
}

namespace {

// The printer or PDF file chosen last, offered again by the next print dialog of the session.
struct LastPrinter {
    bool chosen = false;
    bool toFile = false;
    QString printerName;
    QString outputFileName;
};

LastPrinter& lastPrinter() {
    static LastPrinter last;
    return last;
}

void rememberPrinter(const QPrinter& printer) {
    LastPrinter& last = lastPrinter();
    last.chosen = true;
    last.toFile = printer.outputFormat() == QPrinter::PdfFormat;
    last.printerName = printer.printerName();
    last.outputFileName = printer.outputFileName();
}

void offerLastPrinter(QPrinter& printer) {
    const LastPrinter& last = lastPrinter();
    if (!last.chosen)
        return;
    if (last.toFile) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(last.outputFileName);
    } else if (!last.printerName.isEmpty()) {
        printer.setPrinterName(last.printerName);
    }
}

}  // namespace

std::optional<bool> takePrintDialogHookAnswer(QPrinter& printer) {
    PrintDialogHook& hook = printDialogHook();
    if (!hook.armed)
        return std::nullopt;
    ++hook.asked;
    if (hook.answers.empty())
        return false;
    const std::optional<std::string> answer = hook.answers.front();
    hook.answers.pop_front();
    if (!answer)
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fromPath(*answer));
    return true;
}

void printReport(QWidget* owner, const Session& session, bool smallFont) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setCopyCount(1);
    if (const auto answer = takePrintDialogHookAnswer(printer)) {
        if (!*answer)
            return;
    } else {
        offerLastPrinter(printer);
        WholeReportPrintDialog dialog(&printer, owner);
        if (dialog.exec() != QDialog::Accepted)
            return;
        printer.setPrintRange(QPrinter::AllPages);
        rememberPrinter(printer);
    }
    printer.setResolution(kPrinterResolution);

    // The owner stays disabled while the job runs; the abort box keeps taking events.
    if (owner)
        owner->setEnabled(false);
    AbortDialog abort(owner);
    abort.show();
    const auto keepGoing = [&abort](int page, int pages) {
        abort.showPage(page, pages);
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
