/*
 * Turns CSV text into a plan of score changes checked against a contest, and stores that plan only
 * when no row was refused. planScoreImport settles the encoding, the separator and the columns,
 * then hands each row that is not blank to one RowChecker. The checker parses the cells, compares
 * them with the stored entries and with earlier rows, and adds to the plan either one refusal or
 * the row's counts and changes. Planning leaves the document untouched. applyScoreImport compares
 * nothing again, so the document must still hold what it held when the plan was made.
 */
#include "stations/score_import.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <unordered_map>

#include "model/number_text.h"
#include "model/score_entry.h"
#include "platform/code_page.h"
#include "stations/csv_records.h"

namespace scoralis {

const char* const kReplaceOptionHint = " (--replace changes it)";

namespace {

// Cuts spaces and tabs only. The result is a view into the caller's text and must not outlive it.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// Changes A to Z alone, whatever the locale; other bytes, such as accented letters, pass as they
// are.
std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The cast matters where char is signed: byte 0xE9 would be negative there and pass as below 0x80.
bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// A program that keeps a column as floating point (pandas does once a cell is blank) writes 34
// as "34.0": a fraction of zeros is the whole number, any other fraction is not one.
std::optional<int32_t> wholeNumber(std::string_view text) {
    const size_t point = text.find('.');
    if (point != std::string_view::npos) {
        // The point needs a digit before it and nothing but zeros after it, at least one. "34.00"
        // is cut to "34", while ".0", "34.", "34.5" and "3.0.0" give nothing.
        if (point == 0 || text[point - 1] < '0' || text[point - 1] > '9' ||
            point + 1 == text.size() ||
            text.find_first_not_of('0', point + 1) != std::string_view::npos)
            return std::nullopt;
        text = text.substr(0, point);
    }
    return parseBoxNumber(std::string(text));
}

// Column positions counted from 0, with -1 for a column the header lacks. The code casts between
// ScoreValue and the index into `values`, so placing, reasons and questions must stay numbered 0,
// 1 and 2.
struct Columns {
    int contestant = -1;
    int cls = -1;
    std::array<int, 3> values = {-1, -1, -1};  // by ScoreValue
};

Columns findColumns(const std::vector<std::string>& header) {
    Columns columns;
    // The first column of a given name is kept; a later one with the same name is ignored.
    auto take = [](int& column, int index) {
        if (column < 0)
            column = index;
    };
    int numberColumn = -1;
    for (size_t i = 0; i < header.size(); ++i) {
        const std::string name = lowered(trimmed(header[i]));
        const int index = static_cast<int>(i);
        if (name == "contestant")
            take(columns.contestant, index);
        else if (name == "number")
            take(numberColumn, index);
        else if (name == "class")
            take(columns.cls, index);
        else if (name == "placing")
            take(columns.values[0], index);
        else if (name == "reasons")
            take(columns.values[1], index);
        else if (name == "questions")
            take(columns.values[2], index);
    }
    if (columns.contestant < 0)
        columns.contestant = numberColumn;  // "contestant" wins when a file has both
    return columns;
}

// The values the file gave one contestant's class so far, and the lines that gave them.
struct Given {
    // -1 marks a value not given yet. It cannot clash with a real one, since a placing is a
    // character code and a score is at least 0.
    std::array<int32_t, 3> value = {-1, -1, -1};
    std::array<size_t, 3> line = {0, 0, 0};
};

// The contestant number fills the upper 32 bits and the class index the lower 32. Casting through
// uint32_t first keeps a negative number from spreading its sign bits over the other half.
uint64_t keyOf(int32_t number, int32_t classIndex) {
    return (uint64_t{static_cast<uint32_t>(number)} << 32) | static_cast<uint32_t>(classIndex);
}

// Checks the rows one after another and writes the results into the plan. given_ grows over the
// whole file, while problems_, pending_ and vacant_ belong to the current row and are reset by
// check. The document, the columns, the plan and the text behind replaceHint are only referred to
// and must outlive the checker.
class RowChecker {
  public:
    RowChecker(const ContestDocument& doc, const Columns& columns, bool utf8, bool replace,
               std::string_view replaceHint, ScoreImportPlan& plan)
        : doc_(doc),
          columns_(columns),
          utf8_(utf8),
          replace_(replace),
          replaceHint_(replaceHint),
          plan_(plan) {
        // emplace keeps the first entry, so when two classes share a name, the name means the
        // earlier class.
        for (size_t c = 0; c < doc.classes.size(); ++c)
            classByName_.emplace(doc.classes[c].name, static_cast<int32_t>(c));
    }

    void reserve(size_t rows) { given_.reserve(rows); }

