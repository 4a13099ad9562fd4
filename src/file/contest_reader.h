#pragma once
// Reading the bytes of a contest file into the document; Open Contest (platform/session_file)
// and every command that reads a contest go through parseContest.

#include <optional>
#include <string>
#include <string_view>

#include "file/file_bytes.h"
#include "model/contest_document.h"

namespace scoralis {

extern const char* const kCorruptFileMessage;  // "Illegal or corrupt data file."
extern const char* const kCorruptFileCaption;  // "Error!"
extern const char* const kWrongScoreCountMessage;
extern const char* const kWrongScoreCountCaption;  // "Information"
extern const char* const kNotEnoughMemoryMessage;  // a read that ran out of memory, "Error"

struct ReadFailure {
    std::string text;
    std::string caption;
};

// Fills doc from the bytes of a contest file. On failure doc is left reset to its defaults.
// `today` dates a reset contest (and a file without a date); empty means the real today.
std::optional<ReadFailure> parseContest(std::string_view bytes, ContestDocument& doc,
                                        const std::string& today = {});

// The date for a read whose reset contest nobody sees (a written file carries its own date).
inline constexpr const char* kAnyResetDate = "January 01, 2000";

// Reads the whole file; nothing when it cannot be opened or read as a regular file.
std::optional<FileBytes> readWholeFile(const std::string& path);

}  // namespace scoralis
