#pragma once
// Placing letters, cuts and the placing score.

#include <array>
#include <cstdint>
#include <string>

namespace scoralis {

struct ContestDocument;

// 'A'..'X' name the 24 orders of the items 1-4 in lexicographic order; 'Z' is a placing entered
// as zero and ' ' means nothing entered.
using PlacingLetter = char;

struct Cuts {
    int32_t cut1 = 0;  // between official places 1 and 2
    int32_t cut2 = 0;  // between official places 2 and 3 (the middle cut)
    int32_t cut3 = 0;  // between official places 3 and 4
    friend bool operator==(const Cuts&, const Cuts&) = default;
};

bool isPlacingLetter(char c);

// Items in the order the letter places them; 0, 0, 0, 0 for anything but 'A'..'X'.
std::array<int, 4> itemOrder(char letter);

// 50 minus the cuts between the official places of every pair placed the other way round.
// Not clamped: cuts such as 0, 13, 0 give a negative score.
int32_t placingScore(char letter, char official, const Cuts& cuts);

bool validateCuts(const Cuts& cuts);
extern const char* const kIllegalCutsMessage;
extern const char* const kIllegalCutsCaption;

// Recomputes the placing score of every stored entry, creating an entry for every class of every
// contestant that has scores at all.
void rescoreContest(ContestDocument& doc);

// "( 1 , 2 , 4 , 3 )" for B; "( - , - , - , - )" before anything is typed.
std::string itemOrderText(char letter);
extern const char* const kNoItemOrderText;
// "   B (1,2,4,3)" as the Setup Classes list shows an official letter.
std::string officialPlacingListText(char letter);
// "(3,2,1)".
std::string cutsText(const Cuts& cuts);

}  // namespace scoralis
