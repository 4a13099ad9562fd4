#pragma once
// Works each modal window of the desktop program as it opens, one step a window, from a timer,
// while the test waits in the command that opened it. A window left open, or a step never
// reached, fails after a few seconds instead of hanging the suite.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <deque>
#include <functional>

namespace scoralis::testing {

class ModalSteps {
  public:
    using Step = std::function<void(QWidget& modal)>;
    explicit ModalSteps(std::deque<Step> steps) : steps_(std::move(steps)) {
        clock_.start();
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        timer_.start(10);
    }
    ~ModalSteps() {
        timer_.stop();
        EXPECT_TRUE(steps_.empty()) << steps_.size() << " steps never reached";
    }
    ModalSteps(const ModalSteps&) = delete;
    ModalSteps& operator=(const ModalSteps&) = delete;

  private:
    void tick() {
        QWidget* modal = QApplication::activeModalWidget();
        if (clock_.elapsed() > 8000) {
            timer_.stop();
            ADD_FAILURE() << "a modal window did not close in time";
            for (int i = 0; i < 10; ++i) {
                QWidget* open = QApplication::activeModalWidget();
                if (auto* dialog = qobject_cast<QDialog*>(open))
                    dialog->done(QDialog::Rejected);
                else if (open)
                    open->close();
            }
            return;
        }
        // A window is worked once; marked on the object, since the next message box may lie
        // where the last one did.
        if (!modal || modal->property("scoralisStepTaken").toBool() || steps_.empty())
            return;
        modal->setProperty("scoralisStepTaken", true);
        Step step = std::move(steps_.front());
        steps_.pop_front();
        step(*modal);
    }

    std::deque<Step> steps_;
    QTimer timer_;
    QElapsedTimer clock_;
};

}  // namespace scoralis::testing
