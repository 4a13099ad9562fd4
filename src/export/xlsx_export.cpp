#include "export/xlsx_export.h"

#include <sys/stat.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "export/result_tables.h"
#include "export/scratch_folder.h"
#include "export/sheet_names.h"
#include "export/table_progress.h"
#include "file/atomic_file.h"
#include "file/content_hash.h"

namespace scoralis {

namespace {

// The most characters a cell holds, and the most characters a column is made wide enough for.
constexpr size_t kMostCellBytes = 32767;
constexpr size_t kWidestColumn = 50;

// A column's width counts digits of the workbook's font, but a spreadsheet program without that
// font draws in its fallback, whose letters can be a third wider (a half in bold): each character
// is given that much room, and a character's worth either side.
constexpr double kCharacterRoom = 1.35;
constexpr double kBoldCharacterRoom = 1.55;
constexpr double kColumnMargin = 2;

double columnRoom(size_t characters, double room) {
    return static_cast<double>(std::min(characters, kWidestColumn)) * room;
}

// Counts the bytes that begin a character, so "é", two bytes long, counts once.
size_t characterCount(std::string_view utf8) {
    return static_cast<size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Cut at a character boundary so that the cell stays valid UTF-8.
std::string_view fitCell(std::string_view utf8) {
    // Text never has more characters than bytes, so a limit in bytes keeps the limit in characters
    // too.
    if (utf8.size() <= kMostCellBytes)
        return utf8;
    // utf8[end] is the first byte left out. If a two-byte character fills bytes 32766 and 32767,
    // end steps back from 32767 to 32766 and the character is dropped whole.
    size_t end = kMostCellBytes;
    while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80)
        --end;
    return utf8.substr(0, end);
}

class WorkbookSink : public TableSink {
  public:
    WorkbookSink(lxw_workbook* book, TableProgress& progress) : book_(book), progress_(progress) {
        bold_ = workbook_add_format(book_);
        format_set_bold(bold_);
    }

    void beginTable(const std::string& name, const std::vector<std::string>& columns) override {
        sheet_ = workbook_add_worksheet(book_, names_.take(name).c_str());
        if (sheet_ == nullptr) {
            fail("the workbook refused a sheet");
            return;
        }
        row_ = 0;
        widths_.assign(columns.size(), 0);
        for (size_t c = 0; c < columns.size(); ++c) {
            check(worksheet_write_string(sheet_, 0, static_cast<lxw_col_t>(c), columns[c].c_str(),
                                         bold_));
            widths_[c] = columnRoom(characterCount(columns[c]), kBoldCharacterRoom);
        }
        worksheet_freeze_panes(sheet_, 1, 0);
    }

    void row(std::span<const Cell> cells) override {
        progress_.step();
        if (!ok() || sheet_ == nullptr)
            return;
        ++row_;
        for (size_t c = 0; c < cells.size(); ++c) {
            const auto col = static_cast<lxw_col_t>(c);
            const Cell& cell = cells[c];
            size_t characters = 0;
            if (cell.kind == Cell::Kind::Number) {
                check(worksheet_write_number(sheet_, row_, col, static_cast<double>(cell.number),
                                             nullptr));
                characters = std::to_string(cell.number).size();
            } else if (cell.kind == Cell::Kind::Text && !cell.text.empty()) {
                text_.assign(fitCell(cell.text));
                check(worksheet_write_string(sheet_, row_, col, text_.c_str(), nullptr));
                characters = characterCount(text_);
            }
            if (c < widths_.size())
                widths_[c] = std::max(widths_[c], columnRoom(characters, kCharacterRoom));
        }
    }

    void endTable() override {
        if (sheet_ == nullptr)
            return;
        for (size_t c = 0; c < widths_.size(); ++c) {
            worksheet_set_column(sheet_, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                                 std::ceil(widths_[c] + kColumnMargin), nullptr);
        }
        sheet_ = nullptr;
    }

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

  private:
    void check(lxw_error result) {
        // The likely cause is put in plain words in place of the library's own text.
        if (result == LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE)
            fail("more rows than a sheet can hold");
        else if (result != LXW_NO_ERROR)
            fail(lxw_strerror(result));
    }
    void fail(const std::string& why) {
        // The first error stays, as later ones may merely follow from it.
        if (error_.empty())
            error_ = why;
    }

