#include "export/staged_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <optional>
#include <set>

#include "file/atomic_file.h"
#include "file/content_hash.h"

namespace scoralis {

namespace {

constexpr std::string_view kManifestHeading = "scoralis export 1\n";

// Swaps two paths in one step where the file system can; false with errno otherwise.
bool exchangePaths(const std::string& a, const std::string& b) {
#ifdef RENAME_EXCHANGE
    return ::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0;
#else
    // Without the exchange call this reports failure, which sends commit to its two renames.
    errno = EINVAL;
    return false;
#endif
}

// The entries of a folder but "." and ".."; nothing (errno set) when it cannot be read.
std::optional<std::vector<std::string>> entriesOf(const std::string& path) {
    DIR* dir = ::opendir(path.c_str());
    if (!dir)
        return std::nullopt;
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir))
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.emplace_back(entry->d_name);
    ::closedir(dir);
    return names;
}

// The manifest of an export folder: name -> the fingerprints its bytes may have (two while a
// replacement is under way). Nothing when there is none, or it is not ours.
std::optional<std::multimap<std::string, std::string>> readManifest(const std::string& folder) {
    const std::string path = folder + "/" + kExportManifestName;
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > (1 << 26))
        return std::nullopt;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::string text(static_cast<size_t>(info.st_size), '\0');
    const ssize_t n = ::read(fd, text.data(), text.size());
    ::close(fd);
    if (n != info.st_size || !std::string_view(text).starts_with(kManifestHeading))
        return std::nullopt;
    std::multimap<std::string, std::string> owned;
    for (size_t at = kManifestHeading.size(); at < text.size();) {
        const size_t end = text.find('\n', at);
        if (end == std::string::npos)
            return std::nullopt;
        const std::string line = text.substr(at, end - at);
        // "HASH NAME": 64 hex digits, a blank, a name without a slash.
        if (line.size() < 66 || line[64] != ' ' || line.find('/') != std::string::npos)
            return std::nullopt;
        owned.emplace(line.substr(65), line.substr(0, 64));
        at = end + 1;
    }
    return owned;
}

std::string manifestText(const std::multimap<std::string, std::string>& owned) {
    std::string text(kManifestHeading);
    for (const auto& [name, hash] : owned)
        text += hash + " " + name + "\n";
    return text;
}

// Which entries of the folder the manifest owns: regular files whose bytes are still the ones
// it names. Nothing when the folder has no manifest of ours (or cannot be read).
struct Ownership {
    std::vector<std::string> ours;
    std::vector<std::string> others;
};
std::optional<Ownership> ownershipOf(const std::string& folder) {
    const auto manifest = readManifest(folder);
    const auto names = entriesOf(folder);
    if (!manifest || !names)
        return std::nullopt;
    Ownership result;
    for (const std::string& name : *names) {
        if (name == kExportManifestName)
            continue;
        bool owned = false;
        struct stat info {};
        const std::string path = folder + "/" + name;
        const auto [from, to] = manifest->equal_range(name);
        if (from != to && ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
            const auto hash = sha256OfFile(path);
            for (auto it = from; hash && it != to && !owned; ++it)
                owned = it->second == *hash;
        }
        (owned ? result.ours : result.others).push_back(name);
    }
    return result;
}

}  // namespace

StagedFolder::StagedFolder(std::string target, bool force, StagedKind kind)
    : target_(withoutTrailingSlashes(std::move(target))), force_(force), kind_(kind) {}

StagedFolder::~StagedFolder() {
    // The lock in scratch_ is let go after this body, so the folder is still held while it is
    // removed.
    if (!committed_ && !staging_.empty())
        removeFolderTree(staging_);
}

bool StagedFolder::fail(const std::string& message) {
    error_ = message;
    return false;
}

