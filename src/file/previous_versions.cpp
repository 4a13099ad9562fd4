#include "file/previous_versions.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "file/atomic_file.h"
#include "file/companion_path.h"
#include "file/contest_reader.h"

namespace scoralis {

namespace {

// Version names are a sequence number of their own, then the UTC time of the save and a counter
// for saves within one millisecond: "000000000042-20261218T203005.123Z-00.scl". The versions
// are ordered by the number, so a clock put back never makes a new version the oldest; the time
// is only shown. Names of the time alone, as earlier versions of the program kept them, count as
// older than any numbered one, in the order of their times.
constexpr size_t kStampLength = 23;  // without ".scl"
constexpr size_t kSequenceDigits = 12;
constexpr const char* kVersionExtension = ".scl";

// The stamp part of a version name, after the sequence number when there is one.
std::string stampPart(const std::string& name) {
    return name.size() == kSequenceDigits + 1 + kStampLength + 4 ? name.substr(kSequenceDigits + 1)
                                                                 : name;
}

// The sequence number of a version name; 0 for a name of the time alone.
unsigned long long sequenceOf(const std::string& name) {
    if (name.size() != kSequenceDigits + 1 + kStampLength + 4)
        return 0;
    return std::stoull(name.substr(0, kSequenceDigits));
}

bool isStampName(const std::string& name) {
    if (name.size() != kStampLength + 4 || name.compare(kStampLength, 4, kVersionExtension) != 0)
        return false;
    // 20261218T203005.123Z-00
    const char* shape =
        "dddddddd"
        "T"
        "dddddd"
        "."
        "ddd"
        "Z"
        "-"
        "dd";
    for (size_t i = 0; i < kStampLength; ++i) {
        const char want = shape[i];
        const char c = name[i];
        if (want == 'd' ? (c < '0' || c > '9') : c != want)
            return false;
    }
    return true;
}

bool isVersionName(const std::string& name) {
    if (name.size() == kStampLength + 4)
        return isStampName(name);
    if (name.size() != kSequenceDigits + 1 + kStampLength + 4 || name[kSequenceDigits] != '-')
        return false;
    for (size_t i = 0; i < kSequenceDigits; ++i)
        if (name[i] < '0' || name[i] > '9')
            return false;
    return isStampName(name.substr(kSequenceDigits + 1));
}

std::vector<std::string> versionNames(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (isVersionName(name))
            names.push_back(std::move(name));
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const auto sa = sequenceOf(a), sb = sequenceOf(b);
        return sa != sb ? sa < sb : stampPart(a) < stampPart(b);
    });
    return names;
}

std::string stampNow() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    tm utc{};
    ::gmtime_r(&now.tv_sec, &utc);
    char text[96];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                  static_cast<int>(now.tv_nsec / 1000000));
    return text;
}

// "...20261218T203005.123Z-00.scl" as local time "2026-12-18 21:30:05".
std::string localTimeOfName(const std::string& versionName) {
    const std::string name = stampPart(versionName);
    tm utc{};
    auto number = [&](size_t at, size_t digits) {
        int value = 0;
        for (size_t i = 0; i < digits; ++i)
            value = value * 10 + (name[at + i] - '0');
        return value;
    };
    utc.tm_year = number(0, 4) - 1900;
    utc.tm_mon = number(4, 2) - 1;
    utc.tm_mday = number(6, 2);
    utc.tm_hour = number(9, 2);
    utc.tm_min = number(11, 2);
    utc.tm_sec = number(13, 2);
    const time_t when = ::timegm(&utc);
    tm local{};
    ::localtime_r(&when, &local);
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

// A copy where links are not allowed, with the contest file's group and mode.
bool copyInto(const std::string& from, const std::string& to, const struct stat& contest) {
    const auto bytes = readWholeFile(from);
    if (!bytes || !writeFileAtomically(to, *bytes))
        return false;
    (void)!::chown(to.c_str(), static_cast<uid_t>(-1), contest.st_gid);
    (void)::chmod(to.c_str(), contest.st_mode & 0666);
    return true;
}

// Whether two files hold the same bytes (a second name of one file surely does).
bool sameContents(const std::string& a, const std::string& b) {
    struct stat sa {
    }, sb{};
    if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0 || sa.st_size != sb.st_size)
        return false;
    if (sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino)
        return true;
    const auto ba = readWholeFile(a);
    const auto bb = readWholeFile(b);
    return ba && bb && ba->view() == bb->view();
}

