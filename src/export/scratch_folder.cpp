#include "export/scratch_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <string_view>
#include <vector>

#include "export/staged_folder.h"

namespace scoralis {

namespace {

constexpr size_t kRandomChars = 6;  // what mkdtemp puts in place of XXXXXX
constexpr time_t kSettleSeconds = 60;

bool matchesPattern(std::string_view name, std::string_view prefix) {
    if (name.size() != prefix.size() + kRandomChars || !name.starts_with(prefix))
        return false;
    for (char c : name.substr(prefix.size()))
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

// An open descriptor of the folder with its lock taken, or -1 (nothing to lock, or held).
int lockFolder(int parentFd, const char* name, bool wait) {
    const int fd = ::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | (wait ? 0 : LOCK_NB)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

void removeAbandonedScratchFolders(const std::string& parent, const std::string& prefix) {
    DIR* dir = ::opendir(parent.c_str());
    if (dir == nullptr)
        return;
    const int parentFd = ::dirfd(dir);
    const time_t now = ::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        if (!matchesPattern(entry->d_name, prefix))
            continue;
        struct stat info {};
        if (::fstatat(parentFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() ||
            info.st_mtime > now - kSettleSeconds)
            continue;
        const int fd = lockFolder(parentFd, entry->d_name, false);
        if (fd < 0)
            continue;  // an export is at work in it
        // Held while it goes, so that no other export takes it for its own meanwhile.
        removeFolderTree(parent + "/" + entry->d_name);
        ::close(fd);
    }
    ::closedir(dir);
}

ScratchFolder::~ScratchFolder() {
    if (lock_ >= 0)
        ::close(lock_);
}

bool ScratchFolder::make(const std::string& parent, const std::string& prefix) {
    removeAbandonedScratchFolders(parent, prefix);
    std::string pattern = parent + "/" + prefix + "XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr)
        return false;
    path_.assign(name.data());
    lock_ = lockFolder(AT_FDCWD, path_.c_str(), true);
    return true;
}

}  // namespace scoralis
