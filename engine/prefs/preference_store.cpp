#include "engine/prefs/preference_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/core/debug_log.h"

namespace gb {

namespace fs = std::filesystem;

namespace {

constexpr int kSchemaVersion = 1;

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
  int folderFd = -1;  // held while the connection names its file through it
  Db() = default;
  Db(const Db&) = delete;
  Db& operator=(const Db&) = delete;
  ~Db() {
    sqlite3_close_v2(db);
    if (folderFd >= 0) close(folderFd);
  }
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

// SQLite's own file layer takes names of at most 512 bytes, its journal's suffix included. A
// longer path is opened through its folder, as "/proc/self/fd/N/NAME" with N an open descriptor
// of the folder, under a file layer that takes such a name as it is given (the default one would
// resolve the folder's link back into the long path). The journal then lies beside the file, as
// always, and every other program sees the same file and locks.
constexpr std::size_t kSqliteNameLimit = 512 - sizeof("-journal");

int NameAsGiven(sqlite3_vfs*, const char* name, int outSize, char* out) {
  const std::size_t n = std::strlen(name);
  if (n + 1 > static_cast<std::size_t>(outSize)) return SQLITE_CANTOPEN;
  std::memcpy(out, name, n + 1);
  return SQLITE_OK;
}

const char* FolderVfs() {
  static sqlite3_vfs vfs;
  static std::once_flag once;
  std::call_once(once, [] {
    sqlite3_vfs* base = sqlite3_vfs_find(nullptr);
    if (!base) return;
    vfs = *base;
    vfs.pNext = nullptr;
    vfs.zName = "gamebox-folder";
    vfs.xFullPathname = &NameAsGiven;
    sqlite3_vfs_register(&vfs, 0);
  });
  return "gamebox-folder";
}

bool FitsSqlite(const std::string& path) {
  std::error_code ec;
  fs::path full = fs::weakly_canonical(path, ec);
  if (ec) full = fs::absolute(path, ec);
  return !ec && full.native().size() < kSqliteNameLimit;
}

// Empty on success, otherwise why the file could not be opened.
std::string OpenDb(const std::string& path, int flags, Db& d) {
  std::string name = path;
  const char* vfs = nullptr;
  if (!FitsSqlite(path)) {
    fs::path p(path);
    const fs::path folder = p.has_parent_path() ? p.parent_path() : fs::path(".");
    d.folderFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d.folderFd < 0) return std::string("cannot open its folder: ") + std::strerror(errno);
    name = "/proc/self/fd/" + IntText(d.folderFd) + "/" + p.filename().string();
    vfs = FolderVfs();
  }
  int rc = sqlite3_open_v2(name.c_str(), &d.db, flags, vfs);
  if (rc != SQLITE_OK) return ErrorOf(d.db, rc);
  sqlite3_extended_result_codes(d.db, 1);
  return {};
}

struct ReadResult {
  enum class Kind { Read, Bad, CannotOpen, Busy, Newer };
  Kind kind = Kind::Read;
  std::string reason;
  std::vector<std::string> skipped;  // one finding per skipped row, naming its key
};
using ReadKind = ReadResult::Kind;

// Only errors about the file's contents make it bad; the others say nothing about them.
ReadKind KindOf(int extendedCode) {
  switch (extendedCode & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return ReadKind::Busy;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_ERROR:  // e.g. no table of ours
    case SQLITE_FORMAT:
    case SQLITE_MISMATCH:
    case SQLITE_TOOBIG:
      return ReadKind::Bad;
    default:
      return ReadKind::CannotOpen;
  }
}

// Reads a whole store file into `out`.
ReadResult ReadStore(const std::string& path, int busyTimeoutMs,
                     std::map<std::string, PreferenceStore::Value>& out) {
  Db d;
  // Read-write (falling back to read-only by itself) so a hot journal left by a killed save can be
  // rolled back here. The connection is closed on return, so no lock outlives the constructor.
  if (auto err = OpenDb(path, SQLITE_OPEN_READWRITE, d); !err.empty()) {
    return {ReadKind::CannotOpen, err, {}};
  }
  sqlite3_busy_timeout(d.db, busyTimeoutMs);
  auto failed = [&d](std::string err) {
    return ReadResult{KindOf(sqlite3_extended_errcode(d.db)), std::move(err), {}};
  };

  std::string text;
  if (auto err = QueryOne(d.db, "SELECT count(*) FROM sqlite_schema", text); !err.empty()) {
    return failed(err);
  }
  if (text == "0") return {};  // a database nobody has written a table into yet

  if (auto err = QueryOne(d.db, "PRAGMA quick_check", text); !err.empty()) return failed(err);
  if (text != "ok") return {ReadKind::Bad, LogExcerpt(text), {}};

  if (auto err = QueryOne(d.db, "PRAGMA user_version", text); !err.empty()) return failed(err);
  if (int version = 0; ParseInt(text, version) && version > kSchemaVersion) {
    return {ReadKind::Newer, text, {}};
  }
  if (text != IntText(kSchemaVersion)) {
    return {ReadKind::Bad, "unsupported schema version " + text, {}};
  }

  Stmt rows;
  if (auto err = Prepare(d.db, "SELECT key, type, value FROM prefs", rows); !err.empty()) {
    return failed(err);
  }
  ReadResult result;
  std::map<std::string, PreferenceStore::Value> loaded;
  int rc;
  while ((rc = sqlite3_step(rows.st)) == SQLITE_ROW) {
    // Types first: reading a column as text may convert it.
    const bool rightTypes = sqlite3_column_type(rows.st, 0) == SQLITE_TEXT &&
                            sqlite3_column_type(rows.st, 1) == SQLITE_INTEGER &&
                            sqlite3_column_type(rows.st, 2) == SQLITE_TEXT;
    std::string key = ColumnText(rows.st, 0);
    auto skip = [&](const std::string& why) {
      result.skipped.push_back("key '" + LogExcerpt(key) + "' " + why);
    };
    if (!rightTypes) {
      skip("has columns of the wrong type");
      continue;
    }
    const sqlite3_int64 type = sqlite3_column_int64(rows.st, 1);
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
      skip("has unknown type " + std::to_string(type));
      continue;
    }
    if (!ok) {
      skip(std::string("holds a malformed ") + (type == kStoredInt ? "int" : "float") +
           " value \"" + LogExcerpt(value) + "\"");
      continue;
    }
    if (loaded.count(key)) {
      skip("is stored twice");
      continue;
    }
    loaded.emplace(std::move(key), std::move(v));
  }
  if (rc != SQLITE_DONE) return failed(ErrorOf(d.db, rc));
  out = std::move(loaded);
  return result;
}