    lxw_workbook* book_;
    TableProgress& progress_;
    lxw_format* bold_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    lxw_row_t row_ = 0;
    SheetNames names_;
    std::vector<double> widths_;
    std::string text_;
    std::string error_;
};

bool readWhole(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return in.good() || in.eof();
}

// A finished workbook is a zip archive: local header first, end of the central directory last.
bool looksWhole(std::string_view bytes) {
    // The end record is 22 bytes and a comment of at most 65535 may follow it.
    constexpr size_t kEndRecord = 22, kMostComment = 65535;
    if (bytes.size() < kEndRecord || !bytes.starts_with("PK\x03\x04"))
        return false;
    // Searched from the back, as the record comes last. In a file of 1000 bytes without a comment
    // it starts at 978, and 978 + 22 just fits; the same file cut off at 990 bytes fails.
    const size_t end = bytes.rfind("PK\x05\x06");
    return end != std::string_view::npos && end + kEndRecord <= bytes.size() &&
           bytes.size() - end <= kEndRecord + kMostComment;
}

constexpr std::string_view kWorkbookMark = "Results workbook written by Scoralis; sha256 ";
constexpr size_t kEndRecord = 22;

// The archive with its comment: the mark and the fingerprint of every byte before the comment's
// length field. The archive was written without a comment, so its end record ends the bytes.
bool markAsOurs(std::string& bytes) {
    if (bytes.size() < kEndRecord || bytes.compare(bytes.size() - kEndRecord, 4, "PK\x05\x06") != 0 ||
        bytes[bytes.size() - 2] != 0 || bytes[bytes.size() - 1] != 0)
        return false;
    const std::string comment =
        std::string(kWorkbookMark) + sha256Hex(std::string_view(bytes).substr(0, bytes.size() - 2));
    bytes[bytes.size() - 2] = static_cast<char>(comment.size() & 0xff);
    bytes[bytes.size() - 1] = static_cast<char>(comment.size() >> 8);
    bytes += comment;
    return true;
}

}  // namespace

bool isOurWorkbook(const std::string& path) {
    std::string bytes;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > (off_t{1} << 32) ||
        !readWhole(path, bytes) || !bytes.starts_with("PK\x03\x04"))
        return false;
    const size_t commentSize = kWorkbookMark.size() + 64;
    if (bytes.size() < kEndRecord + commentSize)
        return false;
    const size_t end = bytes.size() - commentSize - kEndRecord;
    if (bytes.compare(end, 4, "PK\x05\x06") != 0 ||
        static_cast<unsigned char>(bytes[end + 20]) != (commentSize & 0xff) ||
        static_cast<unsigned char>(bytes[end + 21]) != (commentSize >> 8))
        return false;
    const std::string_view comment = std::string_view(bytes).substr(bytes.size() - commentSize);
    return comment.starts_with(kWorkbookMark) &&
           comment.substr(kWorkbookMark.size()) ==
               sha256Hex(std::string_view(bytes).substr(0, end + 20));
}

ExportOutcome exportXlsx(const ContestDocument& doc, const std::string& file,
                         const ExportProgress& progress) {
    if (file.empty() || file.back() == '/')
        return {false, "No workbook file named to write."};
    struct stat existing {};
    if (::stat(file.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode))
        return {false, file + " exists and is not a file."};
    // Only a workbook of ours is ever replaced: a contest, a link to one, notes, another
    // program's workbook are the user's.
    if (::stat(file.c_str(), &existing) == 0 && !isOurWorkbook(file))
        return {false, file + " is not a workbook written by this program; it is not replaced."};

    // The library writes the archive (and its own scratch files) into a private folder beside the
    // target; the finished bytes then replace the target like a saved contest.
    ScratchFolder scratchFolder;
    if (!scratchFolder.make(folderOf(file), ".workbook-"))
        return {false, "Can not write in the folder " + folderOf(file) + " (" +
                           std::strerror(errno) + ")."};
    const std::string& work = scratchFolder.path();
    struct RemoveWork {
        const std::string& path;
        ~RemoveWork() { removeFolderTree(path); }
    } removeWork{work};

    const std::string scratch = work + "/workbook.xlsx";
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = const_cast<char*>(work.c_str());
    lxw_workbook* book = workbook_new_opt(scratch.c_str(), &options);
    if (book == nullptr)
        return {false, "Could not start the workbook " + file + "."};

    // Packing the sheets into the archive at the close takes about as long as writing the rows,
    // so the rows fill the first half of the bar.
    TableProgress rows(progress, 2 * resultRowCount(doc, true));
    WorkbookSink sink(book, rows);
    writeScoresTable(doc, sink);
    writeIndividualsTable(doc, sink);
    writeTeamsTable(doc, sink);
    writeCategoryTables(doc, sink);
    const lxw_error closed = workbook_close(book);
    if (!sink.ok())
        return {false, "Could not write " + file + " (" + sink.error() + "); nothing was changed."};
    if (closed != LXW_NO_ERROR)
        return {false, "Could not write " + file + " (" + lxw_strerror(closed) +
                           "); nothing was changed."};

    std::string bytes;
    if (!readWhole(scratch, bytes) || !looksWhole(bytes) || !markAsOurs(bytes))
        return {false, "Could not write " + file +
                           " (the workbook came out incomplete); nothing "
                           "was changed."};
    if (!writeFileAtomically(file, bytes)) {
        const int cause = errno;
        return {false, "Could not write " + file + " (" + std::strerror(cause) +
                           "); nothing was changed."};
    }
    rows.finish();
    return {true, file};
}

}  // namespace scoralis
