// The release number: printed by the desktop program without a display, shown in the About box.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <cstdio>
#include <string>

#include "app/about_box.h"
#include "version.h"

namespace scoralis {
namespace {

TEST(DesktopVersion, PrintedWithoutADisplay) {
    // No display and no platform: the program must not try to open a window for --version.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" +
                                std::string(SCORALIS_APP) + "' --version 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buf[256];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0)
        out.append(buf, n);
    const int status = ::pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    EXPECT_EQ(out, std::string("scoralis ") + SCORALIS_VERSION + "\n");
}

TEST(AboutBox, ShowsTheVersionBesideItsLines) {
    QStringList texts;
    QTimer watcher;
    int tries = 0;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) {
            if (++tries > 400)
                watcher.stop();
            return;
        }
        watcher.stop();
        for (auto* label : box->findChildren<QLabel*>())
            texts << label->text();
        box->close();
    });
    watcher.start(5);
    runAboutBox(nullptr);
    EXPECT_TRUE(texts.contains("Scoralis Initial Version")) << texts.join("|").toStdString();
    EXPECT_TRUE(texts.contains("November 11, 2008"));
    EXPECT_TRUE(texts.contains(QString("Version ") + SCORALIS_VERSION));
}

}  // namespace
}  // namespace scoralis
