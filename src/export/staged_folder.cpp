/*
 * Builds an export in a locked staging folder and then gives it the target's name. The calls go
 * open, write for the files, commit; they return false on failure and leave the reason in error_.
 * commit takes one of three ways: a plain rename when there is no target, an exchange of the two
 * names where the system offers it, or two renames with the old folder parked in between. Until
 * committed_ is set, the destructor removes the staging folder.
 */
#include "export/staged_folder.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "file/atomic_file.h"

namespace scoralis {

namespace fs = std::filesystem;

namespace {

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

}  // namespace

StagedFolder::StagedFolder(std::string target, bool force,
                           bool (*replaceable)(std::string_view name))
    : target_(withoutTrailingSlashes(std::move(target))),
      force_(force),
      replaceable_(replaceable) {}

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

bool StagedFolder::open() {
    if (target_.empty())
        return fail("No folder named to write into.");
    std::error_code error;
    // The status is that of the name itself: a symbolic link is not followed and so is refused as
    // not a folder.
    const fs::file_status status = fs::symlink_status(target_, error);
    if (fs::exists(status)) {
        if (!fs::is_directory(status))
            return fail(target_ + " exists and is not a folder.");
        bool empty = true, foreign = false;
        // One subfolder, or one file name that replaceable_ turns down, is enough to make the
        // folder foreign, and force does not override that.
        for (fs::directory_iterator it(target_, error), end; !error && it != end;
             it.increment(error)) {
            empty = false;
            if (!it->is_regular_file() || !replaceable_(it->path().filename().string()))
                foreign = true;
        }
        if (error)
            return fail("The folder " + target_ + " can not be read (" + error.message() + ").");
        if (!empty && !force_)
            return fail("The folder " + target_ +
                        " is not empty; --force replaces an earlier export in it.");
        if (!empty && foreign)
            return fail("The folder " + target_ +
                        " holds files that are not from an export; it is not replaced.");
    }

    if (!scratch_.make(folderOf(target_), "." + baseNameOf(target_) + ".exporting-"))
        return fail("Can not write in the folder " + folderOf(target_) + " (" +
                    std::strerror(errno) + ").");
    // From here on the destructor has a folder to remove.
    staging_ = scratch_.path();
    // A private scratch folder, but the finished export gets the permissions of any new folder.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(staging_.c_str(), 0777 & ~mask);
    return true;
}

bool StagedFolder::write(const std::string& name, std::string_view bytes) {
    if (writeFileAtomically(staging_ + "/" + name, bytes))
        return true;
    // Kept at once, because building the message may change errno.
    const int cause = errno;
    return fail("Could not write " + target_ + "/" + name + " (" + std::strerror(cause) +
                "); nothing was changed.");
}

bool StagedFolder::commit() {
    std::error_code error;
    // Looked up again, since the target may have appeared or gone while the files were being
    // written.
    const bool replacing = fs::exists(fs::symlink_status(target_, error));
    if (!replacing) {
        if (::rename(staging_.c_str(), target_.c_str()) != 0)
            return fail("Could not put the folder " + target_ + " in place (" +
                        std::strerror(errno) + "); nothing was changed.");
    } else if (exchangePaths(staging_, target_)) {
        // The staging name now holds the earlier export.
        removeFolderTree(staging_);
    } else {
        // No exchange on this file system: move the old folder aside, then the new one in.
        const std::string old = staging_ + ".old";
        // The old folder has to leave first: a rename can not replace a folder that holds files.
        if (::rename(target_.c_str(), old.c_str()) != 0)
            return fail("Could not replace the folder " + target_ + " (" + std::strerror(errno) +
                        "); nothing was changed.");
        if (::rename(staging_.c_str(), target_.c_str()) != 0) {
            // Saved before the old folder is moved back, as that rename may change errno and the
            // message would then give the wrong cause.
            const int cause = errno;
            ::rename(old.c_str(), target_.c_str());
            return fail("Could not replace the folder " + target_ + " (" + std::strerror(cause) +
                        "); nothing was changed.");
        }
        removeFolderTree(old);
    }
    // Set once the new folder is in place, so that the destructor leaves it alone.
    committed_ = true;
    syncFolder(folderOf(target_));
    return true;
}

}  // namespace scoralis