    void check(const CsvRecord& record) {
        problems_.clear();
        pending_.clear();
        vacant_ = false;
        if (record.unclosedQuote) {
            // The rest of the file went into that field; its cells mean nothing.
            plan_.refused.push_back(
                {record.line, "a quoted field is not closed before the end of the file"});
            return;
        }
        // Every cell is read before the row is judged, so one refusal can list several problems.
        // When the class is unknown, cls is null and the scores are checked for their range only.
        const auto number = contestant(record);
        const auto classIndex = contestClass(record);
        const ContestClass* cls =
            classIndex ? &doc_.classes[static_cast<size_t>(*classIndex)] : nullptr;
        std::array<std::optional<int32_t>, 3> values;
        values[0] = placing(record);
        values[1] = score(record, ScoreValue::Reasons, cls && !cls->hasReasons);
        values[2] = score(record, ScoreValue::Questions, cls && !cls->hasQuestions);
        // compare needs a known contestant and class, and runs only when all the cells were
        // readable.
        if (problems_.empty() && number && classIndex) {
            compare(*number, *classIndex, values);
            // A vacant team slot takes no score, but a row that only repeats what it holds (as
            // the export writes every stored entry) stores nothing and is passed over.
            const bool storesSomething =
                !problems_.empty() ||
                std::any_of(pending_.begin(), pending_.end(),
                            [](const Pending& p) { return p.outcome != Outcome::Equal; });
            if (vacant_ && storesSomething) {
                // This replaces whatever differences compare noted, so the row is refused for the
                // vacancy alone.
                problems_.assign(1, "contestant " + std::to_string(*number) +
                                        " has no name (a vacant team slot)");
            }
        }
        // A refused row leaves here before given_, the counts or the changes are touched, so later
        // rows are compared only with rows that passed.
        if (!problems_.empty()) {
            std::string reason = problems_[0];
            for (size_t i = 1; i < problems_.size(); ++i)
                reason += "; " + problems_[i];
            plan_.refused.push_back({record.line, std::move(reason)});
            return;
        }
        // Values equal to the stored ones are remembered too. If one row repeats a stored 37 and a
        // later row gives 40 for the same contestant, class and score, the later row is refused as
        // contradicting the file, even with replace on.
        for (const Pending& p : pending_) {
            Given& given = given_[keyOf(p.change.number, p.change.classIndex)];
            const auto k = static_cast<size_t>(p.change.value);
            given.value[k] = p.change.newValue;
            given.line[k] = record.line;
            if (p.outcome == Outcome::Equal)
                ++plan_.counts.equal;
            else if (p.outcome == Outcome::Added)
                ++plan_.counts.added;
            else
                ++plan_.counts.changed;
            if (p.outcome != Outcome::Equal) {
                // Both lists grow together, so a change and its CSV line share an index.
                plan_.changes.push_back(p.change);
                plan_.changeLines.push_back(record.line);
            }
        }
    }

  private:
    // Equal: the entry already holds the value. Added: nothing was entered there. Changed: an
    // entered value gives way, which needs replace.
    enum class Outcome { Equal, Added, Changed };
    // A value that passed its own checks and waits for the verdict on the whole row.
    struct Pending {
        ScoreChange change;
        Outcome outcome;
    };

    // A column the header lacks and a row too short to reach the column both read as an empty
    // cell. The view points into the record, so it must be used before the next record is read
    // into it.
    std::string_view cell(const CsvRecord& record, int column) const {
        if (column < 0 || static_cast<size_t>(column) >= record.fields.size())
            return {};
        return trimmed(record.fields[static_cast<size_t>(column)]);
    }

    // The cell in the contest's code page; nothing (and a problem noted) when it cannot be.
    std::optional<std::string> text(const CsvRecord& record, int column, const char* what) {
        const std::string_view raw = cell(record, column);
        // Text not taken as UTF-8 is in the contest's code page already, and ASCII bytes are the
        // same in both.
        if (!utf8_ || isAscii(raw))
            return std::string(raw);
        char32_t unheld = 0;
        auto converted = utf8ToWindows1252Exactly(raw, &unheld);
        if (converted)
            return converted;
        char reason[160];
        // A character that cannot be held is named by its code, such as U+0142; a zero is read as
        // malformed bytes. Those can occur because a byte order mark alone makes the file count as
        // UTF-8.
        if (unheld)
            std::snprintf(reason, sizeof reason,
                          "%s: the character U+%04X has no place in the contest's code page "
                          "(Windows-1252)",
                          what, static_cast<unsigned>(unheld));
        else
            std::snprintf(reason, sizeof reason, "%s: the text is not UTF-8", what);
        problems_.push_back(reason);
        return std::nullopt;
    }

