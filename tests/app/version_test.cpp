// The release number: printed by the desktop program without a display, shown in the About box.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <cstdio>
#include <string>

#include "app/about_box.h"
#include "app/start_options.h"
#include "version.h"

namespace scoralis {
namespace {

// Runs the built desktop program through a shell with the display variables removed, then compares
// its exit code and text with what the library code says they should be. The cases that would open
// a window are tested in this process instead, by asking chooseStart for its decision. The About
// box is opened for real, and a timer reads its labels while it is up. ProgramRun carries one
// child's result from runWithoutADisplay to the checks, and its code stays -1 unless the child
// exits by itself.
struct ProgramRun {
    int code = -1;
    std::string out;
};

// The program with no display and no platform: any attempt to open a window fails it.
ProgramRun runWithoutADisplay(const std::string& program, const std::string& arguments,
                              const char* streams = "2>&1") {
    // The program's path is quoted but the arguments are not, so the shell splits them:
    // "contest.scl --help" arrives as two arguments. Input comes from /dev/null, so a program that
    // reads it meets the end at once.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" + program +
                                "' " + arguments + " " + streams + " </dev/null";
    // popen passes back standard output alone; error text is seen only when the streams argument
    // sends it there.
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return {};
    ProgramRun run;
    char buf[256];
    size_t n;
    // The pipe is read to its end before pclose waits for the child, since a child blocked on a
    // full pipe would never exit.
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0)
        run.out.append(buf, n);
    const int status = ::pclose(pipe);
    // A child killed by a signal has no exit code and counts as -1, which no case expects.
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Error output is merged in and the match is exact, so even one stray warning line beside the
// version fails this.
TEST(DesktopVersion, PrintedWithoutADisplay) {
    const ProgramRun run = runWithoutADisplay(SCORALIS_APP, "--version");
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_EQ(run.out, std::string("scoralis ") + SCORALIS_VERSION + "\n");
}

// --help and an unknown option are answered on the terminal before any window, by the build
// folder's program and by the one installed alike.
TEST(DesktopUsage, HelpAndUnknownOptionsNeedNoWindow) {
    struct Case {
        const char* program;
        bool withDialog;
        const char* arguments;
        const char* streams;
        int code;
        std::string out;
    };
    // The build folder's program offers the dialog command and the installed one does not, so each
    // has its own usage text.
    const std::string usage = desktopUsage(true);
    const std::string installedUsage = desktopUsage(false);
    // Rows with 2>/dev/null see standard output alone: --help must print there, while the empty
    // text expected for -x shows that its complaint goes to the error stream. Rows with 2>&1
    // compare the complaint itself.
    const Case cases[] = {
        {SCORALIS_APP, true, "--help", "2>/dev/null", 0, usage},
        {SCORALIS_APP, true, "-h", "2>/dev/null", 0, usage},
        {SCORALIS_APP, true, "contest.scl --help", "2>/dev/null", 0, usage},
        {SCORALIS_APP, true, "--bogus", "2>&1", 2, "scoralis: unknown option --bogus\n" + usage},
        {SCORALIS_APP, true, "-x contest.scl", "2>/dev/null", 2, ""},
        {SCORALIS_INSTALLED_APP, false, "--help", "2>/dev/null", 0, installedUsage},
        {SCORALIS_INSTALLED_APP, false, "--no-such", "2>/dev/null", 2, ""},
        {SCORALIS_INSTALLED_APP, false, "dialog setup-classes x.scl", "2>&1", 2,
         "scoralis: the dialog command is in the build folder's program only; scoralis-cli "
         "dialog plays the same scripts\n"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = runWithoutADisplay(c.program, c.arguments, c.streams);
        EXPECT_EQ(run.code, c.code) << c.program << " " << c.arguments << "\n" << run.out;
        EXPECT_EQ(run.out, c.out) << c.program << " " << c.arguments;
    }
    // The table takes its expected text from desktopUsage, so it would agree with any wording;
    // these checks pin what the text must and must not mention.
    EXPECT_NE(usage.find("scoralis dialog DIALOG CONTEST.scl"), std::string::npos);
    EXPECT_EQ(installedUsage.find("scoralis dialog"), std::string::npos);
    for (const char* line :
         {"usage: scoralis [CONTEST.scl]\n", "scoralis print REPORT", "scoralis layout DIALOG\n",
          "scoralis screenshot DIALOG", "scoralis --version\n"})
        EXPECT_NE(installedUsage.find(line), std::string::npos) << line;
}

TEST(DesktopUsage, QtOptionsAndFileNamesOpenTheWindow) {
    struct Case {
        std::vector<std::string> args;
        StartAction action;
        std::string option;
    };
    // Position matters: --version after a file name is still answered, but "print --help" belongs
    // to the command because print comes first. A lone dash is part of a name, and -platform
    // without its value still opens the window.
    const Case cases[] = {
        {{}, StartAction::OpenWindow, ""},
        {{"contest.scl"}, StartAction::OpenWindow, ""},
        {{"spring", "-", "show.scl"}, StartAction::OpenWindow, ""},  // "spring - show.scl"
        {{"-platform", "offscreen", "contest.scl"}, StartAction::OpenWindow, ""},
        {{"--style=Fusion", "-reverse"}, StartAction::OpenWindow, ""},
        {{"print", "--help"}, StartAction::Command, ""},
        {{"dialog", "setup-classes"}, StartAction::Command, ""},
        {{"contest.scl", "--version"}, StartAction::Version, ""},
        {{"--help"}, StartAction::Help, ""},
        {{"contest.scl", "--open"}, StartAction::UnknownOption, "--open"},
        {{"-platform"}, StartAction::OpenWindow, ""},
        {{"-P"}, StartAction::UnknownOption, "-P"},
    };
    for (const Case& c : cases) {
        const StartChoice choice = chooseStart(c.args);
        EXPECT_EQ(choice.action, c.action) << ::testing::PrintToString(c.args);
        EXPECT_EQ(choice.option, c.option) << ::testing::PrintToString(c.args);
    }
}

TEST(AboutBox, ShowsTheVersionBesideItsLines) {
    QStringList texts;
    QTimer watcher;
    int tries = 0;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) {
            // At 5 ms a try, 400 tries give the box about two seconds to appear.
            if (++tries > 400)
                watcher.stop();
            return;
        }
        // Stopped first, so that the timer cannot fire again on a box that is already closing.
        watcher.stop();
        for (auto* label : box->findChildren<QLabel*>())
            texts << label->text();
        // Closing the box lets runAboutBox return, so the texts have to be copied before this.
        box->close();
    });
    // Started before the box opens: the timer fires from the event loop that runs inside
    // runAboutBox.
    watcher.start(5);
    runAboutBox(nullptr);
    // contains compares whole strings, so each label must match completely.
    EXPECT_TRUE(texts.contains("Scoralis Initial Version")) << texts.join("|").toStdString();
    EXPECT_TRUE(texts.contains("November 11, 2008"));
    EXPECT_TRUE(texts.contains(QString("Version ") + SCORALIS_VERSION));
}

}  // namespace
}  // namespace scoralis
