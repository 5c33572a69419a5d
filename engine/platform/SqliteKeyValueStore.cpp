/*
 * Keeps typed values in one SQLite table and serves its calls with statements prepared once in
 * Open. Those statements are shared between calls, so each use has to end with a reset before the
 * next bind; StatementReset does this when the scope ends. Writes go through RunWrite, which logs
 * a failure instead of returning it. The typed reads give the caller's fallback when the row is
 * absent or holds another type.
 */
#include "engine/platform/SqliteKeyValueStore.h"

#include <sqlite3.h>

#include <filesystem>

#include "engine/core/Log.h"

namespace eng {

namespace {

bool Exec(sqlite3* db, const char* sql, std::string* error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    // The text is copied into the string before sqlite3_free releases it; freeing a null message
    // does nothing.
    if (error) *error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

// Resets a statement when the read or write is done with it.
struct StatementReset {
    sqlite3_stmt* stmt;
    ~StatementReset() {
        // SQLite refuses to bind to a statement that has been stepped and not reset. Clearing the
        // bindings also drops the copies of the last key and value.
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

}  // namespace

std::shared_ptr<SqliteKeyValueStore> SqliteKeyValueStore::Open(const std::string& path,
                                                               std::string* error) {
    std::error_code ec;
    auto folder = std::filesystem::path(path).parent_path();
    // A bare file name has no parent folder to create. A failure here is not reported by itself;
    // opening the file then fails and gives the error.
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);

    // The constructor is private, which std::make_shared could not call. From here on each early
    // return destroys the store, and its destructor releases whatever was opened or prepared.
    std::shared_ptr<SqliteKeyValueStore> store(new SqliteKeyValueStore());
    store->path_ = path;
    if (sqlite3_open_v2(path.c_str(), &store->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and the message is read from
        // it. The handle is null only when it could not be allocated.
        if (error) *error = store->db_ ? sqlite3_errmsg(store->db_) : "out of memory";
        return nullptr;
    }
    sqlite3* db = store->db_;
    sqlite3_busy_timeout(db, 2000);
    // NORMAL leaves syncing to the log's checkpoints. A commit is in the
    // log when the write returns, so it survives the game's crash; a power
    // cut may take the last ones back, never the file. Syncing every commit
    // instead held the frame that saved for up to 60 ms on a busy disk.
    if (!Exec(db,
              "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
              "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value);",
              error))
        return nullptr;
    auto prepare = [&](const char* sql, sqlite3_stmt** out) {
        // The persistent flag tells SQLite that the statement will be kept and reused for a long
        // time.
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr) == SQLITE_OK)
            return true;
        if (error) *error = sqlite3_errmsg(db);
        return false;
    };
    if (!prepare("INSERT INTO kv (key, value) VALUES (?1, ?2) "
                 "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                 &store->put_) ||
        !prepare("SELECT value FROM kv WHERE key = ?1", &store->get_) ||
        !prepare("DELETE FROM kv WHERE key = ?1", &store->erase_) ||
        !prepare("DELETE FROM kv", &store->clear_))
        return nullptr;
    return store;
}

SqliteKeyValueStore::~SqliteKeyValueStore() {
    // Statements go first, because sqlite3_close refuses a connection that still has some.
    // Finalizing a null pointer does nothing, which covers an Open that stopped halfway.
    for (sqlite3_stmt* s : {put_, get_, erase_, clear_}) sqlite3_finalize(s);
    if (db_) sqlite3_close(db_);
}

sqlite3_stmt* SqliteKeyValueStore::Bound(sqlite3_stmt* stmt, const std::string& key) const {
    // SQLite takes its own copy of the key, and the explicit length keeps zero bytes inside it.
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    return stmt;
}

void SqliteKeyValueStore::RunWrite(sqlite3_stmt* stmt, const std::string& key) const {
    // The reset runs after the log line below, so sqlite3_errmsg still describes the failed step.
    StatementReset reset{stmt};
    if (sqlite3_step(stmt) != SQLITE_DONE)
        Log::Error("===>store write failed for key " + key + ": " + sqlite3_errmsg(db_));
}

void SqliteKeyValueStore::SetInt(const std::string& key, int value) {
    sqlite3_bind_int(Bound(put_, key), 2, value);
    RunWrite(put_, key);
}

void SqliteKeyValueStore::SetFloat(const std::string& key, float value) {
    sqlite3_bind_double(Bound(put_, key), 2, value);
    RunWrite(put_, key);
}

void SqliteKeyValueStore::SetString(const std::string& key, const std::string& value) {
    sqlite3_bind_text(Bound(put_, key), 2, value.data(), static_cast<int>(value.size()),
                      SQLITE_TRANSIENT);
    RunWrite(put_, key);
}

int SqliteKeyValueStore::GetInt(const std::string& key, int fallback) const {
    StatementReset reset{get_};
    if (sqlite3_step(Bound(get_, key)) != SQLITE_ROW) return fallback;
    // No conversion between types: a key written by SetFloat, even as 3.0, gives the fallback
    // here.
    return sqlite3_column_type(get_, 0) == SQLITE_INTEGER ? sqlite3_column_int(get_, 0) : fallback;
}

float SqliteKeyValueStore::GetFloat(const std::string& key, float fallback) const {
    StatementReset reset{get_};
    if (sqlite3_step(Bound(get_, key)) != SQLITE_ROW) return fallback;
    return sqlite3_column_type(get_, 0) == SQLITE_FLOAT
               ? static_cast<float>(sqlite3_column_double(get_, 0))
               : fallback;
}

std::string SqliteKeyValueStore::GetString(const std::string& key,
                                           const std::string& fallback) const {
    StatementReset reset{get_};
    if (sqlite3_step(Bound(get_, key)) != SQLITE_ROW || sqlite3_column_type(get_, 0) != SQLITE_TEXT)
        return fallback;
    // The column's memory is valid only until the reset, so the returned string is built before
    // the guard runs. Text is fetched before its byte count, the order SQLite advises.
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(get_, 0));
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(get_, 0)));
}

bool SqliteKeyValueStore::HasKey(const std::string& key) const {
    StatementReset reset{get_};
    return sqlite3_step(Bound(get_, key)) == SQLITE_ROW;
}

void SqliteKeyValueStore::DeleteKey(const std::string& key) {
    Bound(erase_, key);
    RunWrite(erase_, key);
}

void SqliteKeyValueStore::DeleteAll() {
    // The statement has no parameters; "*" only stands in for the key in the log.
    RunWrite(clear_, "*");
}

}  // namespace eng
