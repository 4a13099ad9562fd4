#pragma once
// What an import or a merge would do, shown before anything is stored: the counts, a table of
// every refused row or conflict, an optional choice (the preferred file), Apply and Cancel.

#include <QAbstractTableModel>
#include <QDialog>
#include <QStringList>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

namespace scoralis {

// The rows of the preview's table, handed to the view as they are: a file of a hundred thousand
// refused rows must not build a widget per cell.
class PreviewRowsModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    PreviewRowsModel(QStringList headers, QObject* parent)
        : QAbstractTableModel(parent), headers_(std::move(headers)) {}
    void setRows(std::vector<QStringList> rows);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    QStringList headers_;
    std::vector<QStringList> rows_;
};

class StationPreviewDialog : public QDialog {
    Q_OBJECT

  public:
    struct Preview {
        QString counts;
        std::vector<QStringList> rows;  // one per refused row or conflict
        bool applicable = false;        // Apply is enabled only then
    };

    // `choices` fills the drop-down above the table (none when empty); `preview` is asked again
    // whenever the choice changes, with the index chosen.
    StationPreviewDialog(QWidget* owner, const QString& title, const QStringList& headers,
                         const QString& choiceLabel, const QStringList& choices,
                         std::function<Preview(int choice)> preview);

    int choice() const;

  private:
    void showPreview();

    std::function<Preview(int)> preview_;
    QLabel* counts_ = nullptr;
    QComboBox* choice_ = nullptr;
    QTableView* table_ = nullptr;
    PreviewRowsModel* rows_ = nullptr;
    QPushButton* apply_ = nullptr;
};

}  // namespace scoralis
