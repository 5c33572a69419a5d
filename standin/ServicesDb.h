#pragma once
// The services' SQLite file: one connection, prepared statements with bound
// parameters (nothing from a request is ever pasted into SQL).
#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace standin {

class Statement {
  public:
    Statement(sqlite3* db, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    template <class... Args>
    Statement& Bind(const Args&... args) {
        int index = 0;
        (BindOne(++index, args), ...);
        return *this;
    }
    // Next row; false at the end (or on an error, which it records).
    bool Step();
    // Runs a statement that returns no rows; false on an error.
    bool Run();

    int64_t Int(int column) const;
    std::string Text(int column) const;

  private:
    void BindOne(int index, int64_t value);
    void BindOne(int index, int value) { BindOne(index, static_cast<int64_t>(value)); }
    void BindOne(int index, std::string_view value);
    void BindOne(int index, const std::string& value) { BindOne(index, std::string_view(value)); }
    void BindOne(int index, const char* value) { BindOne(index, std::string_view(value)); }

    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

class ServicesDb {
  public:
    // Opens or creates <dir>/services.db with the services' tables.
    static std::unique_ptr<ServicesDb> Open(const std::string& dir, std::string* error);
    ~ServicesDb();

    Statement Prepare(const char* sql) { return Statement(db_, sql); }
    bool Exec(const char* sql);
    // All of a request's writes land together or not at all.
    void Begin() { Exec("BEGIN IMMEDIATE"); }
    void Commit() { Exec("COMMIT"); }
    int64_t LastInsertId() const { return sqlite3_last_insert_rowid(db_); }
    int Changes() const { return sqlite3_changes(db_); }

  private:
    sqlite3* db_ = nullptr;
};

}  // namespace standin