// The folder's rights from the contest file's: whoever may write the contest may keep versions,
// whoever may only read it may only look at them (a version planted by a reader would come back
// as the contest on a restore), and the group is the contest's, so every member of a group
// sharing the contest can.
void shareLikeTheContest(const std::string& folder, const struct stat& contest) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || info.st_uid != ::geteuid())
        return;
    mode_t mode = 0700;
    if (contest.st_mode & 0020)
        mode |= 0070;
    else if (contest.st_mode & 0040)
        mode |= 0050;
    if (contest.st_mode & 0002)
        mode |= 0007;
    else if (contest.st_mode & 0004)
        mode |= 0005;
    (void)!::chown(folder.c_str(), static_cast<uid_t>(-1), contest.st_gid);
    // Kept set-group-id where it was, so new files in it take its group.
    (void)::chmod(folder.c_str(), mode | (info.st_mode & S_ISGID));
}

}  // namespace

std::string versionsFolderOf(const std::string& contestPath) {
    return companionPathOf(contestPath, ".versions");
}

KeptVersion keepPreviousVersion(const std::string& contestPath) {
    KeptVersion kept;
    struct stat info {};
    if (::stat(contestPath.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return kept;  // nothing there yet
    const std::string folder = versionsFolderOf(contestPath);
    if (::mkdir(folder.c_str(), 0777) == 0)
        shareLikeTheContest(folder, info);
    else if (errno != EEXIST) {
        kept.ok = false;
        return kept;
    }
    auto names = versionNames(folder);
    // History, not copies: the file as the newest version already holds it is not kept again.
    if (!names.empty() && sameContents(contestPath, folder + "/" + names.back()))
        return kept;
    const unsigned long long sequence = names.empty() ? 1 : sequenceOf(names.back()) + 1;
    char number[32];
    std::snprintf(number, sizeof number, "%012llu-", sequence);
    const std::string stamp = number + stampNow();
    for (int counter = 0; counter < 100 && kept.path.empty(); ++counter) {
        char suffix[8];
        std::snprintf(suffix, sizeof suffix, "-%02d", counter);
        const std::string path = folder + "/" + stamp + suffix + kVersionExtension;
        // A second name for the old file costs nothing; where links are not allowed, a copy.
        if (::link(contestPath.c_str(), path.c_str()) == 0) {
            kept.path = path;
        } else if (errno == EEXIST) {
            continue;
        } else if (::access(path.c_str(), F_OK) != 0 && copyInto(contestPath, path, info)) {
            kept.path = path;
        } else {
            break;
        }
    }
    if (kept.path.empty()) {
        kept.ok = false;
        return kept;
    }
    names = versionNames(folder);
    for (size_t i = 0; i + kPreviousVersionsKept < names.size(); ++i)
        ::unlink((folder + "/" + names[i]).c_str());
    return kept;
}

void dropKeptVersion(const KeptVersion& kept) {
    if (kept.path.empty())
        return;
    ::unlink(kept.path.c_str());
    // Only an empty folder goes.
    ::rmdir(folderOf(kept.path).c_str());
}

std::vector<PreviousVersion> listPreviousVersions(const std::string& contestPath) {
    const std::string folder = versionsFolderOf(resolveSaveTarget(contestPath));
    auto names = versionNames(folder);
    std::vector<PreviousVersion> versions;
    for (auto it = names.rbegin(); it != names.rend(); ++it)
        versions.push_back({folder + "/" + *it, localTimeOfName(*it)});
    return versions;
}

VersionSummary summariseVersion(const std::string& versionPath) {
    VersionSummary summary;
    const auto bytes = readWholeFile(versionPath);
    if (!bytes)
        return summary;
    ContestDocument doc;
    if (parseContest(*bytes, doc, kAnyResetDate))
        return summary;
    summary.readable = true;
    summary.teams = doc.teams.size();
    for (const auto& [number, contestant] : doc.contestants)
        summary.contestants += !contestant.name.empty();
    for (const auto& [number, entries] : doc.scores)
        for (const auto& [classIndex, entry] : entries)
            summary.scoresEntered +=
                entry.placingLetter != ' ' || entry.reasonsScore != 0 || entry.questionsScore != 0;
    return summary;
}

std::string versionListHeading() {
    return "  #  Saved                Teams  Contestants  Scores entered";
}

std::string versionListLine(size_t number, const PreviousVersion& version,
                            const VersionSummary& summary) {
    char line[160];
    if (!summary.readable) {
        std::snprintf(line, sizeof line, "%3zu  %s  (not a readable contest file)", number,
                      version.savedAt.c_str());
    } else {
        std::snprintf(line, sizeof line, "%3zu  %s  %5zu  %11zu  %14zu", number,
                      version.savedAt.c_str(), summary.teams, summary.contestants,
                      summary.scoresEntered);
    }
    return line;
}

}  // namespace scoralis
