// The desktop program on the stress contest, on the offscreen platform: opening the contest and
// showing the High Individual Overall report, and scrolling the Total Summary (about 30,000
// lines) a page, a line and a wheel notch at a time, each step painted before the next.
//   QT_QPA_PLATFORM=offscreen scoralis_desktop_bench [CONTEST.scl]
// Without a contest it writes the stress contest of the benchmarks to a temporary file first.
#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/report_view.h"
#include "app/shell_resources.h"
#include "bench/large_contest.h"
#include "file/atomic_file.h"
#include "file/contest_writer.h"
#include "platform/menu_commands.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Times are in milliseconds; all fields stay zero when nothing was timed.
struct Figures {
    double median = 0, p99 = 0, worst = 0;
    size_t steps = 0, over16 = 0;
};

// Takes its own copy because it sorts. The 99th percentile is picked by rank without
// interpolation: 250 times give index 247, the 248th smallest, while 100 or fewer give the worst
// time itself.
Figures figuresOf(std::vector<double> times) {
    Figures f;
    f.steps = times.size();
    // Without a time there is no element to pick, and back() on an empty vector is undefined.
    if (times.empty())
        return f;
    std::sort(times.begin(), times.end());
    // With an even count this is the upper of the two middle times: four times give the third.
    f.median = times[times.size() / 2];
    f.p99 = times[std::min(times.size() - 1, times.size() * 99 / 100)];
    f.worst = times.back();
    f.over16 = static_cast<size_t>(
        std::count_if(times.begin(), times.end(), [](double t) { return t > 16.0; }));
    return f;
}

void printFigures(const char* what, const Figures& f) {
    std::printf(
        "| %-40s | %6zu steps | median %6.2f ms | 99th %6.2f ms | worst %6.2f ms | "
        "over 16 ms: %zu |\n",
        what, f.steps, f.median, f.p99, f.worst, f.over16);
}

// One scrolling step until the view stops moving (or `limit` steps), each step timed from the
// event to the end of the painting it causes.
std::vector<double> scrollThrough(scoralis::ReportView& view, const std::function<void()>& step,
                                  size_t limit) {
    std::vector<double> times;
    for (size_t i = 0; i < limit; ++i) {
        const int before = view.metrics().verticalPosition();
        const auto start = Clock::now();
        step();
        // repaint() paints before it returns, so the painting falls inside the timed span;
        // update() would only queue it.
        view.viewport()->repaint();
        times.push_back(msSince(start));
        // The step that no longer moves the view is timed too, so a view that reaches its end in
        // 10 steps records 11 times.
        if (view.metrics().verticalPosition() == before)
            break;
    }
    return times;
}

// sendEvent() delivers the event before it returns, so the events can live on the stack and their
// handling is part of the timed step.
void sendKey(QWidget* to, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(to, &release);
}

// The delta is in eighths of a degree, 120 for a usual notch, and a negative one turns the wheel
// towards the user, which scrolls down. The pixel delta is left empty so that only the angle
// speaks.
void sendWheel(QWidget* to, int delta) {
    const QPointF at(to->width() / 2.0, to->height() / 2.0);
    QWheelEvent wheel(at, to->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(to, &wheel);
}

}  // namespace

