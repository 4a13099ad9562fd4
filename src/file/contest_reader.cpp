#include "file/contest_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "file/contest_format.h"
#include "file/contest_limits.h"
#include "file/file_text.h"

namespace scoralis {

const char* const kCorruptFileMessage = "Illegal or corrupt data file.";
const char* const kCorruptFileCaption = "Error!";
const char* const kWrongScoreCountMessage =
    "Number of scores in the file is not correct.  None read.";
const char* const kWrongScoreCountCaption = "Information";
const char* const kNotEnoughMemoryMessage = "There is not enough memory to read this contest file.";

namespace {

// A contest file larger than this is not a contest file.
constexpr size_t kMaxFileBytes = size_t{512} << 20;
// Bounds that keep what a file can make the program build in proportion to the file.
constexpr int64_t kReasonsCellsBase = 4000000;
// Some reports print a line per class for every class (the rounds) or for every team.
constexpr int64_t kClassGridBase = 4000000;

// Walks the lines of the file without copying them; a line ends at LF, a CR before it is dropped.
class LineCursor {
  public:
    explicit LineCursor(std::string_view data) : data_(data) {}
    bool next(std::string_view& line) {
        if (pos_ == data_.size())
            return false;
        const size_t end = data_.find('\n', pos_);
        const size_t stop = end == std::string_view::npos ? data_.size() : end;
        line = data_.substr(pos_, stop - pos_);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        pos_ = end == std::string_view::npos ? data_.size() : end + 1;
        return true;
    }
    // Skips to the line that is exactly `header`; false at the end of the data.
    bool skipTo(std::string_view header) {
        std::string_view line;
        while (next(line))
            if (line == header)
                return true;
        return false;
    }
    // Every line left holds at least one byte, so this bounds the lines left without counting
    // them (a pass over the whole file of its own).
    size_t bytesLeft() const { return data_.size() - pos_; }
    // For a reader that takes a line in one pass: where the current line starts, the end of the
    // data, and the step past the line once it was taken (`next` is where the next line starts).
    const char* here() const { return data_.data() + pos_; }
    const char* dataEnd() const { return data_.data() + data_.size(); }
    void taken(const char* next) { pos_ = static_cast<size_t>(next - data_.data()); }

  private:
    std::string_view data_;
    size_t pos_ = 0;
};

struct Corrupt {};

class Reader {
  public:
    Reader(std::string_view bytes, ContestDocument& doc)
        : lines_(bytes), doc_(doc), bytes_(bytes.size()) {}

    // Throws Corrupt on anything the format cannot hold; returns false on a wrong score count.
    bool read() {
        readSettings();
        rebuildGroupLetters(doc_);
        readClasses();
        readContestants();
        readTeams();
        restoreReasonsOrder(doc_);
        return readScores();
    }

  private:
    std::string_view nextLine() {
        std::string_view line;
        if (!lines_.next(line))
            throw Corrupt{};
        return line;
    }
    // A count line; a count the remaining lines cannot hold means the file is damaged. (A count
    // within the bytes left but beyond the lines left runs out of lines, which is damage too.)
    int32_t readCount() {
        splitFields(nextLine(), fields_);
        const int32_t count = fields_.empty() ? 0 : parseFileInt(fields_[0]);
        if (count > 0 && static_cast<size_t>(count) > lines_.bytesLeft())
            throw Corrupt{};
        return count;
    }

