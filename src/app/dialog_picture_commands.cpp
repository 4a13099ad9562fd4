/*
 * Opens a dialog on Qt's offscreen platform and either prints where its controls lie or saves its
 * window as a PNG. Both commands pass a LookingRunner a function that is called once the window is
 * open; the layout command runs an idle dialog on the bare template, while the screenshot command
 * runs the real dialog command on a contest. The platform has to be chosen through
 * usePictureScreen before the application object exists.
 */
#include "app/dialog_picture_commands.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>

#include "app/dialog_forms.h"
#include "app/qt_dialog_host.h"
#include "app/qt_text.h"
#include "dialogs/dialog_catalog.h"
#include "platform/unattended_services.h"

namespace scoralis {

namespace {

// A dialog opened only to be looked at: it does nothing.
class IdleDialog : public Dialog {
  public:
    void opened(DialogHost&) override {}
};

// Opens the dialog the command gets to, lets the window settle, hands it to look at, and closes
// it without a word to the dialog, so nothing is saved.
class LookingRunner : public DialogRunner {
  public:
    explicit LookingRunner(std::function<void(QtDialogHost&)> look) : look_(std::move(look)) {}
    // A dialog may already be closed when open returns; look_ is then not called and ran_ stays
    // false, which the screenshot command reports. The command always gets the cancel id back, as
    // if the user had given up.
    int run(const DialogTemplate& dialogTemplate, Dialog& dialog) override {
        QtDialogHost host(dialogTemplate, nullptr);
        host.open(dialog);
        if (!host.isClosed()) {
            // Handles the pending layout and paint events first, so that sizes and pictures are
            // those of the settled window.
            QApplication::processEvents();
            look_(host);
            ran_ = true;
            host.endDialog(kIdCancel);
        }
        return kIdCancel;
    }
    bool ran() const { return ran_; }

  private:
    std::function<void(QtDialogHost&)> look_;
    bool ran_ = false;
};

void printLayout(const DialogTemplate& dialogTemplate, QtDialogHost& host) {
    for (const auto& c : dialogTemplate.controls) {
        const QWidget* w = host.widget(c.id);
        // Positions are taken relative to the window, since a widget inside a group box has
        // coordinates of its own parent.
        const QPoint at = w->mapTo(host.window(), QPoint(0, 0));
        std::printf("%d %s %d %d %d %d\n", c.id, controlKindName(c.kind), at.x(), at.y(),
                    w->width(), w->height());
    }
}

}  // namespace

std::string usePictureScreen() {
    // The process id in the name keeps two commands running at the same time from writing the same
    // file.
    const QString config = QDir::temp().filePath(
        QStringLiteral("scoralis-picture-screen-%1.json").arg(QCoreApplication::applicationPid()));
    QFile file(config);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(QStringLiteral("{\"screens\": [{\"name\": \"laptop\", \"x\": 0, \"y\": 0, "
                                  "\"width\": %1, \"height\": %2, \"logicalDpi\": 96, "
                                  "\"logicalBaseDpi\": 96, \"dpr\": 1}]}\n")
                       .arg(kPictureScreenWidth)
                       .arg(kPictureScreenHeight)
                       .toUtf8());
        file.close();
        // The last argument, 1, replaces a platform already set in the environment.
        setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit().constData(), 1);
        return config.toStdString();
    }
    // Without the settings file the offscreen platform falls back on its built-in screen, and the
    // empty result says there is no file to remove.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return {};
}

int runLayoutCommand(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: scoralis layout DIALOG\n");
        return 2;
    }
    const DialogForm* form = findDialogForm(args[0]);
    if (!form) {
        std::fprintf(stderr, "%s: no such dialog\n", args[0].c_str());
        return 2;
    }
    const DialogTemplate dialogTemplate = form->makeTemplate();
    IdleDialog dialog;
    LookingRunner runner([&](QtDialogHost& host) { printLayout(dialogTemplate, host); });
    runner.run(dialogTemplate, dialog);
    return 0;
}

int runScreenshotCommand(const std::vector<std::string>& args) {
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: scoralis screenshot DIALOG CONTEST.scl OUT.png\n");
        return 2;
    }
    const DialogCommand* command = dialogCatalog().findByName(args[0]);
    if (!command) {
        std::fprintf(stderr, "%s: no such dialog\n", args[0].c_str());
        return 2;
    }
    UnattendedSession unattended;
    if (!unattended.open(args[1]))
        return 1;
    // Whatever the command does after, the contest file stays as it is.
    unattended.currentPath.clear();
    bool saved = false;
    // saved also stays false when no dialog opened, so ran() is tested first below to give the
    // right message.
    LookingRunner runner(
        [&](QtDialogHost& host) { saved = host.window()->grab().save(fromPath(args[2]), "PNG"); });
    command->run(unattended.session, runner);
    if (!runner.ran()) {
        std::fprintf(stderr, "%s: the dialog did not open with this contest\n", args[0].c_str());
        return 1;
    }
    if (!saved) {
        std::fprintf(stderr, "%s: the picture could not be written\n", args[2].c_str());
        return 1;
    }
    return 0;
}

}  // namespace scoralis