int main(int argc, char** argv) {
    // Must come before the QApplication, which picks its platform while it is constructed. A
    // platform already set in the environment is kept.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::string path = argc > 1 ? argv[1] : "";
    if (path.empty()) {
        path = "/tmp/scoralis-desktop-bench-" + std::to_string(getpid()) + ".scl";
        scoralis::ContestDocument doc =
            scoralis::bench::makeLargeContest({2500, 4, 0, 60, 8, 8, 4, 8, 20, 13});
        if (!scoralis::writeFileAtomically(path, scoralis::formatContest(doc))) {
            std::fprintf(stderr, "could not write %s\n", path.c_str());
            return 1;
        }
    }
    const auto startupStart = Clock::now();
    // Qt is shown only the program's name, not the contest path. QApplication keeps a reference to
    // this count, so it must outlive the application.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    scoralis::initShellResources();
    scoralis::MainWindow window;
    window.resize(1366, 768);
    window.show();
    // Lets the events of showing the window be handled before the report view is looked up and
    // painted.
    QApplication::processEvents();
    auto* view = window.findChild<scoralis::ReportView*>();
    if (!view) {
        std::fprintf(stderr, "no report view\n");
        return 1;
    }
    // From the start of the toolkit to the first report on the screen, as a start with a file
    // and the report chosen at once would be.
    window.openAtStart(path);
    window.runCommand(scoralis::command::kHighIndividualOverall);
    view->viewport()->repaint();
    const double firstShown = msSince(startupStart);

    std::printf("| %-40s | %s |\n", "what", "time");
    std::printf("|---|---|\n");
    std::printf("| %-40s | %.1f ms |\n", "start, open, High Individual Overall", firstShown);
    std::vector<double> opens;
    // The window already exists here, so these rounds leave out the start of the toolkit that the
    // first figure includes.
    for (int i = 0; i < 7; ++i) {
        const auto start = Clock::now();
        window.openAtStart(path);
        window.runCommand(scoralis::command::kHighIndividualOverall);
        view->viewport()->repaint();
        opens.push_back(msSince(start));
    }
    const Figures open = figuresOf(opens);
    std::printf("| %-40s | median %.1f ms, worst %.1f ms of %zu |\n",
                "open, High Individual Overall", open.median, open.worst, open.steps);

    std::vector<double> shows;
    // The first round switches over from High Individual Overall; the later ones ask for the
    // report that is already showing. The Total Summary then stays in the view for all the
    // scrolling below.
    for (int i = 0; i < 5; ++i) {
        const auto start = Clock::now();
        window.runCommand(scoralis::command::kTotalSummaryReport);
        view->viewport()->repaint();
        shows.push_back(msSince(start));
    }
    const Figures show = figuresOf(shows);
    std::printf("| %-40s | median %.1f ms, worst %.1f ms of %zu; %d lines |\n",
                "Total Summary shown", show.median, show.worst, show.steps,
                view->metrics().lineCount());

    std::printf("\n");
    // The scrolling runs build on each other: this one ends at the bottom, page up returns to the
    // top, the lines and then the wheel go down from there, and the thumb starts where the wheel
    // stopped. Changing their order changes what each one measures.
    printFigures("page down to the end",
                 figuresOf(scrollThrough(
                     *view, [&] { sendKey(view, Qt::Key_PageDown); }, 100000)));
    printFigures("page up to the start",
                 figuresOf(scrollThrough(
                     *view, [&] { sendKey(view, Qt::Key_PageUp); }, 100000)));
    printFigures("line down, 2,000 lines", figuresOf(scrollThrough(
                                               *view, [&] { sendKey(view, Qt::Key_Down); }, 2000)));
    printFigures("wheel down, 1,000 notches",
                 figuresOf(scrollThrough(
                     *view, [&] { sendWheel(view->viewport(), -120); }, 1000)));
    printFigures("thumb dragged to the start, 500 steps",
                 figuresOf(scrollThrough(
                     *view,
                     [&] {
                         QScrollBar* bar = view->verticalScrollBar();
                         // A step is a five-hundredth of the range plus one, so it is never zero
                         // on a short report. With a maximum of 29,950 it is 60: from 100 the bar
                         // goes to 40, then 0, and the next step moves nothing, which ends the
                         // run. Starting below the end takes fewer than 500 steps.
                         bar->setValue(std::max(0, bar->value() - bar->maximum() / 500 - 1));
                     },
                     100000)));
    // Only a contest generated here is removed; one named on the command line belongs to the user.
    if (argc <= 1)
        std::remove(path.c_str());
    return 0;
}
