/*
 * Builds report text in one string, with printf-style formatting that handles the common
 * conversions itself. The formatting methods of ReportText end in vappendFormat, which lets
 * appendFormatted walk the format: parseConversion reads a conversion, and appendField or
 * appendInteger writes it. When a conversion falls outside that subset, the partial text is
 * dropped and vsnprintf formats the whole call again from the first argument. Both paths must
 * therefore give the same bytes, or a cell's look would depend on what else its format holds.
 * appendDecimal reaches the integer code without a format string.
 */
#include "model/report_text.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <type_traits>

namespace scoralis {

const char* const kWelcomeText = "Welcome to Scoralis!\n";
const char* const kPageBreakMarker = "               ------- Page Break -------";
const char* const kSmallFontMarker = "--- Small Font ---";
const char* const kLargeFontMarker = "--- Large Font ---";

ReportText::ReportText() : text_(kWelcomeText) {}

void ReportText::setWelcome() {
    text_ = kWelcomeText;
}

void ReportText::replace(std::string_view first) {
    text_.assign(first);
}

// The old text is cleared before the arguments are read, so no argument may point into it.
void ReportText::replacef(const char* fmt, ...) {
    text_.clear();
    va_list args;
    va_start(args, fmt);
    vappendf(fmt, args);
    va_end(args);
}

void ReportText::append(std::string_view more) {
    text_.append(more);
}

void ReportText::appendf(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    vappendf(fmt, args);
    va_end(args);
}

namespace {

// One conversion of a printf format: flags, width, precision, length and conversion letter.
struct Conversion {
    bool left = false, zero = false, plus = false, space = false;
    bool starWidth = false, starPrecision = false;
    int width = 0;
    int precision = -1;  // none
    char length = 0;     // 'H' hh, 'h', 'l', 'L' ll, 'z', 'j', 't'
    char type = 0;
};

// Reads the conversion after a '%'; false for anything the fast formatter leaves to vsnprintf.
bool parseConversion(const char*& f, Conversion& c) {
    for (;; ++f) {
        if (*f == '-')
            c.left = true;
        else if (*f == '0')
            c.zero = true;
        else if (*f == '+')
            c.plus = true;
        else if (*f == ' ')
            c.space = true;
        else
            break;
    }
    if (*f == '*') {
        c.starWidth = true;
        ++f;
    } else {
        for (; *f >= '0' && *f <= '9'; ++f) {
            // Testing before the multiplication keeps the width at 1000009 at most, so it cannot
            // overflow.
            if (c.width > 100000)
                return false;
            c.width = c.width * 10 + (*f - '0');
        }
    }
    if (*f == '.') {
        ++f;
        // A point with no digits means precision 0, which is not the same as none (-1).
        c.precision = 0;
        if (*f == '*') {
            c.starPrecision = true;
            ++f;
        } else {
            for (; *f >= '0' && *f <= '9'; ++f) {
                if (c.precision > 100000)
                    return false;
                c.precision = c.precision * 10 + (*f - '0');
            }
        }
    }
    if (*f == 'h') {
        c.length = f[1] == 'h' ? 'H' : 'h';
        f += c.length == 'H' ? 2 : 1;
    } else if (*f == 'l') {
        c.length = f[1] == 'l' ? 'L' : 'l';
        f += c.length == 'L' ? 2 : 1;
    } else if (*f == 'z' || *f == 'j' || *f == 't') {
        c.length = *f++;
    }
    c.type = *f;
    // A format that ends inside a conversion stops here, before f would step past the terminator.
    if (c.type == '\0')
        return false;
    ++f;
    switch (c.type) {
        case 'd':
        case 'i':
        case 'u':
            return true;
        case 'c':
        case 's':
            // A wide character or string, or the 0 flag (undefined for them), goes to vsnprintf.
            return c.length == 0 && !c.zero;
        default:
            return false;
    }
}

void pad(std::string& out, int count, char fill) {
    if (count > 0)
        out.append(static_cast<size_t>(count), fill);
}

void appendField(std::string& out, const Conversion& c, std::string_view body) {
    const int padding = c.width - static_cast<int>(body.size());
    if (!c.left)
        pad(out, padding, ' ');
    out.append(body);
    if (c.left)
        pad(out, padding, ' ');
}

void appendInteger(std::string& out, const Conversion& c, bool negative,
                   unsigned long long magnitude) {
    char digits[24];
    char* end = digits + sizeof digits;
    char* p = end;
    // Zero yields no digits here; the line for zeros below supplies its single 0 unless a
    // precision was given. So 0 prints as "0" with %d and as nothing with %.0d, while 42 with %.5d
    // gets three zeros in front.
    while (magnitude != 0) {
        *--p = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    }
    const int count = static_cast<int>(end - p);
    const int zeros =
        c.precision >= 0 ? c.precision - count : (c.precision < 0 && count == 0 ? 1 : 0);
    const bool signedType = c.type != 'u';
    const char sign = !signedType ? 0 : negative ? '-' : c.plus ? '+' : c.space ? ' ' : 0;
    const int bodyLength = (sign ? 1 : 0) + std::max(zeros, 0) + count;
    int padding = c.width - bodyLength;
    // The 0 flag pads with zeros after the sign, unless the field is left-justified or has a
    // precision.
    const bool zeroPad = c.zero && !c.left && c.precision < 0;
    // Spaces go before the sign and zeros after it. "%+06d" with 42 has a body of three
    // characters, so three zeros follow the sign and give "+00042".
    if (!c.left && !zeroPad)
        pad(out, padding, ' ');
    if (sign)
        out.push_back(sign);
    if (zeroPad)
        pad(out, padding, '0');
    pad(out, zeros, '0');
    out.append(p, static_cast<size_t>(count));
    if (c.left)
        pad(out, padding, ' ');
}

// Formats as vsnprintf would; false, with some of the text appended, at the first conversion
// that parseConversion leaves to vsnprintf.
bool appendFormatted(std::string& out, const char* f, va_list args) {
    for (;;) {
        const char* literal = f;
        while (*f != '\0' && *f != '%')
            ++f;
        out.append(literal, static_cast<size_t>(f - literal));
        if (*f == '\0')
            return true;
        ++f;
        if (*f == '%') {
            out.push_back('%');
            ++f;
            continue;
        }
        Conversion c;
        if (!parseConversion(f, c))
            return false;
        // A starred width and precision stand before the value in the argument list, width first,
        // so the reads must keep this order.
        if (c.starWidth) {
            c.width = va_arg(args, int);
            // A negative width from the arguments means left-justified: -8 acts as "%-8".
            if (c.width < 0) {
                c.left = true;
                // The negated width of INT_MIN overflows; no line is that wide anyway.
                c.width = c.width == INT_MIN ? INT_MAX : -c.width;
            }
        }
        if (c.starPrecision) {
            c.precision = va_arg(args, int);
            if (c.precision < 0)
                c.precision = -1;
        }
        switch (c.type) {
            case 'c': {
                // A char arrives promoted to int. A zero character is appended as a byte of the
                // text and does not end it.
                const char ch = static_cast<char>(static_cast<unsigned char>(va_arg(args, int)));
                appendField(out, c, std::string_view(&ch, 1));
                break;
            }
            case 's': {
                const char* s = va_arg(args, const char*);
                // "(null)" has six characters; a smaller precision prints nothing instead of part
                // of the word.
                if (s == nullptr)  // as the C library prints it
                    s = c.precision < 0 || c.precision >= 6 ? "(null)" : "";
                // With a precision the string need not be terminated, so the search must stop
                // after that many bytes.
                const size_t length = c.precision >= 0
                                          ? strnlen(s, static_cast<size_t>(c.precision))
                                          : std::strlen(s);
                appendField(out, c, std::string_view(s, length));
                break;
            }
            default: {
                // Just d, i and u get here, as parseConversion accepts no other type besides c and
                // s. Each va_arg must name the type as passed: anything shorter than int arrives
                // promoted, and the cast cuts it back, so %hhu with 300 prints 44.
                if (c.type == 'u') {
                    unsigned long long v = 0;
                    switch (c.length) {
                        case 'H':
                            v = static_cast<unsigned char>(va_arg(args, unsigned));
                            break;
                        case 'h':
                            v = static_cast<unsigned short>(va_arg(args, unsigned));
                            break;
                        case 'l':
                            v = va_arg(args, unsigned long);
                            break;
                        case 'L':
                            v = va_arg(args, unsigned long long);
                            break;
                        case 'z':
                            v = va_arg(args, size_t);
                            break;
                        case 'j':
                            v = va_arg(args, uintmax_t);
                            break;
                        case 't':
                            v = static_cast<std::make_unsigned_t<ptrdiff_t>>(
                                va_arg(args, ptrdiff_t));
                            break;
                        default:
                            v = va_arg(args, unsigned);
                            break;
                    }
                    appendInteger(out, c, false, v);
                } else {
                    long long v = 0;
                    switch (c.length) {
                        case 'H':
                            v = static_cast<signed char>(va_arg(args, int));
                            break;
                        case 'h':
                            v = static_cast<short>(va_arg(args, int));
                            break;
                        case 'l':
                            v = va_arg(args, long);
                            break;
                        case 'L':
                            v = va_arg(args, long long);
                            break;
                        case 'z':
                            v = static_cast<std::make_signed_t<size_t>>(va_arg(args, size_t));
                            break;
                        case 'j':
                            v = va_arg(args, intmax_t);
                            break;
                        case 't':
                            v = va_arg(args, ptrdiff_t);
                            break;
                        default:
                            v = va_arg(args, int);
                            break;
                    }
                    // Negating in unsigned arithmetic also works for the smallest long long, whose
                    // magnitude does not fit the signed type.
                    const unsigned long long magnitude =
                        v < 0 ? 0ULL - static_cast<unsigned long long>(v)
                              : static_cast<unsigned long long>(v);
                    appendInteger(out, c, v < 0, magnitude);
                }
                break;
            }
        }
    }
}

}  // namespace

void appendDecimal(std::string& out, int64_t value, int width) {
    // The usual cell: a non-negative number right-aligned in a narrow field.
    if (value >= 0 && width >= 0 && width <= 16) {
        char digits[20];
        char* const end = digits + sizeof digits;
        char* p = end;
        auto v = static_cast<uint64_t>(value);
        // The test comes last so that 0 still gives one digit. The largest int64_t has 19 digits,
        // so the buffer is long enough.
        do {
            *--p = static_cast<char>('0' + v % 10);
            v /= 10;
        } while (v != 0);
        const auto count = static_cast<int>(end - p);
        if (count < width)
            out.append(static_cast<size_t>(width - count), ' ');
        out.append(p, static_cast<size_t>(count));
        return;
    }
    Conversion c;
    c.type = 'd';
    // A negative width left-justifies: -7 with width -4 gives "-7" and two spaces.
    c.left = width < 0;
    // As printf takes a negative width; INT_MIN has no positive counterpart.
    c.width = width == INT_MIN ? INT_MAX : width < 0 ? -width : width;
    const unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                                   : static_cast<unsigned long long>(value);
    appendInteger(out, c, value < 0, magnitude);
}

void vappendFormat(std::string& out, const char* fmt, va_list args) {
    // Reports append hundreds of thousands of short cells; the usual conversions (integers,
    // characters, strings) are formatted here, exactly as vsnprintf would, and anything else by
    // vsnprintf itself.
    const size_t start = out.size();
    // The fast path reads from a copy, as it may have taken some arguments before it gives up;
    // args must still stand at the first one for vsnprintf.
    va_list fast;
    va_copy(fast, args);
    const bool formatted = appendFormatted(out, fmt, fast);
    va_end(fast);
    if (formatted) {
        // vsnprintf fails on output past INT_MAX and then nothing is appended.
        if (out.size() - start > static_cast<size_t>(INT_MAX))
            out.resize(start);
        return;
    }
    // The abandoned pass may have appended text, which would otherwise stand in front of the full
    // result.
    out.resize(start);
    // Format straight into the string's tail; most lines fit the first try.
    char local[512];
    // vsnprintf uses up the list it is given, and a long line needs args once more below.
    va_list copy;
    va_copy(copy, args);
    const int needed = std::vsnprintf(local, sizeof local, fmt, copy);
    va_end(copy);
    if (needed < 0)
        return;
    // needed does not count the terminator, so 511 characters still fit and 512 do not.
    if (static_cast<size_t>(needed) < sizeof local) {
        out.append(local, static_cast<size_t>(needed));
        return;
    }
    // The extra byte holds the terminator that vsnprintf writes; the last resize takes it off
    // again.
    out.resize(start + static_cast<size_t>(needed) + 1);
    std::vsnprintf(out.data() + start, static_cast<size_t>(needed) + 1, fmt, args);
    out.resize(start + static_cast<size_t>(needed));
}

// A long line reads args through, so afterwards the caller may do no more than end it.
void ReportText::vappendf(const char* fmt, va_list args) {
    vappendFormat(text_, fmt, args);
}

// The marker starts wherever the text ends, so it has a line to itself only after a newline. The
// three newlines end that line and leave two blank ones.
void ReportText::insertPageBreak() {
    text_.append(kPageBreakMarker);
    text_.append("\n\n\n");
}

}  // namespace scoralis
