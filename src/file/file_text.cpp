/*
 * Swaps each tab or line-break character for one blank, so fileText keeps the length and
 * fileTeamText turns a lone tab into an empty name.
 */
#include "file/file_text.h"

namespace scoralis {

std::string fileText(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    return out;
}

std::string fileTeamText(std::string_view text) {
    std::string out = fileText(text);
    if (out == " ")
        out.clear();
    return out;
}

}  // namespace scoralis
