// The desktop program's entry point.
#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/dialog_picture_commands.h"
#include "app/main_window.h"
#include "app/print_command.h"
#include "app/shell_resources.h"
#include "app/start_options.h"
#include "version.h"
#ifdef SCORALIS_DIALOG_PLAYER
#include "app/player/dialog_script_command.h"
constexpr bool kWithDialogPlayer = true;
#else
constexpr bool kWithDialogPlayer = false;
#endif

int main(int argc, char** argv) {
    // Answered before any window or display is asked for.
    const scoralis::StartChoice start =
        scoralis::chooseStart(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
    switch (start.action) {
        case scoralis::StartAction::Version:
            std::printf("%s\n", scoralis::kVersionLine);
            return 0;
        case scoralis::StartAction::Help:
            std::fputs(scoralis::desktopUsage(kWithDialogPlayer).c_str(), stdout);
            return 0;
        case scoralis::StartAction::UnknownOption:
            std::fprintf(stderr, "scoralis: unknown option %s\n%s", start.option.c_str(),
                         scoralis::desktopUsage(kWithDialogPlayer).c_str());
            return 2;
        case scoralis::StartAction::OpenWindow:
        case scoralis::StartAction::Command:
            break;
    }
    // `scoralis print ...` renders to a PDF file and `scoralis dialog ...` plays a script on the
    // real dialogs: neither needs a display.
    const bool printCommand = argc > 1 && std::strcmp(argv[1], "print") == 0;
    const bool dialogCommand = argc > 1 && std::strcmp(argv[1], "dialog") == 0;
    if (dialogCommand && !kWithDialogPlayer) {
        // The event player needs Qt's test library, which the installed program leaves out.
        std::fprintf(stderr,
                     "scoralis: the dialog command is in the build folder's program only; "
                     "scoralis-cli dialog plays the same scripts\n");
        return 2;
    }
    if ((printCommand || dialogCommand) && !std::getenv("DISPLAY") &&
        !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);

    // `scoralis layout ...` and `scoralis screenshot ...` always draw offscreen, on a laptop's
    // screen.
    const bool pictureCommand = argc > 1 && (std::strcmp(argv[1], "layout") == 0 ||
                                             std::strcmp(argv[1], "screenshot") == 0);
    const std::string pictureScreen = pictureCommand ? scoralis::usePictureScreen() : "";

    QApplication app(argc, argv);
    if (!pictureScreen.empty())
        std::remove(pictureScreen.c_str());
    QApplication::setApplicationName("Scoralis");
    scoralis::initShellResources();
    QApplication::setWindowIcon(QIcon(":/scoralis/icon-large.png"));
    // The command's words after its name, once Qt has taken its own options out.
    const std::vector<std::string> args(argv + std::min(argc, 2), argv + argc);
    if (printCommand)
        return scoralis::runPrintCommand(args);
#ifdef SCORALIS_DIALOG_PLAYER
    if (dialogCommand)
        return scoralis::runDialogScriptCommand(args);
#endif
    if (pictureCommand)
        return std::strcmp(argv[1], "layout") == 0 ? scoralis::runLayoutCommand(args)
                                                   : scoralis::runScreenshotCommand(args);

    scoralis::MainWindow window;
    window.show();
    window.openAtStart(scoralis::commandLineText(QApplication::arguments().mid(1)));
    app.exec();
    return 0;
}
