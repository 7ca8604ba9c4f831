#include "engine/prefs/preference_store.h"

#include <sqlite3.h>

#include <charconv>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

namespace gb {

namespace fs = std::filesystem;

namespace {

constexpr int kSchemaVersion = 1;
constexpr int kBusyTimeoutMs = 2000;

// Stored type codes; part of the file format, never renumber.
constexpr int kStoredInt = 0;
constexpr int kStoredFloat = 1;
constexpr int kStoredString = 2;

int StoredType(PreferenceStore::Type t) {
  switch (t) {
    case PreferenceStore::Type::Int:
      return kStoredInt;
    case PreferenceStore::Type::Float:
      return kStoredFloat;
    case PreferenceStore::Type::String:
      break;
  }
  return kStoredString;
}

std::string IntText(int v) {
  char buf[16];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// Shortest text that parses back to the same bits.
std::string FloatText(float v) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

bool ParseInt(std::string_view text, int& out) {
  if (text.empty()) return false;
  auto r = std::from_chars(text.data(), text.data() + text.size(), out);
  return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

bool ParseFloat(std::string_view text, float& out) {
  if (text.empty()) return false;
  auto r = std::from_chars(text.data(), text.data() + text.size(), out);
  return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

std::string Quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      default:
        out += c;
    }
  }
  out += '"';
  return out;
}

std::string StoredText(const PreferenceStore::Value& v) {
  switch (v.type) {
    case PreferenceStore::Type::Int:
      return IntText(v.i);
    case PreferenceStore::Type::Float:
      return FloatText(v.f);
    case PreferenceStore::Type::String:
      break;
  }
  return v.s;
}

struct Db {
  sqlite3* db = nullptr;
  Db() = default;
  Db(const Db&) = delete;
  Db& operator=(const Db&) = delete;
  ~Db() { sqlite3_close_v2(db); }
};

struct Stmt {
  sqlite3_stmt* st = nullptr;
  Stmt() = default;
  Stmt(const Stmt&) = delete;
  Stmt& operator=(const Stmt&) = delete;
  ~Stmt() { sqlite3_finalize(st); }
};

std::string ErrorOf(sqlite3* db, int rc) {
  return db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
}

// Empty on success, otherwise the reason.
std::string Exec(sqlite3* db, const char* sql) {
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  return rc == SQLITE_OK ? std::string() : ErrorOf(db, rc);
}

std::string Prepare(sqlite3* db, const char* sql, Stmt& out) {
  int rc = sqlite3_prepare_v2(db, sql, -1, &out.st, nullptr);
  return rc == SQLITE_OK ? std::string() : ErrorOf(db, rc);
}

std::string ColumnText(sqlite3_stmt* st, int col) {
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
  int n = sqlite3_column_bytes(st, col);
  return p ? std::string(p, static_cast<size_t>(n)) : std::string();
}

// First column of the first row of a one-row query.
std::string QueryOne(sqlite3* db, const char* sql, std::string& out) {
  Stmt s;
  if (auto err = Prepare(db, sql, s); !err.empty()) return err;
  int rc = sqlite3_step(s.st);
  if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? "no result" : ErrorOf(db, rc);
  out = ColumnText(s.st, 0);
  return {};
}

// Reads a whole store file into `out`. Empty on success, otherwise why the file is unusable.
std::string ReadStore(const std::string& path, std::map<std::string, PreferenceStore::Value>& out) {
  Db d;
  // Read-write (falling back to read-only by itself) so a hot journal left by a killed save can be
  // rolled back here. The connection is closed on return, so no lock outlives the constructor.
  int rc = sqlite3_open_v2(path.c_str(), &d.db, SQLITE_OPEN_READWRITE, nullptr);
  if (rc != SQLITE_OK) return ErrorOf(d.db, rc);
  sqlite3_busy_timeout(d.db, kBusyTimeoutMs);

  std::string text;
  if (auto err = QueryOne(d.db, "SELECT count(*) FROM sqlite_schema", text); !err.empty()) {
    return err;
  }
  if (text == "0") return {};  // a database nobody has written a table into yet

  if (auto err = QueryOne(d.db, "PRAGMA quick_check", text); !err.empty()) return err;
  if (text != "ok") return text;

  Stmt rows;
  if (auto err = Prepare(d.db, "SELECT key, type, value FROM prefs", rows); !err.empty()) {
    return err;
  }
  if (auto err = QueryOne(d.db, "PRAGMA user_version", text); !err.empty()) return err;
  if (text != IntText(kSchemaVersion)) return "unsupported schema version " + text;

  std::map<std::string, PreferenceStore::Value> loaded;
  while ((rc = sqlite3_step(rows.st)) == SQLITE_ROW) {
    if (sqlite3_column_type(rows.st, 0) != SQLITE_TEXT ||
        sqlite3_column_type(rows.st, 1) != SQLITE_INTEGER ||
        sqlite3_column_type(rows.st, 2) != SQLITE_TEXT) {
      return "a row has columns of the wrong type";
    }
    std::string key = ColumnText(rows.st, 0);
    int type = sqlite3_column_int(rows.st, 1);
    std::string value = ColumnText(rows.st, 2);
    PreferenceStore::Value v;
    bool ok = true;
    if (type == kStoredInt) {
      v.type = PreferenceStore::Type::Int;
      ok = ParseInt(value, v.i);
    } else if (type == kStoredFloat) {
      v.type = PreferenceStore::Type::Float;
      ok = ParseFloat(value, v.f);
    } else if (type == kStoredString) {
      v.type = PreferenceStore::Type::String;
      v.s = std::move(value);
    } else {
      return "key '" + key + "' has unknown type " + IntText(type);
    }
    if (!ok) return "key '" + key + "' holds a malformed value";
    if (!loaded.emplace(std::move(key), std::move(v)).second) return "a key is stored twice";
  }
  if (rc != SQLITE_DONE) return ErrorOf(d.db, rc);
  out = std::move(loaded);
  return {};
}

// The body of a save, run inside an open transaction.
std::string ReplaceRows(sqlite3* db, const std::map<std::string, PreferenceStore::Value>& values) {
  if (auto e = Exec(db,
                    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, "
                    "type INTEGER NOT NULL, value TEXT NOT NULL) WITHOUT ROWID");
      !e.empty()) {
    return e;
  }
  if (auto e = Exec(db, ("PRAGMA user_version=" + IntText(kSchemaVersion)).c_str()); !e.empty()) {
    return e;
  }
  if (auto e = Exec(db, "DELETE FROM prefs"); !e.empty()) return e;

  Stmt ins;
  if (auto e = Prepare(db, "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", ins);
      !e.empty()) {
    return e;
  }
  for (const auto& [key, value] : values) {
    std::string text = StoredText(value);
    // Keys and values are always bound, never spliced into SQL.
    sqlite3_bind_text(ins.st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(ins.st, 2, StoredType(value.type));
    sqlite3_bind_text(ins.st, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    int rc = sqlite3_step(ins.st);
    if (rc != SQLITE_DONE) return ErrorOf(db, rc);
    sqlite3_reset(ins.st);
  }
  return {};
}

}  // namespace

struct PreferenceStore::Connection {
  Db d;
};

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(std::string dbPath, Observer obs)
    : path_(std::move(dbPath)), obs_(std::move(obs)) {
  Load();
}

PreferenceStore::~PreferenceStore() = default;
PreferenceStore::PreferenceStore(PreferenceStore&&) noexcept = default;
PreferenceStore& PreferenceStore::operator=(PreferenceStore&&) noexcept = default;

void PreferenceStore::Log(const std::string& line) const {
  if (obs_.log) obs_.log(line);
}

void PreferenceStore::Load() {
  if (path_.empty()) return;
  std::error_code ec;
  fs::file_status status = fs::status(path_, ec);
  if (status.type() == fs::file_type::not_found) return;  // first run

  std::string reason;
  bool moveAside = true;
  if (ec) {
    reason = ec.message();
    moveAside = false;
  } else if (status.type() != fs::file_type::regular) {
    reason = "not a regular file";
    moveAside = false;
  } else {
    auto size = fs::file_size(path_, ec);
    if (!ec && size == 0) return;  // SQLite treats a 0-byte file as an empty database
    reason = ec ? ec.message() : ReadStore(path_, values_);
    if (reason.empty()) return;
  }

  values_.clear();
  std::string line = "PlayerPrefs: store file '" + path_ + "' is unreadable (" + reason +
                     "); starting with an empty store";
  if (moveAside) {
    // Keep the journal beside the file under the matching name, so the pair stays consistent and
    // a stale journal can never be applied to the fresh file the next Save writes.
    const std::string kept = path_ + ".corrupt";
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
      std::error_code ignored;
      if (fs::exists(path_ + suffix, ignored)) fs::rename(path_ + suffix, kept + suffix, ignored);
    }
    fs::rename(path_, kept, ec);
    if (ec) {
      line += ", the old file could not be moved aside (" + ec.message() + ")";
    } else {
      line += ", the old file is kept as '" + kept + "'";
    }
  }
  Log(line);
}

void PreferenceStore::Set(const std::string& key, Value v, const std::string& shownValue) {
  values_[key] = std::move(v);
  if (obs_.written) obs_.written(key, shownValue);
}

void PreferenceStore::SetInt(const std::string& key, int v) {
  Set(key, Value{Type::Int, v, 0.0f, {}}, IntText(v));
}

void PreferenceStore::SetFloat(const std::string& key, float v) {
  Set(key, Value{Type::Float, 0, v, {}}, FloatText(v));
}

void PreferenceStore::SetString(const std::string& key, const std::string& v) {
  Set(key, Value{Type::String, 0, 0.0f, v}, Quoted(v));
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
  auto it = values_.find(key);
  return it != values_.end() && it->second.type == Type::Int ? it->second.i : defaultValue;
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
  auto it = values_.find(key);
  return it != values_.end() && it->second.type == Type::Float ? it->second.f : defaultValue;
}

std::string PreferenceStore::GetString(const std::string& key,
                                       const std::string& defaultValue) const {
  auto it = values_.find(key);
  return it != values_.end() && it->second.type == Type::String ? it->second.s : defaultValue;
}

bool PreferenceStore::HasKey(const std::string& key) const {
  return values_.count(key) != 0;
}

void PreferenceStore::DeleteKey(const std::string& key) {
  if (values_.erase(key) != 0 && obs_.deleted) obs_.deleted(key);
}

void PreferenceStore::DeleteAll() {
  values_.clear();
  if (obs_.deletedAll) obs_.deletedAll();
}

std::optional<PreferenceStore::Value> PreferenceStore::Get(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

std::vector<std::string> PreferenceStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  for (const auto& [key, value] : values_) keys.push_back(key);
  return keys;
}

bool PreferenceStore::Save() {
  if (path_.empty()) return false;
  std::string err = WriteAll();
  if (!err.empty()) {
    conn_.reset();  // reopen next time, the cause may be gone by then
    Log("PlayerPrefs: could not save to '" + path_ + "' (" + err + "); the values stay in memory");
    return false;
  }
  if (obs_.saved) obs_.saved();
  return true;
}

std::string PreferenceStore::WriteAll() {
  if (conn_) {
    // Writing through a handle whose file was deleted or replaced would reach no one.
    int moved = 0;
    if (sqlite3_file_control(conn_->d.db, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK ||
        moved) {
      conn_.reset();
    }
  }
  if (!conn_) {
    fs::path parent = fs::path(path_).parent_path();
    if (!parent.empty()) {
      std::error_code ec;
      fs::create_directories(parent, ec);
      if (ec) return "cannot create directory '" + parent.string() + "': " + ec.message();
    }
    auto c = std::make_unique<Connection>();
    int rc = sqlite3_open_v2(path_.c_str(), &c->d.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    if (rc != SQLITE_OK) return ErrorOf(c->d.db, rc);
    sqlite3_busy_timeout(c->d.db, kBusyTimeoutMs);
    if (auto e = Exec(c->d.db, "PRAGMA journal_mode=DELETE"); !e.empty()) return e;
    if (auto e = Exec(c->d.db, "PRAGMA synchronous=FULL"); !e.empty()) return e;
    conn_ = std::move(c);
  }

  sqlite3* db = conn_->d.db;
  if (auto e = Exec(db, "BEGIN IMMEDIATE"); !e.empty()) return e;
  std::string err = ReplaceRows(db, values_);
  if (err.empty()) err = Exec(db, "COMMIT");
  if (!err.empty()) Exec(db, "ROLLBACK");
  return err;
}

}  // namespace gb
