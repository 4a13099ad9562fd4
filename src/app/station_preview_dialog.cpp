#include "app/station_preview_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace scoralis {

StationPreviewDialog::StationPreviewDialog(QWidget* owner, const QString& title,
                                           const QStringList& headers, const QString& choiceLabel,
                                           const QStringList& choices,
                                           std::function<Preview(int)> preview)
    : QDialog(owner), preview_(std::move(preview)) {
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    counts_ = new QLabel(this);
    counts_->setObjectName("counts");
    counts_->setWordWrap(true);
    layout->addWidget(counts_);
    if (!choices.isEmpty()) {
        auto* form = new QFormLayout;
        choice_ = new QComboBox(this);
        choice_->setObjectName("choice");
        choice_->addItems(choices);
        auto* label = new QLabel(choiceLabel, this);
        label->setBuddy(choice_);
        form->addRow(label, choice_);
        layout->addLayout(form);
        connect(choice_, &QComboBox::currentIndexChanged, this, &StationPreviewDialog::showPreview);
    }
    table_ = new QTableWidget(0, static_cast<int>(headers.size()), this);
    table_->setObjectName("problems");
    table_->setHorizontalHeaderLabels(headers);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table_);
    auto* buttons = new QDialogButtonBox(this);
    apply_ = buttons->addButton(tr("&Apply"), QDialogButtonBox::AcceptRole);
    apply_->setObjectName("apply");
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName("cancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(760, 420);
    showPreview();
}

int StationPreviewDialog::choice() const {
    return choice_ ? choice_->currentIndex() : 0;
}

void StationPreviewDialog::showPreview() {
    const Preview preview = preview_(choice());
    counts_->setText(preview.counts);
    table_->setRowCount(static_cast<int>(preview.rows.size()));
    for (size_t r = 0; r < preview.rows.size(); ++r)
        for (int c = 0; c < preview.rows[r].size() && c < table_->columnCount(); ++c)
            table_->setItem(static_cast<int>(r), c, new QTableWidgetItem(preview.rows[r][c]));
    table_->resizeColumnsToContents();
    table_->horizontalHeader()->setStretchLastSection(true);
    apply_->setEnabled(preview.applicable);
    // Enter must never apply a refused file: the default button is Apply only when it may run.
    apply_->setDefault(preview.applicable);
}

}  // namespace scoralis
