/*
 * Draws the report as rows of fixed-width characters and keeps both scroll bars in step with
 * metrics_, which holds the lines and the two positions. Keys and the wheel change metrics_ first
 * and then push the result to the bars; a bar moved by the user goes the other way, through
 * scrollContentsBy. Text is placed from metrics_ and ascent_, so the font has to be measured and
 * the lines counted before the bars are set or a line is drawn.
 */
#include "app/report_view.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include "app/qt_text.h"
#include "app/shell_resources.h"

namespace scoralis {

ReportView::ReportView(const ReportText& report, QWidget* parent)
    : QAbstractScrollArea(parent), report_(report) {
    initShellResources();
    picture_.load(":/scoralis/startup.png");
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    viewport()->setFont(font());
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The vertical thumb scrolls while it is dragged, the horizontal one when it is released.
    verticalScrollBar()->setTracking(true);
    horizontalScrollBar()->setTracking(false);
    setFocusPolicy(Qt::StrongFocus);
    measureFont();
    metrics_.refresh(report_.text());
    updateScrollBars();
}

// The width of "0" stands for a whole column, which holds only while the font has a fixed pitch.
// ascent_ is kept because drawText takes the baseline, not the top of the line.
void ReportView::measureFont() {
    const QFontMetrics fm(font());
    metrics_.setFont(fm.horizontalAdvance(QLatin1Char('0')), fm.height() + fm.leading());
    ascent_ = fm.ascent();
}

// Copies the state of metrics_ into the bars. Their signals are blocked, so setRange and setValue
// do not come back through scrollContentsBy while only one bar is up to date; a caller that needs
// a repaint asks for it itself. The range goes before the value, since a bar cuts a value to the
// range it has.
void ReportView::updateScrollBars() {
    const ScrollRange vertical = metrics_.verticalRange();
    const ScrollRange horizontal = metrics_.horizontalRange();
    QScrollBar* v = verticalScrollBar();
    QScrollBar* h = horizontalScrollBar();
    const QSignalBlocker blockV(v);
    const QSignalBlocker blockH(h);
    v->setRange(0, vertical.lastPosition());
    v->setPageStep(std::max(1, vertical.page));
    v->setSingleStep(1);
    v->setValue(metrics_.verticalPosition());
    h->setRange(0, horizontal.lastPosition());
    h->setPageStep(std::max(1, horizontal.page));
    h->setSingleStep(1);
    h->setValue(metrics_.horizontalPosition());
}

void ReportView::refresh() {
    measureFont();
    metrics_.setClientSize(viewport()->width(), viewport()->height());
    metrics_.refresh(report_.text());
    updateScrollBars();
    viewport()->repaint();
}

void ReportView::refreshKeepingPlace() {
    // Read before metrics_.refresh, which puts both back to the start; they are set again once the
    // new size and line count are known.
    const int vertical = metrics_.verticalPosition();
    const int horizontal = metrics_.horizontalPosition();
    measureFont();
    metrics_.setClientSize(viewport()->width(), viewport()->height());
    metrics_.refresh(report_.text());
    metrics_.setVerticalPosition(vertical);
    metrics_.setHorizontalPosition(horizontal);
    updateScrollBars();
    viewport()->update();
}

void ReportView::scrollVertically(ScrollRequest request) {
    if (metrics_.scrollVertical(request)) {
        updateScrollBars();
        viewport()->update();
    }
}

void ReportView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    metrics_.setClientSize(viewport()->width(), viewport()->height());
    // A larger window leaves fewer positions to scroll to, so the old ones are fitted to the new
    // size before the bars take them.
    metrics_.clampPositions();
    updateScrollBars();
    viewport()->update();
}

void ReportView::scrollContentsBy(int, int) {
    // The scroll bars moved (arrows, page areas, thumb): take their positions.
    metrics_.setVerticalPosition(verticalScrollBar()->value());
    metrics_.setHorizontalPosition(horizontalScrollBar()->value());
    viewport()->update();
}

void ReportView::wheelEvent(QWheelEvent* event) {
    if (metrics_.wheel(event->angleDelta().y())) {
        updateScrollBars();
        viewport()->update();
    }
    event->accept();
}

void ReportView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_PageUp:
            scrollVertically(ScrollRequest::PageUp);
            break;
        case Qt::Key_PageDown:
            scrollVertically(ScrollRequest::PageDown);
            break;
        case Qt::Key_Home:
            scrollVertically(ScrollRequest::Top);
            break;
        case Qt::Key_End:
            scrollVertically(ScrollRequest::Bottom);
            break;
        case Qt::Key_Up:
            scrollVertically(ScrollRequest::LineUp);
            break;
        case Qt::Key_Down:
            scrollVertically(ScrollRequest::LineDown);
            break;
        default:
            // Every other key goes to the main window (F1 and Help start the manual).
            event->ignore();
            return;
    }
    event->accept();
}

void ReportView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const QRect area = event->rect();
    painter.fillRect(area, palette().color(QPalette::Base));
    if (report_.isWelcome() && !picture_.isNull())
        painter.drawPixmap(50, 50, picture_);

    painter.setFont(font());
    painter.setPen(palette().color(QPalette::Text));
    const LineSpan span = metrics_.linesToPaint(area.top(), area.bottom());
    const int x = -metrics_.horizontalPosition() * metrics_.charWidth();
    for (int i = span.first; i <= span.last; ++i) {
        const int y = (i - metrics_.verticalPosition()) * metrics_.lineHeight();
        painter.drawText(x, y + ascent_, fromCodePage(expandTabs(metrics_.line(i))));
    }
}

}  // namespace scoralis
