#pragma once
// A QR code of a short text (the results address the phones scan), drawn from its module matrix.

#include <QWidget>
#include <string>
#include <vector>

namespace scoralis {

// The code's modules, row by row (true: dark), without the quiet zone; empty when the text
// cannot be encoded. Error correction M: a scuffed print or a glare on a screen still reads.
std::vector<std::vector<bool>> qrModules(const std::string& text);

// Paints the code as large as fits, with the four-module quiet zone readers need.
class QrCodeWidget : public QWidget {
    Q_OBJECT

  public:
    explicit QrCodeWidget(QWidget* parent = nullptr);
    void setText(const std::string& text);
    const std::string& text() const { return text_; }
    QSize sizeHint() const override { return {220, 220}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::string text_;
    std::vector<std::vector<bool>> modules_;
};

}  // namespace scoralis
