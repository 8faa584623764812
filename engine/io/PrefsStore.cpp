/*
 * Keeps typed preferences in one SQLite table, with a row per key holding a type number and the
 * value. The constructor opens and checks the file, moves a damaged one aside for a fresh one, and
 * otherwise falls back to an in-memory database. Open prepares the statements that later calls
 * bind, step and reset. Single writes go through Write to Put, batches call Put inside a
 * transaction, and typed reads go through Read. When db_ is null there is no store, and reads and
 * writes return early.
 */
#include "engine/io/PrefsStore.h"

#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <type_traits>
#include <variant>

#include "engine/io/Paths.h"

namespace engine {

namespace {
constexpr const char* kDefaultFileName = "PlayerPrefs.sqlite";
constexpr const char* kMemory = ":memory:";

// A store reads this only while it is constructed, so a later change does not move an open store.
std::string& FileNameSetting() {
    static std::string name;
    return name;
}

std::function<void()>& BeforeCommitHook() {
    static std::function<void()> hook;
    return hook;
}

// Looks at the entry itself, so a link whose target is gone still counts as present. A failed
// lookup reads as absent and does not throw.
bool PathExists(const std::string& p) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(p, ec));
}

// Only SQLite's word that the file is not a database or is corrupt marks it as damaged. Anything else
// (a read-only folder or file, an I/O error, a failed open, busy, locked, out of memory, disk full,
// another table layout) says nothing against the player's data: the file is left as it is.
bool IsDamage(int rc) {
    // Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
    // 0xff is 11, SQLITE_CORRUPT.
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

bool IsFolder(const std::string& p) {
    std::error_code ec;
    return std::filesystem::is_directory(std::filesystem::symlink_status(p, ec));
}

// Binds a text parameter by length (keys and values may hold any bytes, NUL included).
bool BindText(sqlite3_stmt* s, int index, std::string_view text) {
    if (text.size() > static_cast<size_t>(INT_MAX)) return false;
    // An empty view may hold a null pointer, which SQLite would bind as NULL instead of empty
    // text. SQLITE_STATIC makes no copy, so the caller's text must live until the bindings are
    // cleared.
    return sqlite3_bind_text(s, index, text.data() ? text.data() : "", static_cast<int>(text.size()), SQLITE_STATIC) ==
           SQLITE_OK;
}

// Resets a statement when the current call is done with it, so it holds no read lock in between.
struct ResetOnExit {
    sqlite3_stmt* s;
    ~ResetOnExit() {
        sqlite3_reset(s);
        // A reset keeps the bindings; without this the statement would hold pointers to the
        // caller's text after the call.
        sqlite3_clear_bindings(s);
    }
};
}  // namespace

void PrefsStore::SetBeforeCommitHook(std::function<void()> hook) { BeforeCommitHook() = std::move(hook); }

void PrefsStore::SetFileName(std::string name) { FileNameSetting() = std::move(name); }
std::string PrefsStore::fileName() { return FileNameSetting().empty() ? kDefaultFileName : FileNameSetting(); }

PrefsStore::PrefsStore() {
    if (auto file = Paths::PathInFolder(Paths::persistentDataPath(), fileName())) {
        std::string error = "a folder is in its place";
        // A folder under the name is certainly not a database; setting it aside loses nothing.
        int rc = IsFolder(*file) ? SQLITE_NOTADB : Open(*file, error);
        if (rc == SQLITE_OK) return;
        Log::Error("PlayerPrefs: cannot use the database " + *file + ": " + error);
        // A lock or a full disk may pass, so the file stays and this run goes on to the in-memory
        // store.
        if (!IsDamage(rc)) {
            if (PathExists(*file))
                Log::Error("PlayerPrefs: the database " + *file + " is left untouched; it is used again at the next start");
        } else if (PathExists(*file)) {
            std::string aside = SetAside(*file);
            if (!aside.empty()) {
                Log::Error("PlayerPrefs: the damaged database was set aside as " + aside + "; starting a fresh store");
                if (Open(*file, error) == SQLITE_OK) return;
                Log::Error("PlayerPrefs: cannot open a fresh database " + *file + ": " + error);
            }
        }
    }
    // Reached when the name is refused, the file must be left alone, or no fresh database could
    // take its place.
    Log::Error("PlayerPrefs: preferences are kept in memory only for this run");
    memoryOnly_ = true;
    std::string error;
    // A failed Open has closed the connection, so db_ is null from here on.
    if (Open(kMemory, error) != SQLITE_OK) Log::Error("PlayerPrefs: no store at all: " + error);
}

