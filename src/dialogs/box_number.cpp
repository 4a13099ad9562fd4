/*
 * Hands a box's text to parseBoxNumber and returns the result unchanged.
 */
#include "dialogs/box_number.h"

namespace scoralis {

std::optional<int32_t> boxNumber(const DialogHost& host, int id) {
    return parseBoxNumber(host.text(id));
}

}  // namespace scoralis
