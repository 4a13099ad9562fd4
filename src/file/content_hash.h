#pragma once
// A fingerprint of bytes: SHA-256, from OpenSSL's libcrypto, as 64 lower-case hex digits. Used
// to tell whether a file still holds what was read, whether a save changes anything, and whether
// a file in an export folder is one the export wrote.

#include <optional>
#include <string>
#include <string_view>

namespace scoralis {

std::string sha256Hex(std::string_view bytes);

// The fingerprint of a whole file, read in pieces; nothing when it cannot be read.
std::optional<std::string> sha256OfFile(const std::string& path);

}  // namespace scoralis
