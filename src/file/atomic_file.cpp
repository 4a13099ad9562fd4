#include "file/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

namespace scoralis {

namespace {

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

}  // namespace

void setSaveFaultHookForTesting(SaveFaultHook hook) {
    faultHook = hook;
}

bool saveStepRefused(SaveStep step) {
    return faulted(step);
}

bool writeFileAtomically(const std::string& path, std::string_view bytes) {
    if (path.empty())
        return false;
    const size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    std::string temp = path + ".saving-XXXXXX";
    std::vector<char> name(temp.begin(), temp.end());
    name.push_back('\0');
    const int fd = faulted(SaveStep::CreateTemporary) ? -1 : ::mkstemp(name.data());
    if (fd < 0)
        return false;
    temp.assign(name.data());

    // Keep the permissions of the file being replaced; a new file gets the usual ones.
    struct stat old {};
    mode_t mode;
    if (::stat(path.c_str(), &old) == 0) {
        if (!S_ISREG(old.st_mode)) {
            ::close(fd);
            ::unlink(temp.c_str());
            return false;
        }
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }

    // A mode that cannot be set is no reason to lose the contents.
    (void)::fchmod(fd, mode);
    bool ok = faulted(SaveStep::Write) ? (writeAll(fd, bytes.substr(0, bytes.size() / 2)), false)
                                       : writeAll(fd, bytes);
    ok = ok && !faulted(SaveStep::Flush) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && !faulted(SaveStep::Rename) && ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace scoralis
