#pragma once
// What the code printed on a judging card says: which contest it belongs to, whose card it is,
// which page of the card, and enough of the layout to find every bubble again.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace scoralis {

struct ContestDocument;

enum class CardPaper { Letter, A4 };

inline constexpr int kCardLayoutVersion = 1;

struct CardCode {
    std::string fingerprint;  // contestFingerprint of the contest the card was printed for
    bool blank = false;       // a card without a name, its number marked in bubbles
    int32_t number = 0;       // the contestant on a named card
    int page = 1;             // from 1
    int pages = 1;
    CardPaper paper = CardPaper::Letter;
    int digits = 0;  // digit columns of a blank card's number; 0 on a named card
    friend bool operator==(const CardCode&, const CardCode&) = default;
};

// Twelve hex digits over what the card's layout and meaning rest on: the contest's name and
// division and its classes' names in order. Official placings and cuts are left out: they are
// keyed after the cards are printed.
std::string contestFingerprint(const ContestDocument& doc);

// "SCJC;1;<fingerprint>;<number, or B when blank>;<page>;<pages>;<L|A>;<digits>".
std::string formatCardCode(const CardCode& code);

// The code read back; nullopt when the text is not a judging card's code of this layout version.
std::optional<CardCode> parseCardCode(std::string_view text);

}  // namespace scoralis
