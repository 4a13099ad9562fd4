/*
 * Builds only the refusal text; the test is numberWithinSpan, which with start number 101 accepts
 * 4000101 and refuses 4000102.
 */
#include "file/contest_limits.h"

namespace scoralis {

std::string numberTooFarMessage(int64_t number, int32_t startNum) {
    return "Contestant number " + std::to_string(number) + " would lie more than " +
           std::to_string(kWidestNumberSpan) + " above the start number " +
           std::to_string(startNum) +
           ", farther than a contest file can hold.  Change the start number in Setup Contest.";
}

}  // namespace scoralis
