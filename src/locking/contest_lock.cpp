#include "locking/contest_lock.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <thread>
#include <vector>

#include "file/atomic_file.h"
#include "file/companion_path.h"

namespace scoralis {

// Why an fcntl lock of the open file description (F_OFD_SETLK), on a file of its own:
// - it belongs to the open file, not to the process, so two holders in one process (the desktop
//   window and a server it runs) exclude each other too, and it goes when the file is closed or
//   the process dies, so a killed program never leaves the contest locked;
// - on NFS the client hands fcntl locks to the server (the lock manager for NFSv3, the
//   protocol's own locks for NFSv4), so computers sharing the folder see each other's lock; a
//   share mounted "nolock" keeps locks on one computer only, and a computer that crashes while
//   holding one keeps it until the server lets it go (NFSv4: when its lease runs out, about 90 s);
// - on SMB shares (cifs) fcntl locks become the share's byte-range locks, which other clients,
//   Windows ones too, respect, unless the share is mounted "nobrl". Such locks also stop others
//   reading the bytes locked, so the lock is taken on one byte far past the holder's record,
//   which stays readable;
// - the contest file itself is replaced by every save (a new file renamed over it), so a lock on
//   it would be lost with the first save. The lock file goes when its holder lets go, removed
//   while still locked; whoever then gets the lock of a file no longer at that name tries again
//   on the new one, so two programs never hold locks on two different files of one name.
// Where no lock reaches (a share without locks, a program that ignores them), the check before
// each save that the file is still the one read keeps a change from being lost.

namespace {

constexpr off_t kLockedByte = off_t{1} << 30;
constexpr auto kRetryEvery = std::chrono::milliseconds(50);

struct flock lockRange(short type) {
    struct flock range {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = kLockedByte;
    range.l_len = 1;
    return range;
}

std::string userName() {
    std::vector<char> buffer(4096);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_name && *found->pw_name)
        return found->pw_name;
    return "user " + std::to_string(::geteuid());
}

std::string hostName() {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0 || name[0] == '\0')
        return "this computer";
    return name;
}

std::string localTimeNow() {
    const time_t now = ::time(nullptr);
    tm local{};
    ::localtime_r(&now, &local);
    char text[64];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

// Keeps to what a record of ours can hold: one printable line, bounded.
std::string cleanField(std::string text) {
    if (text.size() > 200)
        text.resize(200);
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    return text;
}

bool stillAtItsName(int fd, const std::string& path) {
    struct stat opened {}, named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

LockHolder readHolder(int fd) {
    char buffer[1024];
    const ssize_t n = ::pread(fd, buffer, sizeof buffer - 1, 0);
    LockHolder holder;
    if (n <= 0)
        return holder;
    std::string text(buffer, static_cast<size_t>(n));
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();) {
        const size_t end = text.find('\n', start);
        if (end == std::string::npos)
            break;
        lines.push_back(cleanField(text.substr(start, end - start)));
        start = end + 1;
    }
    if (lines.size() >= 4) {
        holder.user = lines[0];
        holder.host = lines[1];
        holder.since = lines[2];
        holder.pid = std::atol(lines[3].c_str());
    }
    return holder;
}

void writeHolder(int fd, const LockHolder& holder) {
    const std::string record = holder.user + "\n" + holder.host + "\n" + holder.since + "\n" +
                               std::to_string(holder.pid) + "\n";
    if (::ftruncate(fd, 0) == 0)
        (void)!::pwrite(fd, record.data(), record.size(), 0);
}

// Opens (making it when missing) the lock file: for writing where the user may, else for
// reading. A new lock file takes the contest file's group and the write rights of its mode, so
// that everyone who may save the contest may also lock it.
int openLockFile(const std::string& lockPath, const std::string& contestPath, bool& writable) {
    struct stat contest {};
    const bool haveContest = ::stat(contestPath.c_str(), &contest) == 0;
    const mode_t mode = haveContest ? (contest.st_mode & 0666) | 0600 : 0666;
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, mode);
    writable = fd >= 0;
    if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS))
        fd = ::open(lockPath.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    if (writable && haveContest && info.st_uid == ::geteuid() && info.st_size == 0) {
        // Only where the user may choose the group; otherwise the folder's stays.
        (void)!::fchown(fd, static_cast<uid_t>(-1), contest.st_gid);
        (void)::fchmod(fd, mode);
    }
    return fd;
}

}  // namespace

