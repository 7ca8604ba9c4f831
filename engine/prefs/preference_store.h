#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gb {

// Player preferences: ints, floats and strings by key, kept in memory and written to an SQLite
// file only by Save(). The file uses a rollback journal (journal_mode=DELETE, synchronous=FULL):
// a save is a single transaction, so a process killed mid-save leaves a hot journal that the next
// open rolls back to the previous save, and no lock is held between saves, so other processes can
// read the file at any time.
class PreferenceStore {
 public:
  // Called for each notable event so the engine can trace and log it.
  struct Observer {
    std::function<void(const std::string& line)> log;  // one debug log line
    std::function<void(const std::string& key, const std::string& shownValue)>
        written;                                          // after every Set*
    std::function<void(const std::string& key)> deleted;  // DeleteKey of a present key
    std::function<void()> deletedAll;
    std::function<void()> saved;  // after a successful Save
  };

  enum class Type { Int, Float, String };
  struct Value {
    Type type = Type::Int;
    int i = 0;
    float f = 0.0f;
    std::string s;
  };

  // How long a load or save waits for a lock another process holds.
  static constexpr int kBusyTimeoutMs = 2000;
  // At most this many set-aside copies of bad files are kept beside the store.
  static constexpr int kKeptCopies = 3;

  // Empty, in memory, no file: Save() has nowhere to write and returns false.
  PreferenceStore();
  // Loads the file when it exists; a missing or empty file is a normal first run. Every other
  // outcome writes one log line per finding:
  // - a row of an unknown type or a malformed value is skipped, the other values are kept;
  // - a file whose contents are bad (not a database, damaged, not our table) is moved aside as
  //   "<path>.corrupt.N" (a new N each time, the oldest of more than kKeptCopies deleted) and
  //   the store starts empty;
  // - a file that cannot be opened, stays locked by another process for busyTimeoutMs, or has a
  //   newer schema version is left untouched: the store starts empty and never writes to it
  //   (Save returns false).
  explicit PreferenceStore(std::string dbPath, Observer obs = {},
                           int busyTimeoutMs = kBusyTimeoutMs);
  // Does not save: the engine saves explicitly on pause and quit.
  ~PreferenceStore();

  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;
  PreferenceStore(PreferenceStore&&) noexcept;
  PreferenceStore& operator=(PreferenceStore&&) noexcept;

  void SetInt(const std::string& key, int v);
  void SetFloat(const std::string& key, float v);
  void SetString(const std::string& key, const std::string& v);
  // A key stored with another type reads as the default.
  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();
  // True when the file now holds exactly the in-memory values. On failure logs one line and keeps
  // the values in memory. A store that left its file untouched at load returns false at once.
  bool Save();
  // Whether each Save waits until the disk holds the file (the default). A store whose folder is
  // removed after the run need not: an app that is killed still leaves a whole file behind, only
  // a crash of the machine could lose the last saves.
  void SetWaitForDisk(bool wait) { waitForDisk_ = wait; }

  std::optional<Value> Get(const std::string& key) const;
  std::vector<std::string> Keys() const;  // sorted
  const std::string& path() const { return path_; }

 private:
  struct Connection;

  void Load();
  void SetAside(const std::string& reason);
  void KeepInMemory(const std::string& why);
  std::string WriteAll();
  void Set(const std::string& key, Value v, const std::string& shownValue);
  void Log(const std::string& line) const;

  std::string path_;
  Observer obs_;
  int busyTimeoutMs_ = kBusyTimeoutMs;
  bool inMemoryOnly_ = false;  // the file is left as it was found
  bool waitForDisk_ = true;
  std::map<std::string, Value> values_;
  std::unique_ptr<Connection> conn_;  // opened by the first Save, kept for later ones
};

}  // namespace gb