// Renames without ever replacing an existing file. False with errno EEXIST when `to` exists.
bool RenameNoReplace(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the flag: check, then rename.
  if (access(to.c_str(), F_OK) == 0) {
    errno = EEXIST;
    return false;
  }
  return std::rename(from.c_str(), to.c_str()) == 0;
}

constexpr const char* kJournals[] = {"-journal", "-wal", "-shm"};

// The numbers N of the kept copies "<name>.corrupt.N" in the store's folder, ascending.
std::vector<long> KeptNumbers(const fs::path& folder, const std::string& prefix) {
  std::vector<long> numbers;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() <= prefix.size() || name.size() > prefix.size() + 9 ||
        name.compare(0, prefix.size(), prefix) != 0) {
      continue;
    }
    long n = 0;
    auto r = std::from_chars(name.data() + prefix.size(), name.data() + name.size(), n);
    if (r.ec == std::errc() && r.ptr == name.data() + name.size() && n > 0) numbers.push_back(n);
  }
  std::sort(numbers.begin(), numbers.end());
  return numbers;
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
  bool waitsForDisk = true;
};

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(std::string dbPath, Observer obs, int busyTimeoutMs)
    : path_(std::move(dbPath)), obs_(std::move(obs)), busyTimeoutMs_(busyTimeoutMs) {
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
  if (ec) return KeepInMemory("cannot open store file '" + path_ + "' (" + ec.message() + ")");
  if (status.type() != fs::file_type::regular) {
    return KeepInMemory("cannot open store file '" + path_ + "' (not a regular file)");
  }
  auto size = fs::file_size(path_, ec);
  if (ec) return KeepInMemory("cannot open store file '" + path_ + "' (" + ec.message() + ")");
  if (size == 0) return;  // SQLite treats a 0-byte file as an empty database

  ReadResult r = ReadStore(path_, busyTimeoutMs_, values_);
  switch (r.kind) {
    case ReadKind::Read:
      for (const std::string& finding : r.skipped) {
        Log("PlayerPrefs: store file '" + path_ + "': " + finding +
            "; that value is skipped, the others are kept");
      }
      return;
    case ReadKind::CannotOpen:
      return KeepInMemory("cannot open store file '" + path_ + "' (" + r.reason + ")");
    case ReadKind::Busy:
      return KeepInMemory("store file '" + path_ + "' is busy (" + r.reason +
                          ", still locked by another process after " +
                          std::to_string(busyTimeoutMs_) + " ms)");
    case ReadKind::Newer:
      return KeepInMemory("store file '" + path_ + "' has schema version " + r.reason +
                          ", newer than this program's " + IntText(kSchemaVersion));
    case ReadKind::Bad:
      break;
  }
  SetAside(r.reason);
}

