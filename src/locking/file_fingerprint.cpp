/*
 * Compares a file's present stat data with what was recorded earlier, and hashes its contents only
 * when the two differ. A fingerprint is ready for stillTheFileRead once identityOf has filled the
 * stat fields and addContents the hash, since the fallback comparison rests on that hash.
 */
#include "locking/file_fingerprint.h"

#include <sys/stat.h>

#include "file/content_hash.h"

namespace scoralis {

namespace {

long long nanoseconds(const timespec& t) {
    // The cast comes before the multiplication so that the product is computed as long long; 2 s
    // and 5 ns give 2000000005.
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

bool sameIdentity(const struct stat& info, const FileFingerprint& read) {
    return info.st_dev == read.device && info.st_ino == read.inode && info.st_size == read.size &&
           nanoseconds(info.st_mtim) == read.modifiedNs &&
           nanoseconds(info.st_ctim) == read.changedNs;
}

}  // namespace

FileFingerprint identityOf(const std::string& path) {
    FileFingerprint print;
    struct stat info {};
    // When stat fails, the defaults stay and exists remains false.
    if (::stat(path.c_str(), &info) == 0) {
        print.exists = true;
        print.device = info.st_dev;
        print.inode = info.st_ino;
        print.size = info.st_size;
        print.modifiedNs = nanoseconds(info.st_mtim);
        print.changedNs = nanoseconds(info.st_ctim);
    }
    return print;
}

void addContents(FileFingerprint& print, std::string_view bytes) {
    print.contentHash = sha256Hex(bytes);
}

FileFingerprint fingerprintOf(const std::string& path, std::string_view bytes) {
    FileFingerprint print = identityOf(path);
    addContents(print, bytes);
    return print;
}

bool stillTheFileRead(const std::string& path, const FileFingerprint& read) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return !read.exists;
    if (!read.exists)
        return false;
    // Same identity and times: not touched since. A file whose times moved is compared by
    // contents (the identity taken at the read may also postdate the bytes read).
    if (sameIdentity(info, read))
        return true;
    const auto now = sha256OfFile(path);
    // With no hash to compare, the file counts as changed.
    return now && *now == read.contentHash;
}

}  // namespace scoralis
