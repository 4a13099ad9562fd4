#pragma once
// Report and contest text is Windows-1252 bytes; paths are the file system's own bytes.

#include <QString>
#include <string>
#include <string_view>

namespace scoralis {

QString fromCodePage(std::string_view bytes);
std::string toCodePage(const QString& text);
QString fromPath(const std::string& path);
std::string toPath(const QString& path);

}  // namespace scoralis