    std::optional<int32_t> contestant(const CsvRecord& record) {
        const auto cellText = text(record, columns_.contestant, "contestant");
        if (!cellText)
            return std::nullopt;
        if (cellText->empty()) {
            problems_.push_back("no contestant number");
            return std::nullopt;
        }
        const auto number = wholeNumber(*cellText);
        if (!number) {
            problems_.push_back("contestant " + quoted(*cellText) + " is not a number");
            return std::nullopt;
        }
        const auto found = doc_.contestants.find(*number);
        if (found == doc_.contestants.end()) {
            problems_.push_back("contestant " + std::to_string(*number) + " does not exist");
            return std::nullopt;
        }
        // A contestant without a name is not refused yet: check decides once it knows whether the
        // row would store anything.
        vacant_ = found->second.name.empty();
        return number;
    }

    // Finds the class by its position from 1 or by its exact name, and returns its index from 0.
    // The position goes first: in a contest of five classes "3" gives index 2, even if another
    // class is named "3".
    std::optional<int32_t> contestClass(const CsvRecord& record) {
        const auto cellText = text(record, columns_.cls, "class");
        if (!cellText)
            return std::nullopt;
        if (cellText->empty()) {
            problems_.push_back("no class");
            return std::nullopt;
        }
        const auto named = classByName_.find(*cellText);
        if (const auto number = wholeNumber(*cellText)) {
            // A number out of range may still be a class's name ("2024").
            if (named != classByName_.end() &&
                (*number < 1 || static_cast<size_t>(*number) > doc_.classes.size()))
                return named->second;
            if (*number < 1 || static_cast<size_t>(*number) > doc_.classes.size()) {
                problems_.push_back("class " + std::to_string(*number) +
                                    " does not exist (the contest has " +
                                    std::to_string(doc_.classes.size()) + " classes)");
                return std::nullopt;
            }
            return *number - 1;
        }
        if (named == classByName_.end()) {
            problems_.push_back("no class is named " + quoted(*cellText));
            return std::nullopt;
        }
        return named->second;
    }

    // Gives the letter's character code. An empty cell is no problem and no value, so compare
    // skips it and an import cannot blank a stored placing.
    std::optional<int32_t> placing(const CsvRecord& record) {
        auto letter = text(record, columns_.values[0], "placing");
        if (!letter || letter->empty())
            return std::nullopt;
        // A lower-case letter is raised, as the capitals-only box of the dialogs raises it.
        for (char& c : *letter)
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
        if (const auto error = placingBoxError(*letter)) {
            // The dialog's prefix and closing full stop are cut off, so that the message fits into
            // a reason joined with semicolons.
            constexpr std::string_view kPrefix = "Error:  ";
            std::string_view message = *error;
            if (message.starts_with(kPrefix))
                message.remove_prefix(kPrefix.size());
            if (message.ends_with('.'))
                message.remove_suffix(1);
            problems_.push_back("placing " + quoted(*letter) + ": " + std::string(message));
            return std::nullopt;
        }
        // The same cast as in storedValue, so that equal letters compare equal as numbers.
        return static_cast<unsigned char>((*letter)[0]);
    }

    // An empty cell gives no value, but a written 0 is one: it is compared like any score, and
    // refused where the class lacks that score.
    std::optional<int32_t> score(const CsvRecord& record, ScoreValue kind, bool classLacksIt) {
        const int column = columns_.values[static_cast<size_t>(kind)];
        const auto cellText = text(record, column, scoreValueName(kind));
        if (!cellText || cellText->empty())
            return std::nullopt;
        const auto value = wholeNumber(*cellText);
        if (!value || !isScoreInRange(*value)) {
            problems_.push_back(std::string(scoreValueName(kind)) + " " + quoted(*cellText) +
                                " is not a whole number 0-50");
            return std::nullopt;
        }
        if (classLacksIt) {
            problems_.push_back(std::string(scoreValueName(kind)) + " " + quoted(*cellText) +
                                " given for a class without " + scoreValueName(kind));
            return std::nullopt;
        }
        return value;
    }

