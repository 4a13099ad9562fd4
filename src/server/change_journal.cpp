/*
 * Stores accepted score changes as rows of one SQLite table, numbered in the order they were
 * appended. A batch goes in as one transaction, changes() gives the rows back for replay, and
 * forgetUpTo removes those the contest file already holds. For that, the server takes lastSequence
 * before a save and passes it on once the save succeeds. Until open() has succeeded, the calls
 * report failure, zero or an empty list.
 */
#include "server/change_journal.h"

#include <sqlite3.h>

#include "file/atomic_file.h"
#include "file/companion_path.h"

namespace scoralis {

namespace {

bool run(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Finalizes its statement at the end of the scope, as sqlite3_close refuses a connection with
// statements left. A failed prepare leaves stmt null, so users test it first.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
};

}  // namespace

ChangeJournal::~ChangeJournal() {
    close();
}

void ChangeJournal::close() {
    if (db_)
        sqlite3_close(db_);
    db_ = nullptr;
}

std::optional<std::string> ChangeJournal::open(const std::string& path) {
    close();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite usually hands back a connection even when opening fails. Its message is copied
        // before the close that frees it.
        std::string error = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        return "cannot open the journal " + path + ": " + error;
    }
    // Waits up to five seconds for another connection's lock before giving up.
    sqlite3_busy_timeout(db, 5000);
    // WAL with FULL: each commit is synced to the log before it returns.
    if (!run(db, "PRAGMA journal_mode=WAL") || !run(db, "PRAGMA synchronous=FULL") ||
        !run(db,
             "CREATE TABLE IF NOT EXISTS changes (seq INTEGER PRIMARY KEY AUTOINCREMENT, "
             "kind INTEGER NOT NULL, class INTEGER NOT NULL, number INTEGER NOT NULL, "
             "value INTEGER NOT NULL, station TEXT NOT NULL)")) {
        std::string error = sqlite3_errmsg(db);
        sqlite3_close(db);
        return "cannot open the journal " + path + ": " + error;
    }
    // Set only once the table is ready, so isOpen() is never true for a half-prepared journal.
    db_ = db;
    return std::nullopt;
}

bool ChangeJournal::append(const std::vector<JournalChange>& changes) {
    if (!db_)
        return false;
    // A batch without changes succeeds without a transaction, but only on an open journal.
    if (changes.empty())
        return true;
    // IMMEDIATE takes the write lock now, so a busy journal is noticed before any row is inserted.
    if (!run(db_, "BEGIN IMMEDIATE"))
        return false;
    {
        Statement insert(db_,
                         "INSERT INTO changes (kind, class, number, value, station) "
                         "VALUES (?, ?, ?, ?, ?)");
        if (!insert.stmt) {
            run(db_, "ROLLBACK");
            return false;
        }
        for (const JournalChange& change : changes) {
            sqlite3_bind_int(insert.stmt, 1, static_cast<int>(change.kind));
            sqlite3_bind_int(insert.stmt, 2, change.classIndex);
            sqlite3_bind_int(insert.stmt, 3, change.number);
            sqlite3_bind_int(insert.stmt, 4, change.value);
            sqlite3_bind_text(insert.stmt, 5, change.station.data(),
                              static_cast<int>(change.station.size()), SQLITE_TRANSIENT);
            // One failed row undoes the batch: if the third of three fails, none is kept.
            if (sqlite3_step(insert.stmt) != SQLITE_DONE) {
                run(db_, "ROLLBACK");
                return false;
            }
            // A stepped statement must be reset before the next row's values can be bound.
            sqlite3_reset(insert.stmt);
        }
    }
    if (!run(db_, "COMMIT")) {
        // A failed commit can leave the transaction open, which would make the next BEGIN fail.
        run(db_, "ROLLBACK");
        return false;
    }
    return true;
}

std::vector<JournalChange> ChangeJournal::changes() const {
    std::vector<JournalChange> out;
    if (!db_)
        return out;
    Statement select(db_, "SELECT kind, class, number, value, station FROM changes ORDER BY seq");
    while (select.stmt && sqlite3_step(select.stmt) == SQLITE_ROW) {
        const int kind = sqlite3_column_int(select.stmt, 0);
        // A number outside 0 to 2 is passed over, not cast to ScoreValue.
        if (kind < 0 || kind > 2)
            continue;
        JournalChange change;
        change.kind = static_cast<ScoreValue>(kind);
        change.classIndex = sqlite3_column_int(select.stmt, 1);
        change.number = sqlite3_column_int(select.stmt, 2);
        change.value = sqlite3_column_int(select.stmt, 3);
        // The pointer lasts only until the next step, so the text is copied.
        const unsigned char* station = sqlite3_column_text(select.stmt, 4);
        change.station = station ? reinterpret_cast<const char*>(station) : "";
        out.push_back(std::move(change));
    }
    return out;
}

int64_t ChangeJournal::lastSequence() const {
    if (!db_)
        return 0;
    // An empty table gives 0, and forgetting up to 0 removes nothing.
    Statement select(db_, "SELECT COALESCE(MAX(seq), 0) FROM changes");
    if (select.stmt && sqlite3_step(select.stmt) == SQLITE_ROW)
        return sqlite3_column_int64(select.stmt, 0);
    return 0;
}

// With rows 4, 5 and 6, forgetting up to 5 leaves 6, so changes appended after the number was
// taken survive.
bool ChangeJournal::forgetUpTo(int64_t sequence) {
    if (!db_)
        return false;
    Statement remove(db_, "DELETE FROM changes WHERE seq <= ?");
    if (!remove.stmt)
        return false;
    sqlite3_bind_int64(remove.stmt, 1, sequence);
    return sqlite3_step(remove.stmt) == SQLITE_DONE;
}

}  // namespace scoralis
