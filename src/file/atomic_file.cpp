#include "file/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace scoralis {

namespace {

constexpr const char* kTemporaryPrefix = ".scl-";

// When this process started: a temporary of our pattern older than that belongs to no save
// still running here. Taken at load, before any save can run.
const timespec kProcessStart = [] {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now;
}();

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

bool olderThanThisProcess(const struct stat& info) {
    if (info.st_mtim.tv_sec != kProcessStart.tv_sec)
        return info.st_mtim.tv_sec < kProcessStart.tv_sec;
    return info.st_mtim.tv_nsec < kProcessStart.tv_nsec;
}

// What killed saves left in the folder: our own regular files of our pattern, older than us.
void removeStaleTemporaries(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return;
    const int dirFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (!isOurTemporaryName(entry->d_name))
            continue;
        struct stat info {};
        if (::fstatat(dirFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && olderThanThisProcess(info))
            ::unlinkat(dirFd, entry->d_name, 0);
    }
    ::closedir(dir);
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
    std::string temp = result.folder + "/" + kTemporaryPrefix + "XXXXXX";
    std::vector<char> name(temp.begin(), temp.end());
    name.push_back('\0');
    const int fd = faulted(SaveStep::CreateTemporary) ? -1 : ::mkstemp(name.data());
    if (fd < 0) {
        // The file could be written in place, but not crash-safely: say which folder refuses.
        if (replacing && ::access(result.folder.c_str(), W_OK) != 0 &&
            (errno == EACCES || errno == EPERM))
            result.outcome = ReplaceOutcome::FolderNotWritable;
        return result;
    }
    temp.assign(name.data());

    // A mode that cannot be set is no reason to lose the contents.
    (void)::fchmod(fd, mode);
    bool ok = faulted(SaveStep::Write) ? (writeAll(fd, bytes.substr(0, bytes.size() / 2)), false)
                                       : writeAll(fd, bytes);
    ok = ok && !faulted(SaveStep::Flush) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok && beforeReplace)
        beforeReplace(target);
    ok = ok && !faulted(SaveStep::Rename) && ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return result;
    }
    // Make the rename itself durable.
    syncFolder(result.folder);
    result.outcome = ReplaceOutcome::Replaced;
    return result;
}

bool writeFileAtomically(const std::string& path, std::string_view bytes) {
    return replaceFileSafely(path, bytes).outcome == ReplaceOutcome::Replaced;
}

}  // namespace scoralis