    // Sorts each given value into equal, added or changed. With 37 stored, a 37 is equal and a 40
    // or a 0 is a change, refused unless replace is on. With 0 stored, a 40 is added. Pending
    // values may stand beside problems here; check then drops them with the row.
    void compare(int32_t number, int32_t classIndex,
                 const std::array<std::optional<int32_t>, 3>& values) {
        const ScoreEntry& stored = scoreOf(doc_, number, classIndex);
        const auto given = given_.find(keyOf(number, classIndex));
        for (size_t k = 0; k < 3; ++k) {
            if (!values[k])
                continue;
            const auto kind = static_cast<ScoreValue>(k);
            const int32_t value = *values[k];
            const std::string what = scoreValueName(kind);
            // Earlier rows are looked at before the stored entry, and replace does not lift this
            // check: two rows that disagree refuse the later one.
            if (given != given_.end() && given->second.value[k] != -1) {
                if (given->second.value[k] != value)
                    problems_.push_back(what + " " + valueText(kind, value) + ", but line " +
                                        std::to_string(given->second.line[k]) + " gives " +
                                        valueText(kind, given->second.value[k]) +
                                        " for the same contestant and class");
                continue;  // the same value again counts once
            }
            const int32_t old = storedValue(stored, kind);
            Outcome outcome = Outcome::Added;
            if (old == value) {
                outcome = Outcome::Equal;
            } else if (isEntered(kind, old)) {
                if (!replace_) {
                    // The class index counts from 0, the message from 1.
                    problems_.push_back("contestant " + std::to_string(number) + " class " +
                                        std::to_string(classIndex + 1) + " " + what + " is " +
                                        valueText(kind, old) + ", the file has " +
                                        valueText(kind, value) + std::string(replaceHint_));
                    continue;
                }
                outcome = Outcome::Changed;
            }
            pending_.push_back({{number, classIndex, kind, value}, outcome});
        }
    }

    const ContestDocument& doc_;
    const Columns& columns_;
    const bool utf8_;
    const bool replace_;
    const std::string_view replaceHint_;
    ScoreImportPlan& plan_;
    // The keys are names as the contest stores them, so a cell must pass through text() before it
    // is looked up, and its case must match.
    std::unordered_map<std::string, int32_t> classByName_;
    std::unordered_map<uint64_t, Given> given_;
    std::vector<std::string> problems_;
    std::vector<Pending> pending_;
    bool vacant_ = false;
};

// An unclosed quote never counts as blank, even with empty fields, so that check gets to report
// it.
bool allEmpty(const CsvRecord& record) {
    return !record.unclosedQuote &&
           std::all_of(record.fields.begin(), record.fields.end(),
                       [](const std::string& f) { return trimmed(f).empty(); });
}

}  // namespace

ScoreImportPlan planScoreImport(const ContestDocument& doc, std::string_view csv, bool replace,
                                std::string_view replaceHint) {
    ScoreImportPlan plan;
    const bool bom = csv.starts_with(kUtf8Bom);
    // Left in place, the mark would become part of the first column's name, which would then match
    // nothing.
    if (bom)
        csv.remove_prefix(kUtf8Bom.size());
    // Without a byte order mark, text that is not UTF-8 is taken as Windows-1252, which is what
    // the contest holds already.
    const bool utf8 = bom || isUtf8(csv);

    CsvReader reader(csv, detectCsvSeparator(csv));
    CsvRecord record;
    // The first record must be the header; a blank one is refused and no later row is tried in its
    // place.
    if (!reader.next(record) || allEmpty(record)) {
        plan.refused.push_back({1, "no header row"});
        plan.fileRefused = true;
        return plan;
    }
    const Columns columns = findColumns(record.fields);
    // Both columns are looked for before giving up, so a header that lacks both gets both reasons
    // at once.
    if (columns.contestant < 0)
        plan.refused.push_back({record.line, "no \"contestant\" (or \"number\") column"});
    if (columns.cls < 0)
        plan.refused.push_back({record.line, "no \"class\" column"});
    if (!plan.refused.empty()) {
        plan.fileRefused = true;
        return plan;
    }

    RowChecker checker(doc, columns, utf8, replace, replaceHint, plan);
    // Only a size hint: blank rows and breaks inside quotes make it too high, lone CR line ends
    // too low, and the map grows when it must.
    checker.reserve(static_cast<size_t>(std::count(csv.begin(), csv.end(), '\n')));
    while (reader.next(record)) {
        // Blank rows are neither counted as read nor refused.
        if (allEmpty(record))
            continue;
        ++plan.rowsRead;
        checker.check(record);
    }
    return plan;
}

bool applyScoreImport(ContestDocument& doc, const ScoreImportPlan& plan) {
    if (!plan.accepted())
        return false;
    applyScoreChanges(doc, plan.changes);
    return true;
}

std::string importSummary(const ScoreImportPlan& plan) {
    // Four 64-bit counts of up to 20 digits and the 51 characters around them take 131, so the
    // text fits.
    char text[200];
    std::snprintf(text, sizeof text,
                  "%zu rows read, %zu scores added, %zu changed, %zu already equal", plan.rowsRead,
                  plan.counts.added, plan.counts.changed, plan.counts.equal);
    std::string summary = text;
    // The counts before this still cover the rows that passed, although none of their values was
    // stored.
    if (!plan.accepted())
        summary += ", " + std::to_string(plan.refused.size()) + " rows refused: nothing stored";
    return summary;
}

}  // namespace scoralis
