/*
 * Wraps one SQLite connection and its prepared statements, turning SQL failures into log lines and
 * false results instead of exceptions. Open creates the folder, the file and the tables, and
 * Prepare then hands out statements that borrow the connection. A statement is bound first, then
 * either stepped row by row and read through Int and Text, or run once. Statements have to be gone
 * before the ServicesDb is destroyed, since sqlite3_close refuses a connection that still has
 * unfinalized ones.
 */
#include "standin/ServicesDb.h"

#include <filesystem>

#include "engine/core/Log.h"

namespace standin {

namespace {
// Runs at every open. IF NOT EXISTS keeps existing tables as they are, so a column added here does
// not reach a file that already has the table. The primary keys carry rules that the inserts rely
// on, such as one weekly row per player and week.
constexpr const char* kSchema = R"sql(
PRAGMA journal_mode=WAL;
PRAGMA synchronous=FULL;
CREATE TABLE IF NOT EXISTS players (
  openid TEXT PRIMARY KEY NOT NULL,
  dataVersion INTEGER NOT NULL DEFAULT 0,
  gameData TEXT NOT NULL DEFAULT '{}',
  score INTEGER NOT NULL DEFAULT 0,
  scoreAt INTEGER NOT NULL DEFAULT 0,
  nickName TEXT NOT NULL DEFAULT '',
  avatarUrl TEXT NOT NULL DEFAULT '',
  province TEXT NOT NULL DEFAULT '',
  addData TEXT NOT NULL DEFAULT '{"headIconId":1,"headBorderId":1}');
CREATE TABLE IF NOT EXISTS weekly (
  openid TEXT NOT NULL, week INTEGER NOT NULL, score INTEGER NOT NULL, at INTEGER NOT NULL,
  PRIMARY KEY (openid, week));
CREATE TABLE IF NOT EXISTS rank_awards (
  openid TEXT NOT NULL, week INTEGER NOT NULL, PRIMARY KEY (openid, week));
CREATE TABLE IF NOT EXISTS invites (invitee TEXT PRIMARY KEY NOT NULL, sharer TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS mails (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  owner TEXT NOT NULL,
  emailType INTEGER NOT NULL,
  title TEXT NOT NULL, content TEXT NOT NULL,
  createdMs INTEGER NOT NULL, expireTime TEXT NOT NULL,
  rewards TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS mail_status (
  mailId INTEGER NOT NULL, openid TEXT NOT NULL, status INTEGER NOT NULL,
  PRIMARY KEY (mailId, openid));
CREATE TABLE IF NOT EXISTS tokens (
  token TEXT PRIMARY KEY NOT NULL, openid TEXT NOT NULL, appid TEXT NOT NULL,
  issuedMs INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS redeem_codes (code TEXT PRIMARY KEY NOT NULL, awards TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS redeem_used (
  code TEXT NOT NULL, userid TEXT NOT NULL, PRIMARY KEY (code, userid));
CREATE TABLE IF NOT EXISTS orders (
  orderId TEXT PRIMARY KEY NOT NULL, openid TEXT NOT NULL, productId INTEGER NOT NULL,
  price TEXT NOT NULL, status TEXT NOT NULL, paidMs INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);
)sql";
}  // namespace

Statement::Statement(sqlite3* db, const char* sql) : db_(db) {
    // A failed prepare leaves stmt_ null. Step and Run test for that and return false, so a bad
    // statement is logged once, here.
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK)
        eng::Log::Error(std::string("===>services: bad statement: ") + sqlite3_errmsg(db));
}

Statement::~Statement() {
    sqlite3_finalize(stmt_);
}

void Statement::BindOne(int index, int64_t value) {
    // Parameter numbers start at 1, which is why Bind increments its index before the first call;
    // column numbers in Int and Text start at 0.
    sqlite3_bind_int64(stmt_, index, value);
}

void Statement::BindOne(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, because an argument of Bind may be a temporary
    // that is gone when the statement runs. The explicit length means the view needs no
    // terminator.
    sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
}

bool Statement::Step() {
    // Columns may be read only after a call that returned true.
    if (!stmt_) return false;
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) eng::Log::Error(std::string("===>services: ") + sqlite3_errmsg(db_));
    return false;
}

bool Statement::Run() {
    if (!stmt_) return false;
    int rc = sqlite3_step(stmt_);
    // True means no error, not that a row was written: an INSERT OR IGNORE that skips a duplicate
    // also ends in SQLITE_DONE. Changes tells the two apart.
    if (rc == SQLITE_DONE || rc == SQLITE_ROW) return true;
    eng::Log::Error(std::string("===>services: ") + sqlite3_errmsg(db_));
    return false;
}

int64_t Statement::Int(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

std::string Statement::Text(int column) const {
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    // The byte count is asked for after the text, since the conversion to text can change it. An
    // SQL NULL comes back as a null pointer and becomes an empty string.
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt_, column)))
                : std::string();
}

std::unique_ptr<ServicesDb> ServicesDb::Open(const std::string& dir, std::string* error) {
    std::error_code ec;
    // The error code overload does not throw; if the folder cannot be made, opening the file below
    // fails and reports it.
    std::filesystem::create_directories(dir, ec);
    // Owned before the open call because SQLite usually returns a handle even when opening fails,
    // and the destructor then closes it.
    auto db = std::unique_ptr<ServicesDb>(new ServicesDb());
    std::string file = (std::filesystem::path(dir) / "services.db").string();
    if (sqlite3_open_v2(file.c_str(), &db->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
        if (error) *error = "cannot open " + file;
        return nullptr;
    }
    // A lock held by another connection is waited for up to two seconds before a statement fails
    // as busy.
    sqlite3_busy_timeout(db->db_, 2000);
    char* message = nullptr;
    if (sqlite3_exec(db->db_, kSchema, nullptr, nullptr, &message) != SQLITE_OK) {
        if (error) *error = file + ": " + (message ? message : "schema failed");
        sqlite3_free(message);
        return nullptr;
    }
    return db;
}

ServicesDb::~ServicesDb() {
    if (db_) sqlite3_close(db_);
}

bool ServicesDb::Exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    eng::Log::Error(std::string("===>services: ") + (message ? message : sqlite3_errmsg(db_)));
    // SQLite allocates the message, so it has to be released with sqlite3_free, which accepts
    // null.
    sqlite3_free(message);
    return false;
}

}  // namespace standin
