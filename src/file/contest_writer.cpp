#include "file/contest_writer.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "file/contest_format.h"
#include "file/file_text.h"

namespace scoralis {

const char* const kFileSaveErrorText =
    "Your file did NOT save!\r\n"
    "Perhaps you previously saved to removable media like a thumb drive.\r\n"
    "Select File->Save As and save your file to another location.\r\n"
    "Again, your file did NOT save!  Please use File->Save As to ensure your work is saved.\r\n";
const char* const kFileSaveErrorCaption = "File Save Error";

namespace {

// The file's bytes, written through a pointer into a buffer made large enough beforehand (room
// asks for it), so that each small piece costs no call and no capacity check of its own.
class Out {
  public:
    // Room for at least n more bytes.
    void room(size_t n) {
        if (static_cast<size_t>(end_ - at_) < n)
            grow(n);
    }
    void text(const std::string& value) {
        room(value.size());
        for (char c : value)
            *at_++ = c == '\t' || c == '\r' || c == '\n' ? ' ' : c;
    }
    // A field that must not vanish between two tabs.
    void field(const std::string& value) {
        if (value.empty())
            ch(' ');
        else
            text(value);
    }
    void raw(std::string_view s) {
        room(s.size());
        std::memcpy(at_, s.data(), s.size());
        at_ += s.size();
    }
    void ch(char c) {
        room(1);
        *at_++ = c;
    }
    void num(int64_t v) {
        room(kNumBytes);
        numUnchecked(v);
    }
    void tab() { ch('\t'); }
    void eol() { raw("\r\n"); }
    std::string take() {
        buf_.resize(size());
        at_ = end_ = nullptr;
        return std::move(buf_);
    }

    // The unchecked forms, for a line whose room was asked for as a whole.
    static constexpr size_t kNumBytes = 20;  // the longest int64_t
    void chUnchecked(char c) { *at_++ = c; }
    void numUnchecked(int64_t v) {
        // Small non-negative numbers, nearly every number of a contest, without a division loop.
        if (v >= 0 && v < 10) {
            *at_++ = static_cast<char>('0' + v);
        } else if (v >= 10 && v < 100) {
            *at_++ = static_cast<char>('0' + v / 10);
            *at_++ = static_cast<char>('0' + v % 10);
        } else {
            at_ = std::to_chars(at_, at_ + kNumBytes, v).ptr;
        }
    }

  private:
    size_t size() const { return at_ ? static_cast<size_t>(at_ - buf_.data()) : 0; }
    void grow(size_t n) {
        const size_t used = size();
        buf_.resize(std::max(buf_.size() * 2, used + n + 4096));
        at_ = buf_.data() + used;
        end_ = buf_.data() + buf_.size();
    }

