/*
 * Converts between QString and two byte encodings: Windows-1252 text, by way of UTF-8, and paths,
 * by way of the encoding QFile uses for file names.
 */
#include "app/qt_text.h"

#include <QFile>

#include "platform/code_page.h"

namespace scoralis {

QString fromCodePage(std::string_view bytes) {
    return QString::fromStdString(windows1252ToUtf8(bytes));
}

std::string toCodePage(const QString& text) {
    return utf8ToWindows1252(text.toStdString());
}

QString fromPath(const std::string& path) {
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

std::string toPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

}  // namespace scoralis