    void readSettings() {
        ContestSettings& s = doc_.settings;
        for (int lineNumber = 1;; ++lineNumber) {
            splitSettingFields(nextLine());
            const std::string_view key = fields_.empty() ? std::string_view{} : fields_[0];
            if (key == kClassesHeader)
                break;
            if (lineNumber >= 16)
                throw Corrupt{};
            const bool has = fields_.size() > 1;
            const std::string_view value = has ? fields_[1] : std::string_view{};
            if (key != "categories:")
                doc_.categories.assign(1, "none");
            if (key == "contestName:") {
                s.contestName = has ? fileText(value) : "Judging Contest";
            } else if (key == "divisionName:") {
                s.divisionName = has ? fileText(value) : "Junior Division";
            } else if (key == "contestDate:") {
                s.contestDate = has ? fileText(value) : todayContestDate();
            } else if (key == "startNum:") {
                s.startNum = has ? parseFileInt(value) : 101;
            } else if (key == "numPerTeam:") {
                s.numPerTeam = has ? parseFileInt(value) : 4;
            } else if (key == "numToScore:") {
                s.numToScore = has ? parseFileInt(value) : 3;
            } else if (key == "numToReport:") {
                s.numToReport = has ? parseFileInt(value) : 20;
            } else if (key == "numGroups:") {
                s.numGroups = has ? parseFileInt(value) : 5;
            } else if (key == "numReasonsGroups:") {
                s.numReasonsGroups = has ? parseFileInt(value) : 1;
            } else if (key == "reportPercent:") {
                s.reportPercent = has && parseFileInt(value) == 1;
            } else if (key == "totalNumPerTeam:") {
                s.totalNumPerTeam = has ? parseFileInt(value) : s.numPerTeam;
            } else if (key == "categories:") {
                doc_.categories.clear();
                if (fields_.size() > kMostCategories + 1)
                    throw Corrupt{};
                for (size_t i = 1; i < fields_.size(); ++i)
                    doc_.categories.push_back(fileText(fields_[i]));
                if (doc_.categories.empty())
                    doc_.categories.assign(1, "none");
            }
        }
        // Settings the program cannot work with: no group rotation, no member slots, no rooms.
        if (s.numGroups < 1 || s.numGroups > 26)
            throw Corrupt{};
        if (s.totalNumPerTeam < 1 || s.numReasonsGroups < 1)
            throw Corrupt{};
        if (s.totalNumPerTeam > kMostTeamSlots)
            throw Corrupt{};
        if (s.numReasonsGroups > kMostReasonsGroups)  // as many as Setup Contest allows
            throw Corrupt{};
    }

    // A settings line has at most the categories' fields; one more tells that there are too many,
    // without holding millions of them first.
    void splitSettingFields(std::string_view line) {
        fields_.clear();
        size_t pos = 0;
        std::string_view field;
        while (fields_.size() <= kMostCategories + 1 && nextField(line, pos, field))
            fields_.push_back(field);
    }

    void readClasses() {
        classCount_ = readCount();
        for (int32_t i = 0; i < classCount_; ++i) {
            splitFields(nextLine(), fields_);
            if (fields_.size() < 4)
                throw Corrupt{};
            ContestClass cls;
            cls.name = fileText(fields_[0]);
            cls.hasReasons = fields_[1] == "Yes";
            size_t next = 2;
            if (fields_[2] == "Yes" || fields_[2] == "No") {
                cls.hasQuestions = fields_[2] == "Yes";
                next = 3;
                if (fields_.size() < 5)
                    throw Corrupt{};
            }
            cls.officialPlacing = fileLetter(fields_[next][0]);
            readCuts(fields_[next + 1], cls.cuts);
            if (fields_.size() > next + 2) {
                const int32_t category = parseFileInt(fields_[next + 2]);
                if (category >= 0 && static_cast<size_t>(category) < doc_.categories.size())
                    cls.category = category;
            }
            doc_.classes.push_back(std::move(cls));
        }
    }

    static void readCuts(std::string_view field, Cuts& cuts) {
        int32_t* parts[3] = {&cuts.cut1, &cuts.cut2, &cuts.cut3};
        for (int32_t* part : parts) {
            const size_t comma = field.find(',');
            *part = parseFileInt(field.substr(0, comma));
            if (comma == std::string_view::npos)
                break;
            field.remove_prefix(comma + 1);
        }
    }

    void readContestants() {
        if (!lines_.skipTo(kContestantsHeader))
            throw Corrupt{};
        contestantCount_ = readCount();
        ReasonsOrder& order = doc_.reasonsOrder;
        for (int32_t i = 0; i < contestantCount_; ++i) {
            splitFields(nextLine(), fields_);
            if (fields_.empty())
                throw Corrupt{};
            Contestant c;
            c.number = parseFileInt(fields_[0]);
            c.group = groupLetterOf(doc_.settings, c.number);
            ReasonsPlace place;
            if (fields_.size() > 1) {
                c.name = fileText(fields_[1]);
                if (fields_.size() > 2)
                    place.reasonsGroup = parseFileInt(fields_[2]);
                if (fields_.size() > 3)
                    place.reasonsSlot = parseFileInt(fields_[3]);
            }
            order.places.insert_or_assign(order.places.end(), c.number, place);
            const int32_t number = c.number;
            doc_.contestants.insert_or_assign(doc_.contestants.end(), number, std::move(c));
        }
        recomputeNumbering(doc_);
        // The group reports walk every number from startNum to the highest one.
        if (!doc_.contestants.empty()) {
            const int64_t span = int64_t{doc_.contestants.rbegin()->first} - doc_.settings.startNum;
            if (span > kWidestNumberSpan + 4 * static_cast<int64_t>(bytes_))
                throw Corrupt{};
        }
    }

