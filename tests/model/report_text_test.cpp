/*
 * Checks that report text is built and formatted exactly as the C library's printf family would do
 * it. Fixed cases cover the welcome state, the markers, appending and long lines. The variadic
 * helpers then send one format and its arguments through both ReportText and vsnprintf and compare
 * the strings, first for chosen cells and then for 20000 random conversions. The last test does
 * the same for appendDecimal, which takes no format string.
 */
#include "model/report_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <random>
#include <string>

namespace scoralis {
namespace {

TEST(ReportText, StartsWithWelcome) {
    ReportText report;
    EXPECT_EQ(report.text(), "Welcome to Scoralis!\n");
    EXPECT_TRUE(report.isWelcome());
    report.replace("");
    EXPECT_FALSE(report.isWelcome());  // even an empty report is a report
    report.setWelcome();
    EXPECT_TRUE(report.isWelcome());
}

TEST(ReportText, MarkersAreExact) {
    // The printed-page layout recognises breaks and font switches by these texts in the report, so
    // a changed blank would matter. 15 blanks and 26 characters make the 41.
    EXPECT_EQ(std::string(kPageBreakMarker), std::string(15, ' ') + "------- Page Break -------");
    EXPECT_EQ(std::string(kPageBreakMarker).size(), 41u);
    EXPECT_STREQ(kSmallFontMarker, "--- Small Font ---");
    EXPECT_STREQ(kLargeFontMarker, "--- Large Font ---");
}

TEST(ReportText, ReplaceAppendAndPageBreak) {
    ReportText report;
    // replacef discards the welcome text; the calls after it add to the end.
    report.replacef("     Contestant Report - %d Contestants - %d Teams\n\n", 12, 3);
    report.appendf("%-5.5s|%4d|\n", "Abcdefgh", -7);
    // Adds the marker line and two empty lines after it, which is why three line feeds follow the
    // marker below.
    report.insertPageBreak();
    report.append("end\n");
    EXPECT_EQ(report.text(),
              "     Contestant Report - 12 Contestants - 3 Teams\n\nAbcde|  -7|\n"
              "               ------- Page Break -------\n\n\nend\n");
}

TEST(ReportText, LongLinesAreWhole) {
    ReportText report;
    report.replace("");
    // Long enough to show up any fixed-size line buffer that would cut the text.
    const std::string longName(5000, 'x');
    report.appendf("[%s]\n", longName.c_str());
    EXPECT_EQ(report.text(), "[" + longName + "]\n");
}

// Formats come from the tables below at run time, compared against the C library's own.
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"

std::string viaReport(const char* fmt, ...) {
    ReportText report;
    // Replaces the welcome text with a known start. viaLibrary puts the same "<" in front, so a
    // vappendf that overwrote instead of appending would be noticed.
    report.replace("<");
    va_list args;
    va_start(args, fmt);
    report.vappendf(fmt, args);
    va_end(args);
    return report.text();
}

std::string viaLibrary(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string out(70000, '\0');
    // vsnprintf returns the full length without the terminator, even when the buffer is too small,
    // so results have to stay below 70000 characters. A negative return means an error and gives
    // an empty text.
    const int n = std::vsnprintf(out.data(), out.size(), fmt, args);
    va_end(args);
    out.resize(n < 0 ? 0 : static_cast<size_t>(n));
    return "<" + out;
}

// Calls both with the star arguments the format asks for, then the value.
template <typename T>
void expectSameAsLibrary(const std::string& fmt, int stars, int width, int precision, T value) {
    // The number of stars must match the format exactly, because a variadic call reads its
    // arguments by the format alone. With one star, width carries whichever value that star stands
    // for.
    const char* f = fmt.c_str();
    if (stars == 0) {
        EXPECT_EQ(viaReport(f, value), viaLibrary(f, value)) << fmt;
    } else if (stars == 1) {
        EXPECT_EQ(viaReport(f, width, value), viaLibrary(f, width, value)) << fmt << " " << width;
    } else {
        EXPECT_EQ(viaReport(f, width, precision, value), viaLibrary(f, width, precision, value))
            << fmt << " " << width << " " << precision;
    }
}

TEST(ReportText, LayoutCellsFormatAsTheCLibraryDoes) {
    const char* none = nullptr;
    EXPECT_EQ(viaReport(" | %4d  |%-3d|%02d|%2lld|%zu|%c%-4c%8c|%%|", 7, -5, 3, -12LL, size_t{40},
                        'B', 'x', 'y'),
              viaLibrary(" | %4d  |%-3d|%02d|%2lld|%zu|%c%-4c%8c|%%|", 7, -5, 3, -12LL, size_t{40},
                         'B', 'x', 'y'));
    // Written out by hand: the name is padded to 30, "Classes" is cut to 5, a precision of 0
    // prints nothing, and the stars 6 and 2 give "ab" behind four blanks.
    EXPECT_EQ(viaReport("%-30.30s|%5.5s|%.0s|%-0.0s|%*.*s|%s|", "Adams County", "Classes", "gone",
                        "x", 6, 2, "abc", ""),
              "<Adams County                  |Class|||    ab||");
    // The C standard does not define %s for a null pointer, so the library in use is the reference
    // rather than a fixed text.
    EXPECT_EQ(viaReport("[%s|%.3s|%10s|%.6s]", none, none, none, none),
              viaLibrary("[%s|%.3s|%10s|%.6s]", none, none, none, none));
    // INT_MIN has no positive counterpart in int, so a formatter that simply negates it would
    // overflow.
    EXPECT_EQ(viaReport("%d %d %i %u %lu", INT_MIN, INT_MAX, 0, UINT_MAX, ULONG_MAX),
              viaLibrary("%d %d %i %u %lu", INT_MIN, INT_MAX, 0, UINT_MAX, ULONG_MAX));
    // The values arrive as int and are narrowed by the length modifier: 300 prints as 44 with hh,
    // and 70000 as 4464 with h.
    EXPECT_EQ(viaReport("%lld %hhd %hd %hhu %hu", LLONG_MIN, 300, 70000, 300, 70000),
              viaLibrary("%lld %hhd %hd %hhu %hu", LLONG_MIN, 300, 70000, 300, 70000));
    // Left to the C library: other conversions, the # flag, a 0 flag on text.
    EXPECT_EQ(
        viaReport("%5.2f %x %#o %05s %p|", 2.345, 255u, 8u, "ab", static_cast<void*>(nullptr)),
        viaLibrary("%5.2f %x %#o %05s %p|", 2.345, 255u, 8u, "ab", static_cast<void*>(nullptr)));
}

// Random conversions of every flag, width, precision and length the fast path takes, and some it
// leaves to the library, against vsnprintf.
TEST(ReportText, RandomConversionsFormatAsTheCLibraryDoes) {
    // The fixed seed makes every run try the same conversions.
    std::mt19937 rng(20261218);
    auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    const long long edges[] = {0,    1,     -1,      9,       -9,        10,       99,
                               -100, 12345, INT_MAX, INT_MIN, LLONG_MAX, LLONG_MIN};
    // The last text has bytes above 127, which must count as one column each in widths and
    // precisions.
    const char* texts[] = {"", "a", "Adams County", "Market Steers Class 12", "\xe9t\xe9"};
    for (int round = 0; round < 20000; ++round) {
        // One format in four begins with an escaped percent sign, so that the conversion follows a
        // literal one.
        std::string fmt = below(4) == 0 ? "%%x%" : "x%";
        const char flags[] = "-0+ #";
        for (int k = below(4); k > 0; --k) {
            // The fifth flag, #, can be drawn only one time in eight, so most rounds avoid it.
            // Flags may repeat.
            const char flag = flags[below(below(8) == 0 ? 5 : 4)];
            fmt += flag;
        }
        int stars = 0;
        switch (below(4)) {
            case 0:
                break;
            case 1:
                fmt += "*";
                stars = 1;
                break;
            default:
                // A width of 0 is read as one more 0 flag.
                fmt += std::to_string(below(40));
                break;
        }
        bool starPrecision = false;
        switch (below(5)) {
            case 0:
                // A point without digits means a precision of 0.
                fmt += ".";
                break;
            case 1:
                fmt += ".*";
                starPrecision = true;
                break;
            case 2:
                fmt += "." + std::to_string(below(30));
                break;
            default:
                break;
        }
        // A star precision without a star width still takes one argument before the value.
        if (starPrecision)
            stars = stars == 1 ? 2 : 1;
        // Widths run from -40 to 40 and precisions from -15 to 35. A negative star width means
        // left-justified, and a negative star precision counts as none given.
        const int width = below(81) - 40;
        const int precision = below(51) - 15;
        // Half the values are edge cases; the others are spread over the whole 32-bit signed
        // range.
        const long long edge =
            below(2) == 0 ? edges[below(13)] : static_cast<long long>(rng()) - (1LL << 31);
        // If the only star belongs to the precision, the single argument must be the precision and
        // not the width.
        const int starArg = stars == 1 && starPrecision ? precision : width;
        auto check = [&](const std::string& conversion, auto value) {
            // The closing "y" shows whether parsing resumes at the right place after the
            // conversion.
            expectSameAsLibrary(fmt + conversion + "y", stars, starArg, precision, value);
        };
        switch (below(12)) {
            case 0:
                // The casts are not decoration: each argument needs the exact type its conversion
                // reads.
                check("d", static_cast<int>(edge));
                break;
            case 1:
                check("i", static_cast<int>(edge));
                break;
            case 2:
                check("u", static_cast<unsigned>(edge));
                break;
            case 3:
                check("ld", static_cast<long>(edge));
                break;
            case 4:
                check("lld", edge);
                break;
            case 5:
                check("zu", static_cast<size_t>(edge));
                break;
            case 6:
                check("hd", static_cast<int>(edge));
                break;
            case 7:
                check("hhu", static_cast<unsigned>(edge));
                break;
            case 8:
                // Values whose low byte is 0 put a null character in the text; both helpers keep
                // it because they go by length.
                check("c", static_cast<int>(edge));
                break;
            case 9:
                check("s", texts[below(5)]);
                break;
            case 10:
                check("x", static_cast<unsigned>(edge));
                break;
            default:
                check("jd", static_cast<intmax_t>(edge));
                break;
        }
        // Stops after the first failing round, as one format is enough to find the cause.
        if (HasFailure())
            break;
    }
}

}  // namespace
}  // namespace scoralis

namespace scoralis {
namespace {

// The number cells written without a format string, against "%*lld" of the C library: the usual
// narrow cells, numbers wider than their field, negatives, left-justified widths and the extremes.
TEST(ReportText, DecimalCellsFormatAsTheCLibraryDoes) {
    const long long values[] = {
        0,  5,  9,   10,   42,      99,      100,       999,       1000,      12345,
        -1, -7, -42, -100, INT_MAX, INT_MIN, LLONG_MAX, LLONG_MIN, 123456789, 1000000000000LL};
    for (long long value : values) {
        // Negative widths justify left: 5 gives "  5" at 3 and "5  " at -3. LLONG_MIN takes 20
        // characters, so it just fits the widest field and spills over narrower ones.
        for (int width = -20; width <= 20; ++width) {
            std::string cell = "|";
            appendDecimal(cell, value, width);
            char expected[64];
            std::snprintf(expected, sizeof expected, "|%*lld", width, value);
            EXPECT_EQ(cell, expected) << value << " in " << width;
        }
    }
}

}  // namespace
}  // namespace scoralis
