#include "export/scratch_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

#include "file/atomic_file.h"

namespace scoralis {

namespace {

constexpr time_t kSettleSeconds = 60;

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

// Removes the folders "parent/prefix" + six letters or digits of this user that no running export
// holds and that have not changed for a minute (one just made may not be locked yet).
void removeAbandonedScratchFolders(const std::string& parent, const std::string& prefix) {
    DIR* dir = ::opendir(parent.c_str());
    if (dir == nullptr)
        return;
    const int parentFd = ::dirfd(dir);
    const time_t now = ::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        if (!isTemporaryName(entry->d_name, prefix))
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

}  // namespace

bool removeFolderTree(const std::string& path) {
    std::error_code error;
    std::filesystem::remove_all(path, error);
    return !error;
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
