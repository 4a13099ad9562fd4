#include "reasons/reasons_generation.h"

#include <chrono>
#include <random>
#include <vector>

#include "model/contest_document.h"
#include "platform/session.h"
#include "platform/session_file.h"
#include "reasons/reasons_classes.h"
#include "reasons/reasons_dealing.h"

namespace scoralis {

const char* const kTooFewReasonsTakersMessage =
    "There must be at least as many reasons takers as there are reasons classes.\n\t\tA reasons "
    "order can not be assigned.";
const char* const kNoReasonsClassesMessage =
    "There are no reasons classes.  Reasons order cannot be generated.";
const char* const kReasonsGroupFullMessage =
    "There are more contestants for a reasons group than the reasons order has places.  A "
    "reasons order can not be assigned.";
const char* const kReasonsGenerationCaption = "Error";

namespace {

// Draws tried before falling back to the first free slot of the group.
constexpr int kSlotDraws = 101;

// Uniform over 0 .. n-1 (n > 0): values below 2^64 mod n are thrown back so that every
// remainder is equally likely.
uint64_t uniformBelow(std::mt19937_64& engine, uint64_t n) {
    const uint64_t threshold = (0 - n) % n;
    for (;;) {
        const uint64_t x = engine();
        if (x >= threshold)
            return x % n;
    }
}

bool refuse(Session& session, const char* message) {
    session.messages.show(message, kReasonsGenerationCaption, MessageButtons::Ok,
                          MessageAnswer::Ok);
    return false;
}

}  // namespace

uint64_t freshReasonsSeed() {
    uint64_t seed =
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    try {
        std::random_device device;
        seed ^= (uint64_t{device()} << 32) ^ device();
    } catch (...) {
        // No entropy source: the clock alone still differs between generations.
    }
    return seed;
}

ReasonsGenerationResult generateReasonsOrder(Session& session, uint64_t seed) {
    ContestDocument& doc = session.document;
    const auto reasonsClasses = static_cast<int32_t>(reasonsClassIndices(doc).size());
    const int32_t groups = doc.settings.numReasonsGroups;
    if (groups < reasonsClasses)
        return {refuse(session, kTooFewReasonsTakersMessage), false};
    if (reasonsClasses == 0)
        return {refuse(session, kNoReasonsClassesMessage), false};

    std::vector<int32_t> named;
    for (const auto& [number, contestant] : doc.contestants)
        if (!contestant.name.empty())
            named.push_back(number);
    const std::vector<int32_t> dealt = reasonsDealing(groups, reasonsClasses, named.size());

    // Only a file can hold more contestants than the table has rows; then some group would have
    // no free slot, so refuse before anything changes.
    const size_t rows = doc.reasonsOrder.table.size();
    std::vector<size_t> demand(static_cast<size_t>(groups), 0);
    for (const int32_t g : dealt)
        if (++demand[static_cast<size_t>(g)] > rows)
            return {refuse(session, kReasonsGroupFullMessage), false};

    ReasonsOrder& order = doc.reasonsOrder;
    order.table.assign(rows, std::vector<int32_t>(static_cast<size_t>(groups), -1));
    order.places.clear();
    for (const auto& [number, contestant] : doc.contestants)
        order.places[number] = ReasonsPlace{};

    std::mt19937_64 engine(seed);
    // Slots only fill, so each group's first free slot only moves down: the fallback stays linear.
    std::vector<size_t> firstFree(static_cast<size_t>(groups), 0);
    for (size_t i = 0; i < named.size(); ++i) {
        const auto g = static_cast<size_t>(dealt[i]);
        size_t slot = rows;
        for (int draw = 0; draw < kSlotDraws && slot == rows; ++draw) {
            const auto r = static_cast<size_t>(uniformBelow(engine, rows));
            if (order.table[r][g] == -1)
                slot = r;
        }
        if (slot == rows) {
            while (order.table[firstFree[g]][g] != -1)
                ++firstFree[g];
            slot = firstFree[g];
        }
        order.table[slot][g] = named[i];
        order.places[named[i]] = ReasonsPlace{dealt[i], static_cast<int32_t>(slot)};
    }
    compactReasonsOrder(doc);
    return {true, saveContestAsNeeded(session)};
}

}  // namespace scoralis
