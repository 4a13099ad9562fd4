#include "app/desktop_launcher.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

namespace scoralis {

bool openWithDesktop(const QUrl& url, std::function<void()> failed) {
    // Qt's own opener hands the page to xdg-open and counts that as done, whatever xdg-open then
    // finds; its exit status is what tells whether a program took the page.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return QDesktopServices::openUrl(url);
    // Not owned by anything: a program that xdg-open waits on may outlive this one, and
    // destroying a running QProcess would kill the opener.
    auto* process = new QProcess;
    process->setProgram(opener);
    process->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString()});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process,
                     [process, failed](int code, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit || code != 0)
                             failed();
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, failed](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;  // a crash also ends in finished()
                         failed();
                         process->deleteLater();
                     });
    process->start();
    return true;
}

}  // namespace scoralis
