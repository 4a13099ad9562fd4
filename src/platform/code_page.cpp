/*
 * Converts text between Windows-1252 bytes and UTF-8 by way of Unicode code points. Bytes
 * 0x80-0x9F go through one 32-entry table, indexed on the way out and searched by heldByte on the
 * way back; other bytes equal their code points. Two decoders read UTF-8: a lenient loop that
 * writes '?' and carries on, and the strict decodeUtf8, shared by the validity check and the exact
 * conversion, which both stop at the first failure.
 */
#include "platform/code_page.h"

#include <cstdint>
#include <optional>

namespace scoralis {

namespace {

// Unicode code points of the bytes 0x80-0x9F; 0 where Windows-1252 leaves the byte undefined
// (those map to the C1 control of the same value, as Windows does).
const char32_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                            0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Three bytes at most are enough because no Windows-1252 byte maps above U+FFFF. The euro sign,
// 0x20AC, becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// The Windows-1252 byte of a character; nothing for a character the code page lacks.
std::optional<char> heldByte(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<char>(cp);
    // Undefined bytes stand for their own value here as in windows1252ToUtf8, so they survive a
    // round trip: 0x81 becomes U+0081 and comes back as 0x81.
    for (int i = 0; i < 32; ++i) {
        const char32_t mapped = kHigh[i] ? kHigh[i] : static_cast<char32_t>(0x80 + i);
        if (mapped == cp)
            return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

}  // namespace

std::string windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (unsigned char b : bytes) {
        if (b >= 0x80 && b < 0xA0)
            appendUtf8(out, kHigh[b - 0x80] ? kHigh[b - 0x80] : char32_t{b});
        else
            appendUtf8(out, b);
    }
    return out;
}

std::string utf8ToWindows1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        // The high bits of the lead byte give the length: 110 is two bytes, 1110 three, 11110
        // four. A stray continuation byte gives 0.
        int length = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > utf8.size()) {
            out.push_back('?');
            ++i;
            continue;
        }
        // The shift leaves only the lead byte's payload bits: for length 3 the mask is 0x0F, so E2
        // contributes 2.
        char32_t cp = length == 1 ? b : b & (0x7F >> length);
        bool ok = true;
        for (int k = 1; k < length; ++k) {
            const auto c = static_cast<unsigned char>(utf8[i + k]);
            if ((c & 0xC0) != 0x80)
                ok = false;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!ok) {
            out.push_back('?');
            // Only the lead byte is skipped, so the byte that broke the sequence is read again as
            // a new start: C3 41 gives "?A".
            ++i;
            continue;
        }
        out.push_back(heldByte(cp).value_or('?'));
        i += static_cast<size_t>(length);
    }
    return out;
}

namespace {

// One strictly decoded character at i, moving i past it; nothing when malformed.
std::optional<char32_t> decodeUtf8(std::string_view utf8, size_t& i) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    if (b < 0x80) {
        ++i;
        return b;
    }
    const size_t length = (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (length == 0 || i + length > utf8.size())
        return std::nullopt;
    char32_t cp = b & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        const auto c = static_cast<unsigned char>(utf8[i + k]);
        if ((c & 0xC0) != 0x80)
            return std::nullopt;
        cp = (cp << 6) | (c & 0x3F);
    }
    // The smallest value that needs this length. C0 80 decodes to 0, below 0x80, and is refused as
    // overlong.
    const char32_t lowest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (cp < lowest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return std::nullopt;
    // i moves only on success; after a failure it still points at the bad lead byte, so a caller
    // must stop or step past it itself.
    i += length;
    return cp;
}

}  // namespace

bool isUtf8(std::string_view bytes) {
    size_t i = 0;
    while (i < bytes.size())
        if (!decodeUtf8(bytes, i))
            return false;
    return true;
}

std::optional<std::string> utf8ToWindows1252Exactly(std::string_view utf8, char32_t* unheld) {
    std::string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const auto cp = decodeUtf8(utf8, i);
        // A failed decode and a character without a byte both leave this empty, so one test ends
        // the conversion and the partial output is dropped.
        const auto byte = cp ? heldByte(*cp) : std::nullopt;
        if (!byte) {
            if (unheld)
                *unheld = cp.value_or(0);
            return std::nullopt;
        }
        out.push_back(*byte);
    }
    return out;
}

}  // namespace scoralis
