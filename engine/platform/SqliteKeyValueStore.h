#pragma once
// The key-value store in one SQLite file. Every write is its own
// transaction in a write-ahead log, so a crash of the game at any moment
// leaves the file readable with every write that returned; a power cut may
// lose the last writes, never the file (the log is synced at checkpoints,
// not in the frame that writes).
#include <memory>
#include <string>

#include "engine/platform/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class SqliteKeyValueStore : public KeyValueStore {
  public:
    // Opens or creates the file (and its folder). Null, with `error` set, when
    // it cannot be opened.
    static std::shared_ptr<SqliteKeyValueStore> Open(const std::string& path,
                                                     std::string* error = nullptr);
    ~SqliteKeyValueStore() override;

    void SetInt(const std::string& key, int value) override;
    int GetInt(const std::string& key, int fallback = 0) const override;
    void SetFloat(const std::string& key, float value) override;
    float GetFloat(const std::string& key, float fallback = 0) const override;
    void SetString(const std::string& key, const std::string& value) override;
    std::string GetString(const std::string& key, const std::string& fallback = "") const override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;

    const std::string& path() const { return path_; }

  private:
    SqliteKeyValueStore() = default;
    sqlite3_stmt* Bound(sqlite3_stmt* stmt, const std::string& key) const;
    void RunWrite(sqlite3_stmt* stmt, const std::string& key) const;

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    sqlite3_stmt* clear_ = nullptr;
};

}  // namespace eng
