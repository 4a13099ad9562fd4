#pragma once
// Keying one score: the check of the typed value, storing it, and what "Last Score Entered" shows
// afterwards. Every way a score comes in (the score-entry dialogs, Lookup, the CSV import, the
// station merge, the network stations, the card reader) goes through here, so a value is refused
// or stored the same way, with the same words, wherever it is typed.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/contest_document.h"

namespace scoralis {

enum class ScoreValue { Placing, Reasons, Questions };

// Whose words a refusal carries: the Input ... By Group dialogs and Lookup word the same refusals
// differently ("Reasons Score must be between 0 and 50." against "Error:  Reasons score must be
// between 0 and 50."), and each keeps its own.
enum class EntryFlow { ByGroup, Lookup };

struct ScoreRefusal {
    std::string message;
    std::string caption;  // "Error" or "Warning", as the dialog's message box
    friend bool operator==(const ScoreRefusal&, const ScoreRefusal&) = default;
};

// The placing box's warning, or nothing when it is empty or holds A to X or Z.
std::optional<std::string> placingBoxError(std::string_view box);

// A reasons or questions score is a whole number 0 to 50.
bool isScoreInRange(int64_t value);

// A reasons or questions box as a score: nothing when it is not a whole number 0 to 50 (empty
// reads 0, as the dialogs' digit boxes do).
std::optional<int32_t> scoreBoxValue(std::string_view box);

// The refusal a class earns when it does not exist or takes no such score (-1: none chosen).
std::optional<ScoreRefusal> checkClass(const ContestDocument& doc, ScoreValue kind,
                                       int32_t classIndex, EntryFlow flow);

// The refusal the typed value earns in the flow, or nothing when it may be stored.
std::optional<ScoreRefusal> checkTypedValue(ScoreValue kind, std::string_view typed,
                                            EntryFlow flow);

// Stores the letter and the placing score it earns against the class's official placing and cuts
// (Z and anything else outside A-X score 0).
void storePlacing(ContestDocument& doc, int32_t number, int32_t classIndex, char letter);

// Stores a checked value: a placing letter (as its byte) or a reasons or questions score.
void storeValue(ContestDocument& doc, ScoreValue kind, int32_t number, int32_t classIndex,
                int32_t value);

// What the dialogs' "Last Score Entered" frame shows for a contestant in a class.
struct ShownScore {
    int32_t number = 0;
    int32_t classIndex = 0;
    std::string input;       // the stored letter, "" when none
    std::string official;    // the class's official placing letter, "" when none
    std::string cuts;        // "(1,2,3)"
    char inputLetter = ' ';  // the stored bytes, for a box that shows them as they are
    char officialLetter = ' ';
    int32_t placingScore = 0;
    int32_t reasons = 0;
    int32_t questions = 0;
    bool classHasReasons = false;
    bool classHasQuestions = false;
    friend bool operator==(const ShownScore&, const ShownScore&) = default;
};
ShownScore shownScore(const ContestDocument& doc, int32_t number, int32_t classIndex);

struct EntryOutcome {
    std::optional<ScoreRefusal> refusal;  // set: nothing was stored
    bool stored = false;                  // false with no refusal: an empty box, passed over
    ShownScore shown;                     // valid when stored
};

// Checks and stores one typed value for a contestant in a class. The class must exist (and take
// the kind of score), the value must pass its box's check, the contestant must exist; the first
// that fails gives the refusal, in the order the flow's dialog checks them. An empty value stores
// nothing and refuses nothing, as a passed-over box keeps what it had.
EntryOutcome enterScore(ContestDocument& doc, ScoreValue kind, int32_t classIndex, int32_t number,
                        std::string_view typed, EntryFlow flow = EntryFlow::ByGroup);

// The boxes of a form that keys a contestant's scores in a class at once (Lookup/Edit); an empty
// box keeps what is stored.
struct TypedScores {
    std::string_view placing;
    std::string_view reasons;
    std::string_view questions;
};

// The box a refusal is about, so that the form empties the right ones.
enum class RefusedBox { None, Placing, Reasons, Questions, Class, Number };

struct ScoresOutcome {
    std::optional<ScoreRefusal> refusal;  // set: nothing was stored
    RefusedBox box = RefusedBox::None;
    ShownScore shown;  // valid when nothing was refused
};

// Lookup's Score: the reasons, questions and placing boxes are checked first, then the class,
// then the typed contestant number (digits; empty is "none entered"); the filled boxes are stored
// only when all of them pass. A reasons or questions score for a class without them is refused as
// no class chosen.
ScoresOutcome enterScores(ContestDocument& doc, int32_t classIndex, std::string_view number,
                          const TypedScores& typed);

// The typed contestant number of a digits box as Lookup reads it (empty reads 0): nothing when it
// is not all digits or larger than any contestant number can be.
std::optional<int32_t> typedContestant(std::string_view number);

// The count behind the by-group re-entry question: how many of a group's contestants already hold
// a `kind` score in the class, out of how many. A placings or questions group is `walk`, its
// contestants in keying order; a reasons group is its whole column of the reasons order, past an
// empty slot too, named contestants only.
struct GroupEntered {
    int entered = 0;
    int size = 0;
};
GroupEntered enteredInGroup(const ContestDocument& doc, ScoreValue kind, int32_t classIndex,
                            int32_t group, const std::vector<int32_t>& walk);

}  // namespace scoralis