void PreferenceStore::KeepInMemory(const std::string& why) {
  values_.clear();
  inMemoryOnly_ = true;
  Log("PlayerPrefs: " + why +
      "; the file is left untouched and this run keeps its values in memory only");
}

// Moves a bad file aside under a name no earlier copy has, and deletes the oldest of our copies
// beyond kKeptCopies. Nothing but "<name>.corrupt.N" and its journals is ever deleted.
void PreferenceStore::SetAside(const std::string& reason) {
  values_.clear();
  std::string line = "PlayerPrefs: store file '" + path_ + "' is unreadable (" + reason +
                     "); starting with an empty store";
  const fs::path file(path_);
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  const std::string prefix = file.filename().string() + ".corrupt.";
  std::vector<long> numbers = KeptNumbers(folder, prefix);
  long n = numbers.empty() ? 1 : numbers.back() + 1;
  std::string kept;
  for (int tries = 0; tries < 100; ++tries, ++n) {
    const std::string candidate = path_ + ".corrupt." + std::to_string(n);
    // The file's rename claims the number; its journals follow under the matching names, so
    // the copy stays consistent. (A journal left behind by a failure here is deleted by SQLite
    // when the next save creates the new, empty file.)
    if (RenameNoReplace(path_, candidate)) {
      kept = candidate;
      for (const char* suffix : kJournals) {
        std::error_code ignored;
        if (fs::exists(path_ + suffix, ignored)) RenameNoReplace(path_ + suffix, kept + suffix);
      }
      break;
    }
    if (errno != EEXIST) break;
  }
  if (kept.empty()) {
    const std::string why = errno == EEXIST ? "no free name" : std::strerror(errno);
    inMemoryOnly_ = true;
    Log(line + ", the old file could not be moved aside (" + why +
        "): it is left untouched and this run keeps its values in memory only");
    return;
  }
  line += ", the old file is kept as '" + kept + "'";

  numbers = KeptNumbers(folder, prefix);
  for (std::size_t i = 0; i + kKeptCopies < numbers.size(); ++i) {
    const std::string old = path_ + ".corrupt." + std::to_string(numbers[i]);
    std::error_code ignored;
    for (const char* suffix : kJournals) fs::remove(old + suffix, ignored);
    if (fs::remove(old, ignored)) line += ", the oldest kept copy '" + old + "' is deleted";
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
  if (path_.empty() || inMemoryOnly_) return false;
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
    if (auto e = OpenDb(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, c->d); !e.empty()) {
      return e;
    }
    sqlite3_busy_timeout(c->d.db, busyTimeoutMs_);
    if (auto e = Exec(c->d.db, "PRAGMA journal_mode=DELETE"); !e.empty()) return e;
    if (auto e = Exec(c->d.db, "PRAGMA synchronous=FULL"); !e.empty()) return e;
    conn_ = std::move(c);
  }
  if (conn_->waitsForDisk != waitForDisk_) {
    const char* mode = waitForDisk_ ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=OFF";
    if (auto e = Exec(conn_->d.db, mode); !e.empty()) return e;
    conn_->waitsForDisk = waitForDisk_;
  }

  sqlite3* db = conn_->d.db;
  if (auto e = Exec(db, "BEGIN IMMEDIATE"); !e.empty()) return e;
  std::string err = ReplaceRows(db, values_);
  if (err.empty()) err = Exec(db, "COMMIT");
  if (!err.empty()) Exec(db, "ROLLBACK");
  return err;
}

}  // namespace gb