    void readTeams() {
        if (!lines_.skipTo(kTeamsHeader))
            throw Corrupt{};
        const int32_t count = readCount();
        const auto slots = static_cast<size_t>(doc_.settings.totalNumPerTeam);
        for (int32_t i = 0; i < count; ++i) {
            splitFields(nextLine(), fields_);
            if (fields_.size() < 2 + slots)
                throw Corrupt{};
            Team team;
            team.name = fileTeamText(fields_[0]);
            team.coach = fileTeamText(fields_[1]);
            team.members.reserve(slots);
            for (size_t k = 0; k < slots; ++k)
                team.members.push_back(parseFileInt(fields_[2 + k]));
            std::string name = team.name;
            doc_.teams[std::move(name)] = std::move(team);
        }
        const int64_t cells = reasonsTableRows(doc_) * doc_.settings.numReasonsGroups;
        if (cells > kReasonsCellsBase + 16 * static_cast<int64_t>(bytes_))
            throw Corrupt{};
        const auto classes = static_cast<int64_t>(doc_.classes.size());
        const int64_t grid = classes * (classes + static_cast<int64_t>(doc_.teams.size()));
        if (grid > kClassGridBase + 4 * static_cast<int64_t>(bytes_))
            throw Corrupt{};
    }

    bool readScores() {
        if (!lines_.skipTo(kScoresHeader))
            throw Corrupt{};
        splitFields(nextLine(), fields_);
        const int64_t count = fields_.empty() ? 0 : parseFileInt(fields_[0]);
        if (count != int64_t{contestantCount_} * classCount_)
            return false;
        if (contestantCount_ <= 0 || classCount_ <= 0)
            return true;
        if (static_cast<uint64_t>(count) > lines_.bytesLeft())
            throw Corrupt{};
        doc_.scores.reserve(static_cast<size_t>(contestantCount_));
        for (int32_t n = 0; n < contestantCount_; ++n) {
            ScoreMap block;
            block.reserve(static_cast<size_t>(classCount_));
            int32_t number = 0;
            for (int32_t c = 0; c < classCount_; ++c) {
                int32_t classIndex = 0;
                ScoreEntry entry;
                const char* next =
                    readPlainScoreLine(lines_.here(), lines_.dataEnd(), number, classIndex, entry);
                if (next)
                    lines_.taken(next);
                else
                    readScoreLine(nextLine(), number, classIndex, entry);
                // Lines come in class order, so each entry normally goes at the end.
                block.insert_or_assign(block.end(), classIndex, entry);
            }
            doc_.scores.insert_or_assign(doc_.scores.end(), number, std::move(block));
        }
        return true;
    }

    // Any score line: number, class index, letter, placing, reasons and questions scores.
    static void readScoreLine(std::string_view line, int32_t& number, int32_t& classIndex,
                              ScoreEntry& entry) {
        std::string_view f[6];
        const size_t count = splitFieldsUpTo(line, f, 6);
        if (count < 2)
            throw Corrupt{};
        number = parseFileInt(f[0]);
        classIndex = parseFileInt(f[1]);
        entry = ScoreEntry{};
        if (count > 2)
            entry.placingLetter = fileLetter(f[2][0]);
        if (count > 3)
            entry.placingScore = parseFileInt(f[3]);
        if (count > 4)
            entry.reasonsScore = parseFileInt(f[4]);
        if (count > 5)
            entry.questionsScore = parseFileInt(f[5]);
    }

    // The score line as the program writes it (single tabs, plain numbers of at most 9 digits, a
    // one-character letter, ended by LF, CR LF or the end of the data) read in one pass from the
    // line's first byte; the start of the next line, or nullptr for anything else, which
    // readScoreLine takes.
    static const char* readPlainScoreLine(const char* p, const char* const end, int32_t& number,
                                          int32_t& classIndex, ScoreEntry& entry) {
        // The longest such line, so that far from the end no byte needs a bounds check.
        constexpr std::ptrdiff_t kLongestLine = 5 * 10 + 5 + 1 + 2;
        if (end - p > kLongestLine)
            return readPlainScoreLineIn<false>(p, end, number, classIndex, entry);
        return readPlainScoreLineIn<true>(p, end, number, classIndex, entry);
    }