std::string lockFileOf(const std::string& contestPath) {
    return companionPathOf(resolveSaveTarget(contestPath), ".lock");
}

std::string describeHolder(const LockHolder& holder) {
    if (holder.user.empty())
        return "another user";
    return holder.user + " on " + holder.host + " since " + holder.since;
}

std::string contestInUseText(const std::string& path, const LockHolder& holder) {
    return "The contest file " + path + " is open in another program: " + describeHolder(holder) +
           ".";
}

ContestLock::~ContestLock() {
    release();
}

ContestLock::ContestLock(ContestLock&& other) noexcept
    : fd_(other.fd_), exclusive_(other.exclusive_), lockPath_(std::move(other.lockPath_)), holder_(std::move(other.holder_)) {
    other.fd_ = -1;
}

ContestLock& ContestLock::operator=(ContestLock&& other) noexcept {
    if (this != &other) {
        release();
        fd_ = other.fd_;
        exclusive_ = other.exclusive_;
        lockPath_ = std::move(other.lockPath_);
        holder_ = std::move(other.holder_);
        other.fd_ = -1;
    }
    return *this;
}

void ContestLock::release() {
    if (fd_ < 0)
        return;
    // Removed while still locked (see above); one the user may not remove is emptied instead.
    // A shared lock may have company, so its file stays.
    if (exclusive_ && ::unlink(lockPath_.c_str()) != 0)
        (void)!::ftruncate(fd_, 0);
    ::close(fd_);
    fd_ = -1;
}

LockOutcome ContestLock::acquire(const std::string& contestPath, std::chrono::milliseconds timeout,
                                 const std::function<void(const LockHolder&)>& waiting) {
    release();
    holder_ = {};
    lockPath_ = lockFileOf(contestPath);
    const std::string contest = resolveSaveTarget(contestPath);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    bool told = false;
    bool writable = false;
    int fd = -1;
    for (;;) {
        if (fd < 0) {
            fd = openLockFile(lockPath_, contest, writable);
            if (fd < 0)
                return LockOutcome::Unavailable;
        }
        // A user who may not write the lock file takes a shared lock: it still keeps out a
        // writer that holds the lock, and the check before saving does the rest.
        struct flock range = lockRange(writable ? F_WRLCK : F_RDLCK);
        if (::fcntl(fd, F_OFD_SETLK, &range) == 0) {
            if (stillAtItsName(fd, lockPath_))
                break;
            // Its holder removed it on letting go: lock the one at that name now.
            ::close(fd);
            fd = -1;
            continue;
        }
        if (errno != EAGAIN && errno != EACCES && errno != EINTR) {
            // No locks on this file system (ENOLCK, EINVAL): as if there were no lock file.
            ::close(fd);
            return LockOutcome::Unavailable;
        }
        holder_ = readHolder(fd);
        if (std::chrono::steady_clock::now() >= deadline) {
            ::close(fd);
            return LockOutcome::Busy;
        }
        if (!told && waiting) {
            told = true;
            waiting(holder_);
        }
        std::this_thread::sleep_for(kRetryEvery);
    }
    fd_ = fd;
    exclusive_ = writable;
    holder_ = {userName(), hostName(), localTimeNow(), static_cast<long>(::getpid())};
    if (writable)
        writeHolder(fd_, holder_);
    return LockOutcome::Held;
}

}  // namespace scoralis
