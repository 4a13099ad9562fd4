#pragma once
// "Is the file on disk still the one I read?": the file's identity (device, inode, size, change
// times) and a fingerprint of its contents, taken when it was read or written, checked before
// the next save replaces it. This catches what the lock cannot: a program that ignores the lock,
// another computer on a share whose locks do not reach this one, a restore run by hand.

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

namespace scoralis {

struct FileFingerprint {
    bool exists = false;  // false: there was no file (a new contest not yet saved)
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modifiedNs = 0;
    long long changedNs = 0;
    std::string contentHash;  // sha256Hex of the bytes
};

// The identity of the file now at `path` (no contents yet). Take it before reading the file: a
// change made while it is read then shows as a changed identity, and the contents decide.
FileFingerprint identityOf(const std::string& path);
// Completes a fingerprint with the bytes read (or written).
void addContents(FileFingerprint& print, std::string_view bytes);

// identityOf and addContents in one, for a file just written by the caller.
FileFingerprint fingerprintOf(const std::string& path, std::string_view bytes);

// Whether the file at `path` still holds what `read` describes: the same identity, or else the
// same bytes (a copy of the same contents put in its place loses nothing). A file that was not
// there then must still be missing.
bool stillTheFileRead(const std::string& path, const FileFingerprint& read);

}  // namespace scoralis
