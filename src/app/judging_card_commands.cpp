/*
 * Prints judging cards and reads them back from scans. For printing, a dialog yields a request, a
 * trial run of judgingCards finds any refusal, and the cards are made again once the chosen
 * printer has settled the paper. For reading, a worker thread turns the chosen files into a batch
 * while the GUI thread keeps the progress bar moving. Rows that need a look go through the review
 * dialog, and its choices join the scores already read. The sorted result goes as CSV to the
 * import preview, and nothing is put into the contest here.
 */
#include "app/judging_card_commands.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPrintDialog>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "app/judging_card_printer.h"
#include "app/qt_file_chooser.h"
#include "app/qt_text.h"
#include "app/report_printer.h"
#include "app/station_commands.h"
#include "model/placing.h"
#include "stations/station_preview_text.h"

namespace scoralis {

namespace {

// These are the positions in the which_ combo box, compared directly with its current index, so
// they must keep the order of its addItems call.
enum Which { Everyone, OneTeam, OneContestant, Blank };

// The box must have been built with this standard button, as button() gives null otherwise. Only
// the text changes; the button's role still drives accepted and rejected.
QPushButton* namedButton(QDialogButtonBox* box, QDialogButtonBox::StandardButton which,
                         const QString& text, const char* name) {
    QPushButton* button = box->button(which);
    button->setText(text);
    button->setObjectName(name);
    return button;
}

// The print dialog, or the test hook's PDF file; false when cancelled.
bool choosePrinter(QWidget* owner, QPrinter& printer) {
    // A hook answer takes the dialog's place, and its value says whether the printing goes on or
    // was cancelled.
    if (const auto answer = takePrintDialogHookAnswer(printer))
        return *answer;
    QPrintDialog dialog(&printer, owner);
    // The command sends all its pages to the printer, so the dialog does not offer a part of them.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
}

QString placingChoiceText(char letter) {
    // Z is handled before itemOrder because it stands for no order of the four items.
    if (letter == 'Z')
        return "Z  no placing";
    const auto order = itemOrder(letter);
    return QString("%1  %2 %3 %4 %5")
        .arg(QChar(letter))
        .arg(order[0])
        .arg(order[1])
        .arg(order[2])
        .arg(order[3]);
}

QString reviewText(const CardReview& review) {
    return fromCodePage(cardReviewLine(review));
}

}  // namespace

PrintJudgingCardsDialog::PrintJudgingCardsDialog(QWidget* owner, const ContestDocument& doc)
    : QDialog(owner) {
    setWindowTitle("Print Judging Cards");
    auto* form = new QFormLayout;
    which_ = new QComboBox;
    which_->setObjectName("which");
    which_->addItems({"Every contestant", "One team's members", "One contestant",
                      "Blank cards, the number marked by hand"});
    team_ = new QComboBox;
    team_->setObjectName("team");
    // The names are decoded for display here and encoded again in request(), which looks at the
    // text and not at the position.
    for (const auto& [name, team] : doc.teams)
        team_->addItem(fromCodePage(name));
    contestant_ = new QLineEdit;
    contestant_->setObjectName("contestant");
    // Limits typing to what an int holds. An empty field or a lone minus sign can still be there
    // when Print is clicked, so request() checks the number again.
    contestant_->setValidator(new QIntValidator(-2147483647, 2147483647, contestant_));
    blank_ = new QSpinBox;
    blank_->setObjectName("blank");
    // The least is 1, which lets request() and showChoice tell blank cards from the rest: a blank
    // count of 0 means cards for contestants.
    blank_->setRange(1, 10000);
    blank_->setValue(10);
    filled_ = new QCheckBox("&Filled in with the placings stored");
    filled_->setObjectName("filled");
    auto addRow = [&](const QString& label, QWidget* field) {
        auto* text = new QLabel(label);
        text->setBuddy(field);
        form->addRow(text, field);
    };
    addRow("&Cards for:", which_);
    addRow("&Team:", team_);
    addRow("Contestant &number:", contestant_);
    addRow("&Blank cards:", blank_);
    form->addRow(QString(), filled_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    namedButton(buttons, QDialogButtonBox::Ok, "&Print...", "print");
    namedButton(buttons, QDialogButtonBox::Cancel, "Cancel", "cancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel("One card for each contestant, one row for each class; the paper "
                   "is the printer's (Letter or A4)."));
    layout->addLayout(form);
    layout->addWidget(buttons);
    connect(which_, &QComboBox::currentIndexChanged, this, &PrintJudgingCardsDialog::showChoice);
    // The first item was selected before the signal was connected, so the fields have to be set
    // once by hand.
    showChoice();
}

// Leaves usable only the fields the choice reads. Blank cards belong to no contestant, so they
// have no stored placings to fill in.
void PrintJudgingCardsDialog::showChoice() {
    const int which = which_->currentIndex();
    team_->setEnabled(which == OneTeam);
    contestant_->setEnabled(which == OneContestant);
    blank_->setEnabled(which == Blank);
    filled_->setEnabled(which != Blank);
}

// An error text means the request must not be used, even though some of its fields may be set. An
// empty error is no promise of cards: judgingCards can still refuse.
JudgingCardRequest PrintJudgingCardsDialog::request(std::string& error) const {
    JudgingCardRequest request;
    error.clear();
    switch (which_->currentIndex()) {
        case OneTeam:
            // The index is -1 when the list is empty.
            if (team_->currentIndex() < 0)
                error = "The contest has no team.";
            request.team = toCodePage(team_->currentText());
            break;
        case OneContestant: {
            bool number = false;
            request.contestant = contestant_->text().toInt(&number);
            if (!number)
                error = "Type the number of the contestant whose card to print.";
            break;
        }
        case Blank:
            request.blank = blank_->value();
            break;
        // Every contestant is asked for by leaving the team, contestant and blank fields as the
        // request starts out.
        default:
            break;
    }
    // The box can still be ticked from an earlier choice while it is disabled, so the tick is
    // ignored for blank cards.
    request.filled = request.blank == 0 && filled_->isChecked();
    return request;
}

// Builds one row for each review entry, and choices_ gets one element for each row in the same
// order. chosen() relies on that shared index. Object names count from 1, so the entry at index 0
// has "picture-1" and "reason-1".
CardReviewDialog::CardReviewDialog(QWidget* owner, const CardBatch& batch)
    : QDialog(owner), batch_(batch) {
    setWindowTitle("Review Scanned Judging Cards");
    auto* list = new QWidget;
    auto* rows = new QVBoxLayout(list);
    for (size_t k = 0; k < batch.review.size(); ++k) {
        const CardReview& review = batch.review[k];
        auto* row = new QHBoxLayout;
        auto* picture = new QLabel;
        picture->setObjectName(QString("picture-%1").arg(k + 1));
        QPixmap pixmap;
        // An empty or undecodable picture falls through to the text. Wide ones shrink in
        // proportion: 1120 by 200 pixels becomes 560 by 100, while narrower ones keep their size.
        if (!review.picturePng.empty() &&
            pixmap.loadFromData(reinterpret_cast<const uchar*>(review.picturePng.data()),
                                static_cast<uint>(review.picturePng.size()), "PNG"))
            picture->setPixmap(pixmap.width() > 560
                                   ? pixmap.scaledToWidth(560, Qt::SmoothTransformation)
                                   : pixmap);
        else
            picture->setText("(no picture)");
        row->addWidget(picture);
        auto* side = new QVBoxLayout;
        auto* text = new QLabel(reviewText(review));
        text->setObjectName(QString("reason-%1").arg(k + 1));
        text->setWordWrap(true);
        side->addWidget(text);
        QComboBox* choice = nullptr;
        // A score needs both the contestant and the class. With either one unknown no choice is
        // offered, and chosen() may therefore read both values without testing them.
        if (review.number && review.classIndex) {
            choice = new QComboBox;
            choice->setObjectName(QString("placing-%1").arg(k + 1));
            // Added first, so it is the initial selection: a row nobody touches is left out of the
            // import.
            choice->addItem("Skip: leave it out");
            // A to X are 24 letters, one for each order of four items (4 x 3 x 2 x 1). The letter
            // is kept as the item's data, so reading it back does not depend on the position.
            for (char letter = 'A'; letter <= 'X'; ++letter)
                choice->addItem(placingChoiceText(letter), QChar(letter));
            choice->addItem(placingChoiceText('Z'), QChar('Z'));
            auto* label = new QLabel("&Placing:");
            label->setBuddy(choice);
            side->addWidget(label);
            side->addWidget(choice);
        } else {
            side->addWidget(new QLabel("Nothing is read from this page: skipped."));
        }
        side->addStretch();
        row->addLayout(side, 1);
        rows->addLayout(row);
        // Pushed even when null, or the later rows would be matched with the wrong review entries.
        choices_.push_back(choice);
    }
    rows->addStretch();
    auto* scroll = new QScrollArea;
    scroll->setWidget(list);
    scroll->setWidgetResizable(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    namedButton(buttons, QDialogButtonBox::Ok, "&Continue to the import", "continue");
    namedButton(buttons, QDialogButtonBox::Cancel, "Cancel", "cancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    auto* counts = new QLabel(QString("%1 placings read; %2 rows or pages need a look. Choose "
                                      "the placing each row shows, or skip it.")
                                  .arg(batch.scores.size())
                                  .arg(batch.review.size()));
    counts->setObjectName("counts");
    counts->setWordWrap(true);
    layout->addWidget(counts);
    layout->addWidget(scroll, 1);
    layout->addWidget(buttons);
    resize(900, 640);
}

// Gives a score for each row with a choice above index 0. Of three rows where the first is set to
// C (index 3), the second has no choice and the third is left at Skip, only the first gives one.
std::vector<CardScore> CardReviewDialog::chosen() const {
    std::vector<CardScore> scores;
    for (size_t k = 0; k < choices_.size(); ++k)
        if (choices_[k] && choices_[k]->currentIndex() > 0)
            scores.push_back({*batch_.review[k].number, *batch_.review[k].classIndex,
                              choices_[k]->currentData().toChar().toLatin1()});
    return scores;
}

bool printJudgingCardsCommand(QWidget* owner, Session& session) {
    // Created outside the loop, so after an error the dialog opens again with what the user had
    // entered.
    PrintJudgingCardsDialog choices(owner, session.document);
    JudgingCardRequest request;
    // A choice that prints nothing is told at once and the choices open again.
    for (;;) {
        if (choices.exec() != QDialog::Accepted)
            return false;
        std::string error;
        request = choices.request(error);
        if (error.empty()) {
            // Made only to learn of a refusal before the print dialog opens; the paper is not
            // known yet, so these pages are thrown away.
            const JudgingCards cards = judgingCards(session.document, request);
            if (cards.refusal.empty())
                break;
            error = cards.refusal + ".";
            // The refusal is not empty here, so there is a first character. The cast is needed
            // because toupper is undefined for negative values of char.
            error[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(error[0])));
        }
        session.messages.show(error, "Error", MessageButtons::Ok, MessageAnswer::Ok);
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setCopyCount(1);
    if (!choosePrinter(owner, printer))
        return false;
    printer.setResolution(600);
    // Has to follow the print dialog, where the paper may be changed, and come before the cards
    // are made, since the request carries the paper to judgingCards.
    request.paper = cardPaperOf(printer);
    const JudgingCards cards = judgingCards(session.document, request);
    printer.setPageSize(
        QPageSize(request.paper == CardPaper::A4 ? QPageSize::A4 : QPageSize::Letter));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    if (!printJudgingCards(printer, cards.pages)) {
        session.messages.show("The judging cards could not be printed.", "Error",
                              MessageButtons::Ok, MessageAnswer::Ok);
        return false;
    }
    return true;
}

// False when no file was chosen, the reading or the review was cancelled, or no page could be
// read; otherwise the import preview decides the result.
bool readScannedCardsCommand(QWidget* owner, Session& session) {
    FileChooserRequest chooser;
    chooser.filters = {{"Scans", "*.png *.jpg *.jpeg *.tif *.tiff *.pdf"}, {"All", "*.*"}};
    chooser.mustExist = true;
    const std::vector<std::string> scans = chooseOpenFiles(owner, chooser);
    if (scans.empty())
        return false;

    // Read on threads of their own; the window keeps painting and the bar moves.
    QProgressDialog progress("Reading the scanned judging cards...", "Cancel", 0, 1, owner);
    progress.setWindowTitle("Read Scanned Judging Cards");
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    // These carry everything the two threads exchange while the reading runs. The batch itself is
    // a plain object, so the GUI thread looks at it only after join().
    std::atomic<bool> cancel{false}, finished{false};
    std::atomic<size_t> done{0}, total{1};
    CardBatch batch;
    CardBatchOptions options;
    options.pictures = true;
    options.cancel = &cancel;
    // Stores numbers only, because widgets may be touched from the GUI thread alone; the loop
    // below copies them to the bar.
    options.progress = [&](size_t pages, size_t of) {
        done = pages;
        total = of;
    };
    std::thread reader([&] {
        batch = readCardScans(session.document, scans, options);
        // Set last, once the batch is complete, as this is what ends the waiting loop.
        finished = true;
    });
    while (!finished) {
        progress.setMaximum(static_cast<int>(total.load()));
        progress.setValue(static_cast<int>(done.load()));
        // Cancel only raises the flag. The loop goes on until the reader has returned, as it still
        // uses the local variables of this function.
        if (progress.wasCanceled())
            cancel = true;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Must come before every return below: destroying a thread that has not been joined ends the
    // program.
    reader.join();
    progress.close();
    // A cancelled reading is dropped whole, even if some pages had been read by then.
    if (cancel)
        return false;
    if (batch.pagesRead == 0) {
        std::string text = "No page of the scans could be read as a judging card of this contest.";
        // Shows at most the first five reasons: with 12 entries, seven are not listed.
        for (size_t k = 0; k < batch.review.size() && k < 5; ++k)
            text += "\n" + cardReviewLine(batch.review[k]);
        session.messages.show(text, "Error", MessageButtons::Ok, MessageAnswer::Ok);
        return false;
    }
    std::vector<CardScore> scores = batch.scores;
    if (!batch.review.empty()) {
        CardReviewDialog review(owner, batch);
        // Cancelling the review gives up the whole import, including the placings that were read
        // without doubt.
        if (review.exec() != QDialog::Accepted)
            return false;
        const auto chosen = review.chosen();
        scores.insert(scores.end(), chosen.begin(), chosen.end());
    }
    // Puts the reviewed rows among the others, by contestant and then class: (12,1), (7,2), (7,0)
    // becomes (7,0), (7,2), (12,1). Entries with the same pair are all kept.
    std::sort(scores.begin(), scores.end(), [](const CardScore& a, const CardScore& b) {
        return std::pair(a.number, a.classIndex) < std::pair(b.number, b.classIndex);
    });
    // Carries the merged scores into cardScoresCsv, while the page count shown with them comes
    // from the original batch. If every row was skipped the list may be empty, and the preview
    // still opens.
    CardBatch reviewed;
    reviewed.scores = scores;
    return importScoresPreview(owner, session,
                               fromCodePage(countOf(batch.pages, "scanned page", "scanned pages")),
                               cardScoresCsv(reviewed));
}

}  // namespace scoralis