    std::string buf_;
    char* at_ = nullptr;
    char* end_ = nullptr;
};

void setting(Out& out, std::string_view key, const std::string& value) {
    out.raw(key);
    out.tab();
    out.text(value);
    out.eol();
}

void setting(Out& out, std::string_view key, int64_t value) {
    out.raw(key);
    out.tab();
    out.num(value);
    out.eol();
}

}  // namespace

namespace {

// A place outside the table the reader rebuilds would be dropped on reading: write none.
ReasonsPlace placeTheFileCarries(const ContestDocument& doc, int32_t number) {
    const ReasonsPlace place = reasonsPlaceOf(doc.reasonsOrder, number);
    const bool inTable = place.reasonsGroup >= 0 &&
                         place.reasonsGroup < doc.settings.numReasonsGroups &&
                         place.reasonsSlot >= 0 && place.reasonsSlot < reasonsTableRows(doc);
    return inTable ? place : ReasonsPlace{};
}

}  // namespace

std::string folderNotWritableText(const std::string& folder) {
    return "The folder " + folder +
           " does not let this program create files, so the contest file in it cannot be "
           "replaced safely.\r\n" +
           kFileSaveErrorText;
}

std::string formatContest(ContestDocument& doc) {
    if (doc.categories.empty())
        doc.categories.push_back("none");
    return contestFileBytes(doc);
}

std::string contestFileBytes(const ContestDocument& doc) {
    const ContestSettings& s = doc.settings;
    Out out;
    out.room(4096 + doc.contestants.size() * (48 + doc.classes.size() * 20));
    setting(out, "contestName:", s.contestName);
    setting(out, "divisionName:", s.divisionName);
    setting(out, "contestDate:", s.contestDate);
    setting(out, "startNum:", s.startNum);
    setting(out, "numPerTeam:", s.numPerTeam);
    setting(out, "numToScore:", s.numToScore);
    setting(out, "reportPercent:", s.reportPercent ? 1 : 0);
    setting(out, "numToReport:", s.numToReport);
    setting(out, "numGroups:", s.numGroups);
    setting(out, "totalNumPerTeam:", s.totalNumPerTeam);
    setting(out, "numReasonsGroups:", s.numReasonsGroups);

    out.raw("categories:");
    if (doc.categories.empty())
        out.raw("\tnone");
    for (const auto& category : doc.categories) {
        out.tab();
        out.field(category);
    }
    out.eol();

    out.raw(kClassesHeader);
    out.eol();
    out.num(static_cast<int64_t>(doc.classes.size()));
    out.eol();
    for (const auto& cls : doc.classes) {
        out.field(cls.name);
        out.raw(cls.hasReasons ? "\tYes\t" : "\tNo\t");
        out.raw(cls.hasQuestions ? "Yes\t" : "No\t");
        // The letter is one character of its own field; one that the format cannot carry
        // (tab, line break, NUL) is written as a blank, which reads back as no placing.
        out.ch(fileLetter(cls.officialPlacing));
        out.tab();
        out.num(cls.cuts.cut1);
        out.ch(',');
        out.num(cls.cuts.cut2);
        out.ch(',');
        out.num(cls.cuts.cut3);
        out.tab();
        out.num(cls.category);
        out.eol();
    }

    out.raw(kContestantsHeader);
    out.eol();
    out.num(static_cast<int64_t>(doc.contestants.size()));
    out.eol();
    for (const auto& [number, contestant] : doc.contestants) {
        out.num(number);
        out.tab();
        if (!contestant.name.empty()) {
            out.text(contestant.name);
            const ReasonsPlace place = placeTheFileCarries(doc, number);
            out.tab();
            out.num(place.reasonsGroup);
            out.tab();
            out.num(place.reasonsSlot);
        }
        out.eol();
    }

    out.raw(kTeamsHeader);
    out.eol();
    out.num(static_cast<int64_t>(doc.teams.size()));
    out.eol();
    for (const auto& [name, team] : doc.teams) {
        out.field(team.name);
        out.tab();
        out.field(team.coach);
        // Exactly totalNumPerTeam slots, as the reader expects them.
        for (int32_t k = 0; k < s.totalNumPerTeam; ++k) {
            out.tab();
            out.num(static_cast<size_t>(k) < team.members.size() ? team.members[k] : 0);
        }
        out.eol();
    }

    out.raw(kScoresHeader);
    out.eol();
    out.num(static_cast<int64_t>(doc.contestants.size()) *
            static_cast<int64_t>(doc.classes.size()));
    out.eol();
    const ScoreEntry none{};
    // Each contestant's entries are walked in step with the class indexes, as they are stored.
    constexpr size_t kScoreLineBytes = 5 * Out::kNumBytes + 2 + 5 + 2;
    for (const auto& [number, contestant] : doc.contestants) {
        const auto person = doc.scores.find(number);
        const ScoreMap* entries = person != doc.scores.end() ? &person->second : nullptr;
        auto it = entries ? entries->lower_bound(0) : ScoreMap::const_iterator{};
        for (size_t c = 0; c < doc.classes.size(); ++c) {
            const auto classIndex = static_cast<int32_t>(c);
            const ScoreEntry* entry = &none;
            if (entries) {
                while (it != entries->end() && it->first < classIndex)
                    ++it;
                if (it != entries->end() && it->first == classIndex)
                    entry = &it->second;
            }
            out.room(kScoreLineBytes);
            out.numUnchecked(number);
            out.chUnchecked('\t');
            out.numUnchecked(classIndex);
            out.chUnchecked('\t');
            out.chUnchecked(fileLetter(entry->placingLetter));
            out.chUnchecked('\t');
            out.numUnchecked(entry->placingScore);
            out.chUnchecked('\t');
            out.numUnchecked(entry->reasonsScore);
            out.chUnchecked('\t');
            out.numUnchecked(entry->questionsScore);
            out.chUnchecked('\r');
            out.chUnchecked('\n');
        }
    }
    return out.take();
}

}  // namespace scoralis
