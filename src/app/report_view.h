#pragma once
// The main window's client area: the report in the stock fixed-pitch font with both scroll bars.
// The arithmetic lives in ReportViewMetrics; this widget measures, forwards and draws.

#include <QAbstractScrollArea>
#include <QPixmap>

#include "model/report_text.h"
#include "platform/report_view_metrics.h"

namespace scoralis {

class ReportView : public QAbstractScrollArea {
    Q_OBJECT

  public:
    ReportView(const ReportText& report, QWidget* parent = nullptr);

    // Recounts the lines of the report, puts both positions back to the start and repaints.
    void refresh();
    // Recounts the lines of a report that was run again, keeping both positions where they can be.
    void refreshKeepingPlace();
    // Scrolls as the keys and the scroll bar's arrows and page areas do.
    void scrollVertically(ScrollRequest request);

    const ReportViewMetrics& metrics() const { return metrics_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

  private:
    void measureFont();
    void updateScrollBars();

    const ReportText& report_;
    ReportViewMetrics metrics_;
    QPixmap picture_;
    int ascent_ = 0;
};

}  // namespace scoralis
