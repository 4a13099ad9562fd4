#pragma once
// Generate Reasons Order: deals every named contestant to a reasons group, draws its speaking
// slot, packs the groups and saves the contest.

#include <cstdint>

namespace scoralis {

struct Session;

extern const char* const kTooFewReasonsTakersMessage;
extern const char* const kNoReasonsClassesMessage;
extern const char* const kReasonsGroupFullMessage;
extern const char* const kReasonsGenerationCaption;  // "Error"

struct ReasonsGenerationResult {
    bool generated = false;  // a new order was made (false: refused, nothing changed)
    bool saved = false;      // and the contest was saved afterwards
};

// A seed that differs from one generation to the next (the shell's source of speaking orders).
uint64_t freshReasonsSeed();

// Runs the generation with speaking slots drawn from a generator seeded with `seed`, then Save
// Contest (asking for a name when the contest has none). A refusal shows its message through
// session.messages and leaves the document as it was.
ReasonsGenerationResult generateReasonsOrder(Session& session, uint64_t seed);

}  // namespace scoralis
