/*
 * Shows what a planned change would do and lets the user apply or cancel it. The dialog knows
 * nothing of imports or merges: it passes the chosen index to the caller's callback and displays
 * the counts, rows and applicable flag that come back. This happens once at the end of
 * construction and again at each change of the drop-down. The rows go to the table through
 * PreviewRowsModel, which holds them and answers the view's queries.
 */
#include "app/station_preview_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace scoralis {

void PreviewRowsModel::setRows(std::vector<QStringList> rows) {
    // The view drops what it knew of the old rows between these two calls, so the number of rows
    // may change freely.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int PreviewRowsModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: only the invalid root index has rows, and a cell has no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int PreviewRowsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(headers_.size());
}

QVariant PreviewRowsModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    const QStringList& row = rows_[static_cast<size_t>(index.row())];
    // A row may hold fewer texts than there are headers; the cells left over are shown empty.
    return index.column() < row.size() ? row[index.column()] : QString();
}

QVariant PreviewRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section >= headers_.size())
        return {};
    return headers_[section];
}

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
    // Without choices no drop-down is made and choice_ stays null, which choice() reports as index
    // 0.
    if (!choices.isEmpty()) {
        auto* form = new QFormLayout;
        choice_ = new QComboBox(this);
        choice_->setObjectName("choice");
        choice_->addItems(choices);
        auto* label = new QLabel(choiceLabel, this);
        label->setBuddy(choice_);
        form->addRow(label, choice_);
        layout->addLayout(form);
        // Connected after addItems, because filling the box changes its index and would call
        // showPreview before the table and the Apply button exist.
        connect(choice_, &QComboBox::currentIndexChanged, this, &StationPreviewDialog::showPreview);
    }
    table_ = new QTableView(this);
    table_->setObjectName("problems");
    rows_ = new PreviewRowsModel(headers, this);
    table_->setModel(rows_);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table_);
    auto* buttons = new QDialogButtonBox(this);
    // The accept role makes the button box emit accepted(), which closes the dialog with
    // QDialog::Accepted.
    apply_ = buttons->addButton(tr("&Apply"), QDialogButtonBox::AcceptRole);
    apply_->setObjectName("apply");
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName("cancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(760, 420);
    // Must come last, as it uses the label, the model, the table and the Apply button.
    showPreview();
}

int StationPreviewDialog::choice() const {
    return choice_ ? choice_->currentIndex() : 0;
}

void StationPreviewDialog::showPreview() {
    // The callback may also store its plan in the caller, so the plan kept there matches the
    // preview on screen.
    const Preview preview = preview_(choice());
    counts_->setText(preview.counts);
    rows_->setRows(preview.rows);
    // Sized by the first rows only: measuring every row of a long list would take seconds.
    table_->horizontalHeader()->setResizeContentsPrecision(100);
    // Done after setRows, so that the widths fit the new rows and not the earlier ones.
    table_->resizeColumnsToContents();
    table_->horizontalHeader()->setStretchLastSection(true);
    apply_->setEnabled(preview.applicable);
    // Enter must never apply a refused file: the default button is Apply only when it may run.
    apply_->setDefault(preview.applicable);
}

}  // namespace scoralis
