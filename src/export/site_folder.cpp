/*
 * Writes a site's files into a scratch folder beside the target and brings them into place by
 * renaming. The calls go open, then write for the files, then commit. temp_ names the scratch
 * folder while it is still this object's to delete; commit clears it once the folder has the
 * target's name, and the destructor removes what it still names. Causes travel in errno, so
 * failure() has to be called before another system call changes it.
 */
#include "export/site_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "file/atomic_file.h"

namespace scoralis {

namespace {

// Whether the folder has anything in it; errno set when it cannot be read.
std::optional<bool> folderEmpty(const std::string& path) {
    DIR* dir = ::opendir(path.c_str());
    if (!dir)
        return std::nullopt;
    bool empty = true;
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
            empty = false;
            break;
        }
    }
    ::closedir(dir);
    return empty;
}

bool holdsMarker(const std::string& file, std::string_view marker) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // One read of at most 2048 bytes: the marker has to stand near the top of the file to be
    // found.
    char head[2048];
    const ssize_t n = ::read(fd, head, sizeof head);
    ::close(fd);
    return n > 0 &&
           std::string_view(head, static_cast<size_t>(n)).find(marker) != std::string_view::npos;
}

// A fresh folder named after `stem` in `parent`; empty on failure.
std::string makeTemporaryFolder(const std::string& stem) {
    std::string pattern = stem + "XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data()))
        return {};
    return name.data();
}

}  // namespace

SiteFolder::~SiteFolder() {
    // This runs before scratch_ is destroyed, so the lock is still held while the folder goes and
    // another export does not take it for abandoned.
    if (!temp_.empty())
        removeFolderTree(temp_);
}

std::string SiteFolder::failure() const {
    return "The results site could not be written to \"" + target_ + "\": " + std::strerror(errno) +
           ".";
}

std::optional<std::string> SiteFolder::open(const std::string& target, bool replace,
                                            std::string_view marker) {
    target_ = withoutTrailingSlashes(target);
    if (target_.empty())
        return "No folder was given for the results site.";
    parent_ = folderOf(target_);
    base_ = baseNameOf(target_);
    // commit has to rename the target, and the system does not rename "." or "..".
    if (base_ == "." || base_ == "..")
        return "Name the results site's folder itself, not \"" + target_ + "\".";

    struct stat st {};
    // lstat does not follow a symbolic link, so a link to a folder is refused like a plain file.
    if (::lstat(target_.c_str(), &st) == 0) {
        if (!S_ISDIR(st.st_mode))
            return "\"" + target_ + "\" is not a folder; nothing was written.";
        const std::optional<bool> empty = folderEmpty(target_);
        if (!empty)
            return failure();
        // An empty folder passes without `replace`, but still counts as existing, so commit moves
        // it aside too.
        if (!*empty) {
            if (!replace)
                return "The folder " + target_ +
                       " is not empty; --force replaces an earlier export in it.";
            // Replacing removes the folder's files, so only a site written here before goes.
            if (!holdsMarker(target_ + "/index.html", marker))
                return "The folder " + target_ +
                       " holds files that are not from an export; it is not replaced.";
        }
        targetExists_ = true;
    } else if (errno != ENOENT) {
        return failure();
    }

    if (saveStepRefused(SaveStep::CreateTemporary))
        return failure();
    if (!scratch_.make(parent_, "." + base_ + ".writing-"))
        return failure();
    temp_ = scratch_.path();
    // mkdtemp keeps the folder to its owner; a site is meant to be read by others too.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    (void)::chmod(temp_.c_str(), 0777 & ~mask);
    return std::nullopt;
}

bool SiteFolder::write(const std::string& name, std::string_view bytes) {
    const std::string path = temp_ + "/" + name;
    // O_EXCL makes a second write under the same name fail instead of overwriting the first file.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    // Under the seam a refused write still leaves half the bytes, as a filling disk does.
    const bool refused = saveStepRefused(SaveStep::Write);
    std::string_view left = refused ? bytes.substr(0, bytes.size() / 2) : bytes;
    int error = 0;
    while (!left.empty()) {
        const ssize_t n = ::write(fd, left.data(), left.size());
        if (n < 0 && errno == EINTR)
            continue;
        // A write that takes nothing would repeat forever, so it counts as a full disk.
        if (n <= 0) {
            error = n < 0 ? errno : ENOSPC;
            break;
        }
        // One call may take just part of the bytes; the loop goes on with the rest.
        left.remove_prefix(static_cast<size_t>(n));
    }
    // Closing can report a write error that came late; an error found earlier is kept.
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (refused)
        error = ENOSPC;
    // The close may have changed errno, so the saved cause is put back for the caller's failure().
    errno = error;
    return error == 0;
}

std::optional<std::string> SiteFolder::commit() {
    std::string old;
    if (targetExists_) {
        // The earlier folder steps aside first, so the new one can take its name in one rename.
        old = makeTemporaryFolder(parent_ + "/." + base_ + ".replaced-");
        // The fresh folder reserves an unused name, and a rename may replace it because it is
        // empty.
        if (old.empty() || ::rename(target_.c_str(), old.c_str()) != 0) {
            // The message is built first, since the clean-up below may change errno.
            const std::string message = failure();
            if (!old.empty())
                ::rmdir(old.c_str());
            return message;
        }
    }
    // Between the two renames the target's name is missing; when the second one fails, the earlier
    // folder gets its name back.
    if (saveStepRefused(SaveStep::Rename) || ::rename(temp_.c_str(), target_.c_str()) != 0) {
        const std::string message = failure();
        if (!old.empty())
            ::rename(old.c_str(), target_.c_str());
        return message;
    }
    // The folder is now the target, so the destructor must no longer remove it.
    temp_.clear();
    if (!old.empty())
        removeFolderTree(old);
    syncFolder(parent_);
    return std::nullopt;
}

}  // namespace scoralis
