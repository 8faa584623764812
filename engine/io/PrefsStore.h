// The preference store's database: one SQLite file in the app's persistent data folder, opened
// when the current Engine first uses preferences and closed with it.
//
// Durability: every write is its own transaction (autocommit), written to the database's
// write-ahead log file before the call returns; a batch is one transaction of several writes. With synchronous=NORMAL the log is not flushed to
// the disk on every commit: a killed or crashed process loses nothing; a power loss or system crash
// may lose the last writes but never corrupts the store.
//
// A file that SQLite finds is not a database or is corrupt (also a folder under the name) is set aside
// as "<file>.damaged-<n>" (with its "-wal"/"-shm" files), never deleted, an error line is logged and a
// fresh store is opened. Any other failure (a read-only folder or file, an I/O error, a failed open,
// busy, locked, out of memory, disk full) leaves the file untouched, logs an error and the store lives
// in memory for this run, as it does when a fresh store cannot be made; every change is then reported
// in the log as not kept.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/io/PlayerPrefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefsStore : public Service {
public:
    PrefsStore();
    ~PrefsStore() override;
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // The database's file name inside Paths::persistentDataPath() (default "PlayerPrefs.sqlite"; ""
    // restores it). Read when a store opens, so a change applies from the next Engine on.
    static void SetFileName(std::string name);
    static std::string fileName();

    const std::string& path() const { return path_; }  // ":memory:" when no file could be used
    bool memoryOnly() const { return memoryOnly_; }

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    // Nothing when the key is missing or holds another type.
    std::optional<int> GetInt(std::string_view key);
    std::optional<float> GetFloat(std::string_view key);
    std::optional<std::string> GetString(std::string_view key);
    bool HasKey(std::string_view key);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // The writes in order inside one transaction: committed together, or (a failed write, a failed
    // commit) rolled back with an error line, the old values kept. A process that dies before the
    // commit leaves the old values too.
    void SetBatch(std::span<const PrefsWrite> writes);

    // Tests: called inside a batch after its writes, just before the commit (a child process stops
    // there to show that an unfinished batch leaves the old values). Process-wide; empty by default.
    static void SetBeforeCommitHook(std::function<void()> hook);

private:
    enum class Type { Int = 1, Float = 2, Text = 3 };
    int Open(const std::string& path, std::string& error);  // an SQLite result code
    void Close();
    static std::string SetAside(const std::string& file);   // the new name, or "" when it failed
    bool Run(sqlite3_stmt* s, std::string_view key, const char* what);  // true when a row came back
    void ReportNotKept(std::string_view key);
    template <class Bind>
    void Write(std::string_view key, Type type, Bind bindValue);
    // Binds and runs the insert; false (with an error line) when the key or value cannot be bound or
    // the step fails.
    template <class Bind>
    bool Put(std::string_view key, Type type, Bind bindValue);
    bool Exec(const char* sql, const char* what);
    template <class ReadValue>
    auto Read(std::string_view key, Type type, ReadValue read) -> std::optional<decltype(read(nullptr))>;

    std::string path_;
    bool memoryOnly_ = false;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
};

}  // namespace engine
