#include "file/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace scoralis {

namespace {

constexpr const char* kTemporaryPrefix = ".scl-";

SaveFaultHook faultHook = nullptr;

bool faulted(SaveStep step) {
    if (faultHook == nullptr || !faultHook(step))
        return false;
    errno = step == SaveStep::CreateTemporary ? EACCES : ENOSPC;
    return true;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// A file-size limit would otherwise kill the program in the middle of a save, without a word;
// ignored, the write fails with EFBIG and the save reports it.
void ignoreFileSizeSignal() {
    static const bool done = [] {
        ::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)done;
}

bool isOurTemporaryName(const char* name) {
    return isTemporaryName(name, kTemporaryPrefix);
}

// Every save holds its temporary under a lock of the open file (an fcntl lock of the open file
// description: it goes with the descriptor, so with a killed process too). A temporary nobody
// holds was left by a killed save; one that is held belongs to a save still at work, of this
// contest or of another in the same folder, and is never touched.
bool lockTemporary(int fd, bool wait) {
    struct flock range {};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    while (::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &range) != 0)
        if (errno != EINTR)
            return false;
    return true;
}

// Whether the name in the folder still is the file open as fd.
bool stillNamed(int dirFd, const char* name, int fd) {
    struct stat named {}, opened {};
    return ::fstatat(dirFd, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(fd, &opened) == 0 &&
           named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

// What killed saves left in the folder: our own regular files of our pattern that no save holds.
void removeStaleTemporaries(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return;
    const int dirFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (!isOurTemporaryName(entry->d_name))
            continue;
        struct stat info {};
        if (::fstatat(dirFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode) || info.st_uid != ::geteuid())
            continue;
        const int fd = ::openat(dirFd, entry->d_name, O_RDWR | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        // Removed while held, so that no save can take it up meanwhile (see makeTemporary).
        if (lockTemporary(fd, false) && stillNamed(dirFd, entry->d_name, fd))
            ::unlinkat(dirFd, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

// A fresh temporary "folder/.scl-XXXXXX", open and locked; -1 (errno set) when none can be made.
// Between its making and its locking another save's clean-up may remove it: then it is made
// anew.
int makeTemporary(const std::string& folder, std::string& path) {
    const std::string pattern = folder + "/" + kTemporaryPrefix + "XXXXXX";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        const int fd = ::mkstemp(name.data());
        if (fd < 0)
            return -1;
        path.assign(name.data());
        if (lockTemporary(fd, true) && stillNamed(AT_FDCWD, path.c_str(), fd))
            return fd;
        ::close(fd);
    }
    errno = EAGAIN;
    return -1;
}

}  // namespace

void setSaveFaultHookForTesting(SaveFaultHook hook) {
    faultHook = hook;
}

bool saveStepRefused(SaveStep step) {
    return faulted(step);
}

std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string baseNameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string withoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

void syncFolder(const std::string& path) {
    const int dir = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

bool isTemporaryName(std::string_view name, std::string_view prefix) {
    constexpr size_t kRandomChars = 6;  // what mkstemp and mkdtemp put in place of XXXXXX
    if (name.size() != prefix.size() + kRandomChars || !name.starts_with(prefix))
        return false;
    for (char c : name.substr(prefix.size()))
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

std::string resolveSaveTarget(const std::string& path) {
    std::string current = path;
    // As many links as the system itself follows.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return current;
        std::vector<char> buffer(static_cast<size_t>(info.st_size > 0 ? info.st_size : 255) + 1);
        const ssize_t n = ::readlink(current.c_str(), buffer.data(), buffer.size());
        if (n <= 0 || static_cast<size_t>(n) >= buffer.size())
            return path;
        std::string link(buffer.data(), static_cast<size_t>(n));
        if (link[0] != '/') {
            const size_t slash = current.find_last_of('/');
            link = slash == std::string::npos ? link : current.substr(0, slash + 1) + link;
        }
        current = std::move(link);
    }
    return path;
}

ReplaceResult replaceFileSafely(
    const std::string& path, std::string_view bytes,
    const std::function<void(const std::string& target)>& beforeReplace) {
    ReplaceResult result;
    if (path.empty())
        return result;
    ignoreFileSizeSignal();
    result.target = resolveSaveTarget(path);
    result.folder = folderOf(result.target);
    const std::string& target = result.target;

    // Keep the permissions of the file being replaced; a new file gets the usual ones. A file the
    // user may not write stays as it is, even where the folder would let it be replaced.
    struct stat old {};
    mode_t mode;
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    if (replacing) {
        if (!S_ISREG(old.st_mode) || ::access(target.c_str(), W_OK) != 0)
            return result;
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }

    removeStaleTemporaries(result.folder);
    std::string temp;
    const int fd = faulted(SaveStep::CreateTemporary) ? -1 : makeTemporary(result.folder, temp);
    if (fd < 0) {
        // The file could be written in place, but not crash-safely: say which folder refuses.
        if (replacing && ::access(result.folder.c_str(), W_OK) != 0 &&
            (errno == EACCES || errno == EPERM))
            result.outcome = ReplaceOutcome::FolderNotWritable;
        return result;
    }

    // In a folder shared by a group, the new file keeps the old one's group (where the user
    // belongs to it; a set-group-id folder gives its own group to a new file anyway), so that
    // every member can still open it. The mode is set after, as a change of group may clear
    // the set-group-id bit. Neither failing is a reason to lose the contents.
    if (replacing)
        (void)!::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    (void)::fchmod(fd, mode);
    bool ok = faulted(SaveStep::Write) ? (writeAll(fd, bytes.substr(0, bytes.size() / 2)), false)
                                       : writeAll(fd, bytes);
    ok = ok && !faulted(SaveStep::Flush) && ::fsync(fd) == 0;
    if (ok && beforeReplace)
        beforeReplace(target);
    ok = ok && !faulted(SaveStep::Rename) && ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok)
        ::unlink(temp.c_str());
    // Closed (and its lock let go) only once it has its final name or is gone; the flush above
    // already told whether the bytes are on disk.
    ::close(fd);
    if (!ok)
        return result;
    // Make the rename itself durable.
    syncFolder(result.folder);
    result.outcome = ReplaceOutcome::Replaced;
    return result;
}

bool writeFileAtomically(const std::string& path, std::string_view bytes) {
    return replaceFileSafely(path, bytes).outcome == ReplaceOutcome::Replaced;
}

}  // namespace scoralis
