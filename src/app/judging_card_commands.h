#pragma once
// Admin Reports > Print Judging Cards... and Score > Read Scanned Judging Cards...: the cards'
// choices and the print dialog; the scans chosen, read with a progress bar, the doubtful rows
// reviewed beside their pictures, then the import's own preview.

#include <QDialog>
#include <vector>

#include "cards/card_batch.h"
#include "cards/card_layout.h"
#include "platform/menu_commands.h"
#include "platform/session.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

namespace scoralis {

// Which cards to print.
class PrintJudgingCardsDialog : public QDialog {
    Q_OBJECT

  public:
    PrintJudgingCardsDialog(QWidget* owner, const ContestDocument& doc);
    // The request as chosen; `error` says what is wrong with it (empty when fine).
    JudgingCardRequest request(std::string& error) const;

  private:
    void showChoice();
    QComboBox* which_ = nullptr;
    QComboBox* team_ = nullptr;
    QLineEdit* contestant_ = nullptr;
    QSpinBox* blank_ = nullptr;
    QCheckBox* filled_ = nullptr;
};

// Each doubtful row's picture beside the placing the official chooses for it, or Skip.
class CardReviewDialog : public QDialog {
    Q_OBJECT

  public:
    CardReviewDialog(QWidget* owner, const CardBatch& batch);
    // The placings chosen, as read ones: a row left at Skip is not there.
    std::vector<CardScore> chosen() const;

  private:
    const CardBatch& batch_;
    std::vector<QComboBox*> choices_;  // by review row; nullptr where nothing can be chosen
};

// Both return true when the contest was changed and saved (reading) or the cards printed.
bool printJudgingCardsCommand(QWidget* owner, Session& session);
bool readScannedCardsCommand(QWidget* owner, Session& session);

}  // namespace scoralis