    template <bool kCheckEnd>
    static const char* readPlainScoreLineIn(const char* p, const char* const end, int32_t& number,
                                            int32_t& classIndex, ScoreEntry& entry) {
        auto more = [&] { return !kCheckEnd || p < end; };
        auto integer = [&](int32_t& out) {
            const bool negative = more() && *p == '-';
            if (negative)
                ++p;
            if (!more() || static_cast<unsigned>(*p - '0') >= 10)
                return false;
            int32_t value = *p++ - '0';
            for (int k = 1; k < 9 && more() && static_cast<unsigned>(*p - '0') < 10; ++k)
                value = value * 10 + (*p++ - '0');
            out = negative ? -value : value;
            return true;
        };
        auto tab = [&] { return more() && *p++ == '\t'; };
        if (!integer(number) || !tab() || !integer(classIndex) || !tab())
            return nullptr;
        if (!more() || *p == '\t' || *p == '\n' || *p == '\r')
            return nullptr;
        entry.placingLetter = fileLetter(*p++);
        if (!(tab() && integer(entry.placingScore) && tab() && integer(entry.reasonsScore) &&
              tab() && integer(entry.questionsScore)))
            return nullptr;
        if (!more())
            return p;
        if (*p == '\n')
            return p + 1;
        if (*p == '\r' && (!kCheckEnd || end - p >= 2) && p[1] == '\n')
            return p + 2;
        return nullptr;
    }

    LineCursor lines_;
    ContestDocument& doc_;
    size_t bytes_;
    std::vector<std::string_view> fields_;
    int32_t classCount_ = 0;
    int32_t contestantCount_ = 0;
};

}  // namespace

std::optional<ReadFailure> parseContest(std::string_view bytes, ContestDocument& doc,
                                        const std::string& today) {
    resetToDefaults(doc, today);
    // An editor may put a UTF-8 byte-order mark before the first line.
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    if (bytes.size() > kMaxFileBytes)
        return ReadFailure{kCorruptFileMessage, kCorruptFileCaption};
    try {
        Reader reader(bytes, doc);
        if (reader.read())
            return std::nullopt;
        resetToDefaults(doc, today);
        return ReadFailure{kWrongScoreCountMessage, kWrongScoreCountCaption};
    } catch (const Corrupt&) {
        resetToDefaults(doc, today);
        return ReadFailure{kCorruptFileMessage, kCorruptFileCaption};
    } catch (const std::bad_alloc&) {
        // Resetting frees what the partial read built.
        resetToDefaults(doc, today);
        return ReadFailure{kNotEnoughMemoryMessage, "Error"};
    }
}

std::optional<FileBytes> readWholeFile(const std::string& path) {
    // Without O_NONBLOCK, opening a FIFO would wait for a writer for ever; anything but a regular
    // file is refused before a byte is read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    (void)::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    FileBytes bytes;
    // Read at most one byte past the largest contest so an oversized file is still refused.
    const size_t cap = kMaxFileBytes + 1;
    // One byte more than the file holds, so that its end shows without growing the buffer.
    try {
        bytes.reserve(
            std::min<size_t>(static_cast<size_t>(std::max<off_t>(info.st_size, 0)) + 1, cap));
        for (;;) {
            if (bytes.size() >= std::min(cap, bytes.capacity())) {
                if (bytes.size() >= cap)
                    break;
                // The file grew while it was read.
                bytes.reserve(std::min(cap, bytes.capacity() * 2));
            }
            const size_t room = std::min(cap, bytes.capacity()) - bytes.size();
            const ssize_t n = ::read(fd, bytes.data() + bytes.size(), room);
            if (n < 0) {
                ::close(fd);
                return std::nullopt;
            }
            if (n == 0)
                break;
            bytes.setSize(bytes.size() + static_cast<size_t>(n));
        }
    } catch (...) {
        ::close(fd);
        throw;
    }
    ::close(fd);
    return bytes;
}

}  // namespace scoralis
