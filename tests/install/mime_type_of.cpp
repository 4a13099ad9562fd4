// Prints the MIME type the shared-mime-info database gives each file named, one a line, the way
// a file manager asks for it (by name and contents).
#include <QCoreApplication>
#include <QMimeDatabase>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QMimeDatabase types;
    for (int i = 1; i < argc; ++i)
        std::printf("%s\n",
                    qPrintable(types.mimeTypeForFile(QString::fromLocal8Bit(argv[i])).name()));
    return 0;
}
