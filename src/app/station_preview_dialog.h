#pragma once
// What an import or a merge would do, shown before anything is stored: the counts, a table of
// every refused row or conflict, an optional choice (the preferred file), Apply and Cancel.

#include <QDialog>
#include <QStringList>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace scoralis {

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
    QTableWidget* table_ = nullptr;
    QPushButton* apply_ = nullptr;
};

}  // namespace scoralis