PrefsStore::~PrefsStore() { Close(); }

// Returns SQLITE_OK with the statements ready, or an error code with the connection closed and the
// error text filled in, so it can be called again with another path.
int PrefsStore::Open(const std::string& path, std::string& error) {
    path_ = path;
    int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // The message is taken as a string because sqlite3_errmsg points into the connection that
    // Close releases. The result is never SQLITE_OK, which the caller would take for an open
    // store.
    auto fail = [&](int code, std::string message) {
        error = std::move(message);
        Close();
        return code == SQLITE_OK ? SQLITE_CORRUPT : code;
    };
    if (rc != SQLITE_OK) return fail(rc, db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
    // SQLite opens a file it may not write read-only, silently; the store needs to write.
    if (path != kMemory && sqlite3_db_readonly(db_, "main") == 1)
        return fail(SQLITE_READONLY, "the file or its folder is read-only");
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 1000);
    std::string check;
    auto firstColumn = [](void* out, int columns, char** values, char**) {
        auto& text = *static_cast<std::string*>(out);
        if (!text.empty()) text += "; ";
        text += columns > 0 && values[0] ? values[0] : "";
        return 0;
    };
    // The app holds the file alone while it runs: with the lock taken before WAL is entered (or a WAL
    // file first read), SQLite keeps the log index in memory (no "-shm" file) and takes no file locks
    // per call. Nothing is written before the file is known to be sound and of this store's layout,
    // so a file that is refused stays byte for byte as it was.
    if ((rc = sqlite3_exec(db_, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return fail(rc, sqlite3_errmsg(db_));
    // Opening does not validate the contents, so damage shows here. The statement can succeed and
    // still report problems as rows; a sound file gives the single row "ok".
    if ((rc = sqlite3_exec(db_, "PRAGMA quick_check", firstColumn, &check, nullptr)) != SQLITE_OK)
        return fail(rc, sqlite3_errmsg(db_));
    if (check != "ok") return fail(SQLITE_CORRUPT, "integrity check: " + check);
    // With a null column name this only asks whether the table exists; a new file has none and
    // skips the probe.
    if (sqlite3_table_column_metadata(db_, "main", "prefs", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* probe = nullptr;
        // Compiling is enough, so the query is never stepped. A missing column gives SQLITE_ERROR,
        // which IsDamage rejects, and the file is not set aside.
        rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs WHERE 0", -1, &probe, nullptr);
        sqlite3_finalize(probe);
        if (rc != SQLITE_OK) return fail(rc, std::string("another table layout: ") + sqlite3_errmsg(db_));
    }
    // The table comes last, so that creating it already uses the journal and sync modes set before
    // it.
    const char* setup[] = {
        "PRAGMA journal_mode=WAL",
        "PRAGMA synchronous=NORMAL",
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID",
    };
    for (const char* sql : setup)
        if ((rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr)) != SQLITE_OK) return fail(rc, sqlite3_errmsg(db_));
    // The key is the primary key, so a new write replaces type and value together: SetInt and then
    // SetString on one key leave one Text row.
    struct {
        sqlite3_stmt** out;
        const char* sql;
    } statements[] = {
        {&set_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"},
        {&get_, "SELECT type, value FROM prefs WHERE key = ?1"},
        {&delete_, "DELETE FROM prefs WHERE key = ?1"},
        {&deleteAll_, "DELETE FROM prefs"},
    };
    for (auto& st : statements)
        if ((rc = sqlite3_prepare_v3(db_, st.sql, -1, SQLITE_PREPARE_PERSISTENT, st.out, nullptr)) != SQLITE_OK)
            return fail(rc, sqlite3_errmsg(db_));
    return SQLITE_OK;
}

// Also works after a partial Open, since SQLite accepts null statements and a null connection. The
// pointers are cleared because the destructor calls this again after a failed Open, and finalizing
// a statement twice is undefined.
void PrefsStore::Close() {
    for (sqlite3_stmt** s : {&set_, &get_, &delete_, &deleteAll_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

// Renames the file to the first free name, such as PlayerPrefs.sqlite.damaged-1, and returns that
// name, or an empty string on failure.
std::string PrefsStore::SetAside(const std::string& file) {
    for (int n = 1; n < 10000; ++n) {
        std::string aside = file + ".damaged-" + std::to_string(n);
        // On POSIX a rename replaces an existing file, and a leftover log under the new name could
        // be taken for the copy's own, so all three names must be free.
        if (PathExists(aside) || PathExists(aside + "-wal") || PathExists(aside + "-shm")) continue;
        if (std::rename(file.c_str(), aside.c_str()) != 0) {
            Log::Error("PlayerPrefs: cannot set the database aside as " + aside);
            return {};
        }
        // The log files belong to the set-aside copy; left here they would be applied to the new one.
        for (const char* suffix : {"-wal", "-shm"})
            if (PathExists(file + suffix) && std::rename((file + suffix).c_str(), (aside + suffix).c_str()) != 0)
                Log::Error("PlayerPrefs: cannot set aside " + file + suffix);
        return aside;
    }
    Log::Error("PlayerPrefs: too many set-aside databases beside " + file);
    return {};
}

// Steps a statement that is already bound and tells whether it gave a row. A successful delete
// gives none and returns false, so only HasKey uses the result.
bool PrefsStore::Run(sqlite3_stmt* s, std::string_view key, const char* what) {
    ResetOnExit reset{s};
    int rc = sqlite3_step(s);
    if (rc == SQLITE_DONE || rc == SQLITE_ROW) return rc == SQLITE_ROW;
    Log::Error(std::string("PlayerPrefs: cannot ") + what + " \"" + std::string(key) + "\": " + sqlite3_errmsg(db_));
    return false;
}

void PrefsStore::ReportNotKept(std::string_view key) {
    if (memoryOnly_)
        Log::Error("PlayerPrefs: the change of \"" + std::string(key.substr(0, 200)) +
                   "\" is kept in memory only and lost when the game ends (no database file)");
}

// Needs an open db_, which Write and SetBatch check first. bindValue fills parameter 3, and the
// result lets SetBatch stop at the first failure.
template <class Bind>
bool PrefsStore::Put(std::string_view key, Type type, Bind bindValue) {
    if (!BindText(set_, 1, key) || sqlite3_bind_int(set_, 2, static_cast<int>(type)) != SQLITE_OK || !bindValue(set_)) {
        sqlite3_reset(set_);
        sqlite3_clear_bindings(set_);
        Log::Error("PlayerPrefs: cannot write \"" + std::string(key.substr(0, 200)) + "\": key or value too long");
        return false;
    }
    ResetOnExit reset{set_};
    int rc = sqlite3_step(set_);
    if (rc == SQLITE_DONE || rc == SQLITE_ROW) return true;
    Log::Error("PlayerPrefs: cannot write \"" + std::string(key.substr(0, 200)) + "\": " + sqlite3_errmsg(db_));
    return false;
}

template <class Bind>
void PrefsStore::Write(std::string_view key, Type type, Bind bindValue) {
    if (!db_) return;
    ReportNotKept(key);
    Put(key, type, bindValue);
}

bool PrefsStore::Exec(const char* sql, const char* what) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    Log::Error(std::string("PlayerPrefs: cannot ") + what + ": " + sqlite3_errmsg(db_));
    return false;
}

void PrefsStore::SetBatch(std::span<const PrefsWrite> writes) {
    if (!db_ || writes.empty()) return;
    for (const PrefsWrite& w : writes) ReportNotKept(w.key);
    // IMMEDIATE asks for the write lock at once, so a conflict shows before any entry is written.
    if (!Exec("BEGIN IMMEDIATE", "begin a batch")) return;
    bool ok = true;
    for (const PrefsWrite& w : writes) {
        // The variant's held type picks both the type number and the bind call. A key given twice
        // ends with its later value.
        ok = std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, int>)
                    return Put(w.key, Type::Int, [&](sqlite3_stmt* st) { return sqlite3_bind_int(st, 3, v) == SQLITE_OK; });
                else if constexpr (std::is_same_v<V, float>)
                    return Put(w.key, Type::Float,
                               [&](sqlite3_stmt* st) { return sqlite3_bind_double(st, 3, v) == SQLITE_OK; });
                else
                    return Put(w.key, Type::Text, [&](sqlite3_stmt* st) { return BindText(st, 3, v); });
            },
            w.value);
        if (!ok) break;
    }
    if (ok && BeforeCommitHook()) BeforeCommitHook()();
    // A failed COMMIT can leave the transaction open, and the next BEGIN would then fail, so it
    // falls through to ROLLBACK. That result is ignored because SQLite may already have ended the
    // transaction itself.
    if (ok && Exec("COMMIT", "commit a batch")) return;
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    std::string keys;
    for (const PrefsWrite& w : writes) keys += (keys.empty() ? "\"" : ", \"") + std::string(w.key.substr(0, 200)) + "\"";
    Log::Error("PlayerPrefs: the batch of " + keys + " was not stored; the old values stay");
}

template <class ReadValue>
auto PrefsStore::Read(std::string_view key, Type type, ReadValue read) -> std::optional<decltype(read(nullptr))> {
    if (!db_ || !BindText(get_, 1, key)) return std::nullopt;
    ResetOnExit reset{get_};
    int rc = sqlite3_step(get_);
    // A row of another type reads as nothing, with no log line. The value is copied out before the
    // guard resets the statement, which would invalidate column pointers.
    if (rc == SQLITE_ROW && sqlite3_column_int(get_, 0) == static_cast<int>(type)) return read(get_);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        Log::Error("PlayerPrefs: cannot read \"" + std::string(key) + "\": " + sqlite3_errmsg(db_));
    return std::nullopt;
}

void PrefsStore::SetInt(std::string_view key, int value) {
    Write(key, Type::Int, [&](sqlite3_stmt* s) { return sqlite3_bind_int(s, 3, value) == SQLITE_OK; });
}

void PrefsStore::SetFloat(std::string_view key, float value) {
    // SQLite keeps NaN as NULL; the type column still says float, and NULL reads back as NaN.
    Write(key, Type::Float, [&](sqlite3_stmt* s) { return sqlite3_bind_double(s, 3, value) == SQLITE_OK; });
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
    Write(key, Type::Text, [&](sqlite3_stmt* s) { return BindText(s, 3, value); });
}

std::optional<int> PrefsStore::GetInt(std::string_view key) {
    // Read as 64 bits so that a number outside int is refused: 4294967297 would otherwise be cut
    // to 1.
    auto v = Read(key, Type::Int, [](sqlite3_stmt* s) { return sqlite3_column_int64(s, 1); });
    if (!v || *v < INT_MIN || *v > INT_MAX) return std::nullopt;
    return static_cast<int>(*v);
}

std::optional<float> PrefsStore::GetFloat(std::string_view key) {
    return Read(key, Type::Float, [](sqlite3_stmt* s) {
        return sqlite3_column_type(s, 1) == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                         : static_cast<float>(sqlite3_column_double(s, 1));
    });
}

std::optional<std::string> PrefsStore::GetString(std::string_view key) {
    return Read(key, Type::Text, [](sqlite3_stmt* s) {
        // The text is fetched before its byte count, because fetching may convert the value and
        // change the count. Using the count keeps text after a NUL byte.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
        return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(s, 1)));
    });
}

bool PrefsStore::HasKey(std::string_view key) {
    if (!db_ || !BindText(get_, 1, key)) return false;
    // A row of any type counts, so this can be true where GetInt finds nothing.
    return Run(get_, key, "read");
}

void PrefsStore::DeleteKey(std::string_view key) {
    if (!db_) return;
    ReportNotKept(key);
    // Deleting an absent key is no error: the statement simply changes no row.
    if (BindText(delete_, 1, key)) Run(delete_, key, "delete");
}

void PrefsStore::DeleteAll() {
    if (!db_) return;
    // The "*" appears only in log lines; the statement has no parameters and removes every row.
    ReportNotKept("*");
    Run(deleteAll_, "*", "delete");
}

}  // namespace engine