std::string StagedFolder::failure(const std::string& csvWording) {
    if (kind_ == StagedKind::Site)
        return "The results site could not be written to \"" + target_ +
               "\": " + std::strerror(errno) + ".";
    return csvWording + " (" + std::strerror(errno) + ")" +
           (csvWording.rfind("Can not write in", 0) == 0 ? "." : "; nothing was changed.");
}

bool StagedFolder::open() {
    const bool site = kind_ == StagedKind::Site;
    if (target_.empty())
        return fail(site ? "No folder was given for the results site."
                         : "No folder named to write into.");
    const std::string base = baseNameOf(target_);
    if (site && (base == "." || base == ".."))
        return fail("Name the results site's folder itself, not \"" + target_ + "\".");

    struct stat st {};
    if (::lstat(target_.c_str(), &st) == 0) {
        if (!S_ISDIR(st.st_mode))
            return fail(site ? "\"" + target_ + "\" is not a folder; nothing was written."
                             : target_ + " exists and is not a folder.");
        const auto names = entriesOf(target_);
        if (!names) {
            if (site)
                return fail(failure(""));
            return fail("The folder " + target_ + " can not be read (" + std::strerror(errno) +
                        ").");
        }
        if (!names->empty()) {
            if (!force_)
                return fail("The folder " + target_ +
                            " is not empty; --force replaces an earlier export in it.");
            const auto owned = ownershipOf(target_);
            if (!owned)
                return fail("The folder " + target_ +
                            " holds files that are not from an export; it is not replaced.");
            ours_ = owned->ours;
            othersInTarget_ = !owned->others.empty();
            othersNamed_ = owned->others;
        }
        targetExists_ = true;
    } else if (errno != ENOENT) {
        return fail(site ? failure("")
                         : "The folder " + target_ + " can not be read (" + std::strerror(errno) +
                               ").");
    }

    if ((site && saveStepRefused(SaveStep::CreateTemporary)) ||
        !scratch_.make(folderOf(target_), "." + base + (site ? ".writing-" : ".exporting-")))
        return fail(failure("Can not write in the folder " + folderOf(target_)));
    staging_ = scratch_.path();
    // A private working folder, but the finished export gets the permissions of any new folder.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    (void)::chmod(staging_.c_str(), 0777 & ~mask);
    return true;
}

bool StagedFolder::write(const std::string& name, std::string_view bytes) {
    // Another file of the folder already bears this name: it is not ours to replace.
    if (std::find(othersNamed_.begin(), othersNamed_.end(), name) != othersNamed_.end())
        return fail("The folder " + target_ +
                    " holds files that are not from an export; it is not replaced.");
    const std::string path = staging_ + "/" + name;
    if (kind_ == StagedKind::Csv) {
        // A few files: each is saved as a contest is, flushed on its own.
        if (!writeFileAtomically(path, bytes))
            return fail(failure("Could not write " + target_ + "/" + name));
        written_.push_back(name);
        hashes_.push_back(sha256Hex(bytes));
        return true;
    }
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    int error = fd < 0 ? errno : 0;
    if (fd >= 0) {
        // Under the seam a refused write still leaves half the bytes, as a filling disk does.
        const bool refused = saveStepRefused(SaveStep::Write);
        std::string_view left = refused ? bytes.substr(0, bytes.size() / 2) : bytes;
        while (!left.empty()) {
            const ssize_t n = ::write(fd, left.data(), left.size());
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                error = n < 0 ? errno : ENOSPC;
                break;
            }
            left.remove_prefix(static_cast<size_t>(n));
        }
        if (::close(fd) != 0 && error == 0)
            error = errno;
        if (refused)
            error = ENOSPC;
    }
    errno = error;
    if (error != 0)
        return fail(failure("Could not write " + target_ + "/" + name));
    written_.push_back(name);
    hashes_.push_back(sha256Hex(bytes));
    return true;
}

