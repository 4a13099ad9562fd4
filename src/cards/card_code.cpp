/*
 * Writes and reads the semicolon-separated text of a card's code, and computes the fingerprint
 * that ties a card to its contest. formatCardCode and parseCardCode must agree field by field;
 * parsing refuses the whole text when a checked field is out of range, so callers get a complete
 * CardCode or none.
 */
#include "cards/card_code.h"

#include <charconv>
#include <cstdio>
#include <vector>

#include "model/contest_document.h"

namespace scoralis {

namespace {

constexpr std::string_view kPrefix = "SCJC";

// FNV-1a over the bytes; the order of calls matters, so swapping two differently named classes
// changes the result.
void mix(uint64_t& hash, std::string_view bytes) {
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    // A separator that no name can hold, so "ab"+"c" differs from "a"+"bc".
    hash ^= 0x100;
    hash *= 1099511628211ULL;
}

// Keeps empty fields and stops at 16, beyond the eight parseCardCode accepts, so a long foreign
// text is not split to its end.
std::vector<std::string_view> fieldsOf(std::string_view text) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (fields.size() < 16) {
        const size_t end = text.find(';', start);
        fields.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return fields;
}

// The whole text must be digits with an optional minus: "12x", "+5" and "9999999999" (past
// int32_t) all give nullopt.
std::optional<int32_t> numberOf(std::string_view text) {
    int32_t value = 0;
    if (text.empty() || text.size() > 10)
        return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace

std::string contestFingerprint(const ContestDocument& doc) {
    uint64_t hash = 14695981039346656037ULL;
    mix(hash, doc.settings.contestName);
    mix(hash, doc.settings.divisionName);
    mix(hash, std::to_string(doc.classes.size()));
    for (const auto& contestClass : doc.classes)
        mix(hash, contestClass.name);
    char text[24];
    // Keeps the low 48 bits, which zero padding turns into exactly the 12 digits parseCardCode
    // demands.
    std::snprintf(text, sizeof text, "%012llx",
                  static_cast<unsigned long long>(hash & 0xFFFFFFFFFFFFULL));
    return text;
}

std::string formatCardCode(const CardCode& code) {
    return std::string(kPrefix) + ";" + std::to_string(kCardLayoutVersion) + ";" +
           code.fingerprint + ";" + (code.blank ? std::string("B") : std::to_string(code.number)) +
           ";" + std::to_string(code.page) + ";" + std::to_string(code.pages) + ";" +
           (code.paper == CardPaper::A4 ? "A" : "L") + ";" + std::to_string(code.digits);
}

std::optional<CardCode> parseCardCode(std::string_view text) {
    const auto fields = fieldsOf(text);
    if (fields.size() != 8 || fields[0] != kPrefix ||
        numberOf(fields[1]) != std::optional<int32_t>(kCardLayoutVersion))
        return std::nullopt;
    CardCode code;
    code.fingerprint = std::string(fields[2]);
    code.blank = fields[3] == "B";
    const auto number = code.blank ? std::optional<int32_t>(0) : numberOf(fields[3]);
    const auto page = numberOf(fields[4]);
    const auto pages = numberOf(fields[5]);
    const auto digits = numberOf(fields[7]);
    // Blank and digits must agree: "B" with 0 digit columns is refused, and so is a number with 4.
    if (code.fingerprint.size() != 12 || !number || !page || !pages || !digits || *page < 1 ||
        *pages < *page || *pages > 100 || *digits < 0 || *digits > 9 ||
        (fields[6] != "L" && fields[6] != "A") || code.blank != (*digits > 0))
        return std::nullopt;
    code.number = *number;
    code.page = *page;
    code.pages = *pages;
    code.paper = fields[6] == "A" ? CardPaper::A4 : CardPaper::Letter;
    code.digits = *digits;
    return code;
}

}  // namespace scoralis