bool StagedFolder::replaceWhole() {
    if (!targetExists_) {
        if (saveStepRefused(SaveStep::Rename) || ::rename(staging_.c_str(), target_.c_str()) != 0)
            return fail(failure("Could not put the folder " + target_ + " in place"));
        return true;
    }
    if (saveStepRefused(SaveStep::Rename))
        return fail(failure("Could not replace the folder " + target_));
    if (exchangePaths(staging_, target_)) {
        // The working folder's name now holds the earlier export, still under its lock; a kill
        // before it is gone leaves it for the next export to clear.
        removeFolderTree(staging_);
        return true;
    }
    // No exchange on this file system: the earlier folder steps into a second working folder
    // (under a lock as well, so a kill leaves it for the next export to clear), then the new one
    // takes its name.
    ScratchFolder aside;
    const std::string prefix = baseNameOf(staging_).substr(0, baseNameOf(staging_).size() - 6);
    if (!aside.make(folderOf(target_), prefix))
        return fail(failure("Could not replace the folder " + target_));
    const std::string earlier = aside.path() + "/earlier";
    if (::rename(target_.c_str(), earlier.c_str()) != 0) {
        const int cause = errno;
        removeFolderTree(aside.path());
        errno = cause;
        return fail(failure("Could not replace the folder " + target_));
    }
    if (::rename(staging_.c_str(), target_.c_str()) != 0) {
        const int cause = errno;
        ::rename(earlier.c_str(), target_.c_str());
        removeFolderTree(aside.path());
        errno = cause;
        return fail(failure("Could not replace the folder " + target_));
    }
    removeFolderTree(aside.path());
    return true;
}

bool StagedFolder::replaceFileByFile() {
    // While the files are swapped, the manifest owns both the earlier and the new bytes of each
    // name, so a run killed halfway leaves a folder the next export may still replace.
    auto owned = readManifest(target_).value_or(std::multimap<std::string, std::string>{});
    for (size_t i = 0; i < written_.size(); ++i)
        owned.emplace(written_[i], hashes_[i]);
    if (saveStepRefused(SaveStep::Rename) ||
        !writeFileAtomically(target_ + "/" + kExportManifestName, manifestText(owned)))
        return fail(failure("Could not replace the files in " + target_));
    for (const std::string& name : written_)
        if (::rename((staging_ + "/" + name).c_str(), (target_ + "/" + name).c_str()) != 0)
            return fail(failure("Could not replace the files in " + target_));
    // The earlier export's files this one did not write again go; every other file stays.
    const std::set<std::string> now(written_.begin(), written_.end());
    for (const std::string& name : ours_)
        if (!now.count(name))
            ::unlink((target_ + "/" + name).c_str());
    std::multimap<std::string, std::string> final;
    for (size_t i = 0; i < written_.size(); ++i)
        final.emplace(written_[i], hashes_[i]);
    writeFileAtomically(target_ + "/" + kExportManifestName, manifestText(final));
    removeFolderTree(staging_);
    return true;
}

bool StagedFolder::commit() {
    // One flush for every file written, before any of them takes a place.
    const int dir = ::open(staging_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::syncfs(dir);
        ::close(dir);
    }
    bool ok;
    if (othersInTarget_) {
        ok = replaceFileByFile();
    } else {
        std::multimap<std::string, std::string> owned;
        for (size_t i = 0; i < written_.size(); ++i)
            owned.emplace(written_[i], hashes_[i]);
        ok = writeFileAtomically(staging_ + "/" + kExportManifestName, manifestText(owned));
        if (!ok)
            fail(failure("Could not write " + target_ + "/" + kExportManifestName));
        ok = ok && replaceWhole();
    }
    if (!ok)
        return false;
    committed_ = true;
    syncFolder(folderOf(target_));
    return true;
}

bool exportFolderReplaceable(const std::string& target) {
    const std::string folder = withoutTrailingSlashes(target);
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(st.st_mode))
        return false;
    const auto names = entriesOf(folder);
    return names && (names->empty() || ownershipOf(folder).has_value());
}

}  // namespace scoralis
