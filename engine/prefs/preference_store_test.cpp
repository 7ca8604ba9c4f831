/*
 * Checks that a preference store keeps its values, its file and its log lines as promised, by
 * running real stores on real SQLite files in a temporary folder. Tests mostly follow one path:
 * set values through one store, save, let it close, then open a second store on the same path and
 * compare what it loads and logs. Bad, newer, locked and blocked files are made by writing bytes,
 * running SQL or putting folders in the way before the open. The last tests fork a child process
 * that writes the same file, and kill it at chosen moments to see what is left on disk. A recorder
 * handed to a store must outlive it, because the callbacks write straight into the recorder.
 */
#include "engine/prefs/preference_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace gb {
namespace {

namespace fs = std::filesystem;
using Type = PreferenceStore::Type;

// Owns one new folder under /tmp and deletes it with everything in it on destruction. Stores
// opened inside must be gone by then, which holds for tests because their stores are locals and
// the folder is a fixture member.
class TempDir {
 public:
  TempDir() {
    char tmpl[] = "/tmp/gb_prefs_test_XXXXXX";
    // mkdtemp replaces the six X characters in place, so the template must be a writable array and
    // not a string literal. The result points into that array, and path_ copies it before the
    // array goes out of scope.
    const char* made = mkdtemp(tmpl);
    if (!made) std::abort();
    path_ = made;
  }
  ~TempDir() {
    std::error_code ec;
    // The error_code overload keeps a failed cleanup from throwing out of the destructor.
    fs::remove_all(path_, ec);
  }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  fs::path path_;
};

// Returns the whole file, or an empty string when nothing can be read. The tests that put a folder
// at the store's path count on that: the folder reads as "" both before and after.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Replaces the file's whole contents. The parent folder must exist already, and a failed write is
// not reported here.
void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Everything a store reports, in order.
struct Recorder {
  std::vector<std::string> logs;
  std::vector<std::string> events;

  // The callbacks capture this, so the recorder must stay at the same address for as long as the
  // store lives. That is why each test declares its recorder before the store that uses it.
  PreferenceStore::Observer Observer() {
    PreferenceStore::Observer obs;
    obs.log = [this](const std::string& line) { logs.push_back(line); };
    obs.written = [this](const std::string& key, const std::string& shown) {
      events.push_back("written " + key + " = " + shown);
    };
    obs.deleted = [this](const std::string& key) { events.push_back("deleted " + key); };
    obs.deletedAll = [this] { events.push_back("deletedAll"); };
    obs.saved = [this] { events.push_back("saved"); };
    return obs;
  }
};

// gtest builds a new fixture for each test, so every test starts with its own empty folder and
// recorder.
class PreferenceStoreTest : public ::testing::Test {
 protected:
  // The "data" folder does not exist at the start, so a first Save here also has to create it. A
  // test that sets path_ moves Open and Reopen along with it.
  std::string Path() const { return path_.empty() ? dir_.File("data/prefs.db") : path_; }
  PreferenceStore Open() { return PreferenceStore(Path(), rec_.Observer()); }
  // A reopen with its own recorder, so each open's log lines can be counted alone.
  PreferenceStore Reopen(Recorder& rec) { return PreferenceStore(Path(), rec.Observer()); }
  // A store file below nested folders, its path at least `length` bytes long.
  std::string LongPath(size_t length) const {
    fs::path folder = dir_.File("data");
    while (folder.native().size() + 10 < length) folder /= std::string(100, 'd');
    return (folder / "prefs.db").string();
  }
  // waitForDisk: the child's store waits for the disk on each save (the default) or not.
  void KilledSavesLeaveWholeGenerations(bool waitForDisk = true);

  TempDir dir_;
  Recorder rec_;
  std::string path_;  // "" = data/prefs.db in the test's folder
};

TEST_F(PreferenceStoreTest, SavedValuesSurviveReopen) {
  {
    PreferenceStore store = Open();
    // The lowest int is written as a subtraction because 2147483648 by itself does not fit an int.
    store.SetInt("coins", -2147483647 - 1);
    store.SetInt("level", 12);
    store.SetFloat("volume", 0.75f);
    store.SetString("name", "Mei\nLing");
    store.SetString("empty", "");
    ASSERT_TRUE(store.Save());
  }
  Recorder rec;
  PreferenceStore store = Reopen(rec);
  EXPECT_EQ(store.Keys(), (std::vector<std::string>{"coins", "empty", "level", "name", "volume"}));
  EXPECT_EQ(store.GetInt("coins"), -2147483647 - 1);
  EXPECT_EQ(store.GetInt("level"), 12);
  EXPECT_EQ(store.GetFloat("volume"), 0.75f);
  EXPECT_EQ(store.GetString("name"), "Mei\nLing");
  // GetString would return "" for a missing key too, so only Get can show that the empty string
  // was really stored.
  ASSERT_TRUE(store.Get("empty").has_value());
  EXPECT_EQ(store.Get("empty")->type, Type::String);
  EXPECT_TRUE(rec.logs.empty());
}

TEST_F(PreferenceStoreTest, ValuesReachDiskOnlyOnSave) {
  {
    PreferenceStore store = Open();
    store.SetInt("never", 1);
    EXPECT_EQ(store.GetInt("never"), 1);  // visible at once in memory
  }
  EXPECT_FALSE(fs::exists(Path()));  // nothing saved, nothing written

  {
    PreferenceStore store = Open();
    store.SetInt("coins", 10);
    ASSERT_TRUE(store.Save());
    store.SetInt("coins", 20);
    store.SetString("late", "x");
  }  // closing does not save
  Recorder rec;
  PreferenceStore store = Reopen(rec);
  // The file still has the state of the one Save: "late" is absent and coins is 10, not 20.
  EXPECT_EQ(store.Keys(), (std::vector<std::string>{"coins"}));
  EXPECT_EQ(store.GetInt("coins"), 10);
}

TEST_F(PreferenceStoreTest, SettingAnotherTypeReplacesTheKey) {
  {
    PreferenceStore store = Open();
    store.SetInt("k", 5);
    store.SetString("k", "five");
    store.SetFloat("f", 1.5f);
    store.SetInt("f", 3);
    ASSERT_TRUE(store.Save());
  }
  Recorder rec;
  PreferenceStore store = Reopen(rec);
  EXPECT_EQ(store.Keys(), (std::vector<std::string>{"f", "k"}));
  ASSERT_TRUE(store.Get("k").has_value());
  EXPECT_EQ(store.Get("k")->type, Type::String);
  EXPECT_EQ(store.Get("k")->s, "five");
  // The key now holds a string, so the earlier 5 must not show through and the caller's default
  // comes back.
  EXPECT_EQ(store.GetInt("k", -1), -1);
  ASSERT_TRUE(store.Get("f").has_value());
  EXPECT_EQ(store.Get("f")->type, Type::Int);
  EXPECT_EQ(store.GetInt("f"), 3);
  EXPECT_EQ(store.GetFloat("f", -1.0f), -1.0f);
}

TEST_F(PreferenceStoreTest, GettersReturnTheDefaultForAnotherTypeOrAMissingKey) {
  PreferenceStore store = Open();
  store.SetInt("i", 7);
  store.SetFloat("f", 2.5f);
  store.SetString("s", "text");
  struct Case {
    const char* key;
    int wantInt;
    float wantFloat;
    const char* wantString;
  };
  // The defaults passed below, -1, -1.0f and "dflt", differ from every stored value, so a returned
  // default cannot be mistaken for a stored one.
  const Case cases[] = {
      {"i", 7, -1.0f, "dflt"},
      {"f", -1, 2.5f, "dflt"},
      {"s", -1, -1.0f, "text"},
      {"missing", -1, -1.0f, "dflt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(store.GetInt(c.key, -1), c.wantInt);
    EXPECT_EQ(store.GetFloat(c.key, -1.0f), c.wantFloat);
    EXPECT_EQ(store.GetString(c.key, "dflt"), c.wantString);
  }
  // Without an explicit default, a key of another type reads as 0, 0.0f or "".
  EXPECT_EQ(store.GetInt("s"), 0);
  EXPECT_EQ(store.GetFloat("i"), 0.0f);
  EXPECT_EQ(store.GetString("f"), "");
  EXPECT_TRUE(store.HasKey("i"));
  EXPECT_FALSE(store.HasKey("missing"));
  EXPECT_FALSE(store.Get("missing").has_value());
}

TEST_F(PreferenceStoreTest, DeletesReachDiskOnSave) {
  {
    PreferenceStore store = Open();
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.SetInt("c", 3);
    ASSERT_TRUE(store.Save());
    store.DeleteKey("b");
    // Deleting a key that is not there changes nothing and must not disturb the next save.
    store.DeleteKey("missing");
    EXPECT_FALSE(store.HasKey("b"));
    ASSERT_TRUE(store.Save());
  }
  {
    Recorder rec;
    PreferenceStore store = Reopen(rec);
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"a", "c"}));
    // Clearing memory alone leaves the rows in the file; the Save after it has to remove them. The
    // reopen then finds a valid store with no keys, which is no reason for a log line.
    store.DeleteAll();
    EXPECT_TRUE(store.Keys().empty());
    ASSERT_TRUE(store.Save());
  }
  Recorder rec;
  PreferenceStore store = Reopen(rec);
  EXPECT_TRUE(store.Keys().empty());
  EXPECT_TRUE(rec.logs.empty());
}

TEST_F(PreferenceStoreTest, ObserverSeesEachChangeWithItsShownValue) {
  PreferenceStore store = Open();
  store.SetInt("coins", -42);
  store.SetFloat("volume", 0.1f);
  store.SetFloat("big", 3.4028235e38f);
  store.SetString("quote", "say \"hi\"\\bye\nnext");
  store.SetString("金币", "金");
  store.DeleteKey("absent");
  store.DeleteKey("coins");
  ASSERT_TRUE(store.Save());
  store.DeleteAll();
  // The order matters as well as the text. Deleting "absent" leaves no event, and DeleteAll gives
  // a single event and not one per key. Strings are shown in quotes with quotes, backslashes and
  // newlines escaped, while UTF-8 text stays as it is.
  EXPECT_EQ(rec_.events, (std::vector<std::string>{
                             "written coins = -42",
                             "written volume = 0.1",
                             "written big = 3.4028235e+38",
                             "written quote = \"say \\\"hi\\\"\\\\bye\\nnext\"",
                             "written 金币 = \"金\"",
                             "deleted coins",
                             "saved",
                             "deletedAll",
                         }));
  EXPECT_TRUE(rec_.logs.empty());
}

TEST_F(PreferenceStoreTest, FloatsRoundTripBitForBit) {
  struct Case {
    float value;
    const char* shown;
  };
  // The shown text is the shortest decimal that reads back as the same float. The smallest
  // denormal is about 1.4e-45, yet "1e-45" is enough because no other float is nearer to it.
  const Case cases[] = {
      {0.1f, "0.1"},
      {1e-38f, "1e-38"},
      {-0.0f, "-0"},
      {0.0f, "0"},
      {3.4028235e38f, "3.4028235e+38"},
      {-3.4028235e38f, "-3.4028235e+38"},
      {std::numeric_limits<float>::denorm_min(), "1e-45"},
      {1e-40f, "1e-40"},
      {std::numeric_limits<float>::min(), "1.1754944e-38"},
      {1.0f / 3.0f, "0.33333334"},
      {std::nextafter(1.0f, 2.0f), "1.0000001"},
      {16777216.0f, "16777216"},
      {1e7f, "1e+07"},
      {-123.456f, "-123.456"},
      {std::numeric_limits<float>::infinity(), "inf"},
      {-std::numeric_limits<float>::infinity(), "-inf"},
  };
  {
    PreferenceStore store = Open();
    for (size_t i = 0; i < std::size(cases); ++i)
      store.SetFloat("f" + std::to_string(i), cases[i].value);
    ASSERT_TRUE(store.Save());
  }
  for (size_t i = 0; i < std::size(cases); ++i) {
    // Each SetFloat adds one event, so event i belongs to case i; the "saved" event comes after
    // them all.
    EXPECT_EQ(rec_.events[i], "written f" + std::to_string(i) + " = " + cases[i].shown);
  }
  Recorder rec;
  PreferenceStore store = Reopen(rec);
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].shown);
    auto v = store.Get("f" + std::to_string(i));
    ASSERT_TRUE(v.has_value());
    ASSERT_EQ(v->type, Type::Float);
    // Comparing bits tells -0.0f (0x80000000) from 0.0f (0x00000000), which == treats as equal.
    EXPECT_EQ(std::bit_cast<uint32_t>(v->f), std::bit_cast<uint32_t>(cases[i].value));
  }
  EXPECT_TRUE(rec.logs.empty());
}

TEST_F(PreferenceStoreTest, KeysWithQuotesAndUnicodeRoundTrip) {
  const std::vector<std::string> keys = {
      "金币", "a'b\"c", "'); DROP TABLE prefs; --", "back\\slash", "new\nline", "", "ключ",
  };
  {
    PreferenceStore store = Open();
    for (size_t i = 0; i < keys.size(); ++i) store.SetString(keys[i], "值" + keys[i]);
    // This replaces the string just stored under keys[0], so the loop that checks strings below
    // starts at index 1. The number of keys stays the same.
    store.SetInt("金币", 500);
    ASSERT_TRUE(store.Save());
  }
  Recorder rec;
  PreferenceStore store = Reopen(rec);
  std::vector<std::string> sorted = keys;
  std::sort(sorted.begin(), sorted.end());
  // std::string compares bytes as unsigned values, so the UTF-8 keys sort after the ASCII ones and
  // the empty key comes first, in the expected list as in the store.
  EXPECT_EQ(store.Keys(), sorted);
  EXPECT_EQ(store.GetInt("金币"), 500);
  for (size_t i = 1; i < keys.size(); ++i) EXPECT_EQ(store.GetString(keys[i]), "值" + keys[i]);
  EXPECT_TRUE(rec.logs.empty());
}

TEST_F(PreferenceStoreTest, MissingOrEmptyFileOpensEmptyWithoutALogLine) {
  for (bool createEmptyFile : {false, true}) {
    SCOPED_TRACE(createEmptyFile ? "empty file" : "missing file");
    // The first round leaves a saved store behind; without this the second would not start from an
    // empty file.
    fs::remove_all(fs::path(Path()).parent_path());
    if (createEmptyFile) {
      fs::create_directories(fs::path(Path()).parent_path());
      WriteBytes(Path(), "");
    }
    {
      Recorder rec;
      PreferenceStore store = Reopen(rec);
      EXPECT_TRUE(store.Keys().empty());
      EXPECT_TRUE(rec.logs.empty());
      store.SetInt("coins", 3);
      ASSERT_TRUE(store.Save());  // also creates the missing directory
    }
    Recorder rec;
    PreferenceStore store = Reopen(rec);
    EXPECT_EQ(store.GetInt("coins"), 3);
    EXPECT_TRUE(rec.logs.empty());
    EXPECT_FALSE(fs::exists(Path() + ".corrupt"));
  }
}

// A valid SQLite file (page size 512) holding only "CREATE TABLE scores(name TEXT, points
// INTEGER)" with one row, made once with the sqlite3 shell; listed as its non-zero byte runs.
std::string OtherTableDatabase() {
  struct Run {
    size_t offset;
    const char* hex;
  };
  const Run runs[] = {
      {0x000, "53514c69746520666f726d617420330002000101004020200000000200000002"},
      {0x02b, "0100000004"},
      {0x03b, "01"},
      {0x05f, "02002e63010d0000000101b80001b8"},
      {0x1b8,
       "46010617191901697461626c6573636f72657373636f72657302435245415445205441424c452073636f7265"
       "73286e616d6520544558542c20706f696e747320494e5445474552290d0000000101f70001f7"},
      {0x3f7, "0701031301616e6e0a"},
  };
  // Two pages of 512 bytes, filled with zeros so that only the other bytes need listing.
  std::string bytes(1024, '\0');
  for (const Run& r : runs) {
    std::string hex = r.hex;
    for (size_t i = 0; i < hex.size(); i += 2) {
      // Two hex digits make one byte, so the digits at i and i + 1 go to offset + i / 2; for i = 6
      // that is the fourth byte of the run.
      bytes[r.offset + i / 2] = static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    }
  }
  return bytes;
}

// Writes a good store with `count` keys through the store itself and returns the file's bytes.
std::string GoodStoreBytes(const std::string& path, int count) {
  // Leaves the store file at path as well as returning its bytes, and callers use both. The store
  // ends up with count + 1 keys because "coins" is added, so a count of 3 gives 4 keys. An empty
  // result means the save failed.
  PreferenceStore store(path);
  for (int i = 0; i < count; ++i) {
    store.SetString("key" + std::to_string(i), std::string(40, static_cast<char>('a' + i % 26)));
  }
  store.SetInt("coins", 7654321);
  if (!store.Save()) return {};
  // The store is still open here, but with a rollback journal a finished save is wholly in the
  // main file, so the bytes are complete.
  return ReadBytes(path);
}

std::string ReplaceOnce(std::string bytes, const std::string& from, const std::string& to) {
  size_t at = bytes.find(from);
  if (at == std::string::npos || bytes.find(from, at + 1) != std::string::npos) return {};
  return bytes.replace(at, from.size(), to);
}

TEST_F(PreferenceStoreTest, UnreadableFileOpensEmptyWithOneLogLineAndIsKeptAside) {
  struct Case {
    const char* name;
    std::string (*make)(const std::string& path);
  };
  const Case cases[] = {
      {"random bytes",
       [](const std::string&) {
         // The fixed seed gives the same bytes on every run, so a failure can be repeated.
         std::mt19937 rng(1234);
         std::string bytes(4096, '\0');
         for (char& c : bytes) c = static_cast<char>(rng() & 0xff);
         return bytes;
       }},
      {"short text", [](const std::string&) { return std::string("coins=12\n"); }},
      {"truncated database",
       [](const std::string& path) {
         // With 300 values of 40 letters the database spans many pages. Half of it still begins
         // with a valid header but lacks pages that the header counts.
         std::string good = GoodStoreBytes(path, 300);
         return good.substr(0, good.size() / 2);
       }},
      {"another table", [](const std::string&) { return OtherTableDatabase(); }},
      {"an older, unknown schema version",
       [](const std::string& path) {
         std::string bytes = GoodStoreBytes(path, 3);
         // The version is a four-byte field at offsets 60 to 63, so byte 63 is its lowest. Setting
         // it to 0 turns the current version 1 into 0.
         bytes[63] = 0;  // PRAGMA user_version, big-endian
         return bytes;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Also removes the previous case's kept copy, so each case expects the number 1 again.
    fs::remove_all(fs::path(Path()).parent_path());
    fs::create_directories(fs::path(Path()).parent_path());
    const std::string bad = c.make(Path());
    // An empty file would count as a normal first run, so a case that failed to build its bytes
    // must stop here.
    ASSERT_GT(bad.size(), 0u);
    fs::remove(Path());
    WriteBytes(Path(), bad);
    {
      Recorder rec;
      PreferenceStore store = Reopen(rec);
      EXPECT_TRUE(store.Keys().empty());
      ASSERT_EQ(rec.logs.size(), 1u);
      const std::string& line = rec.logs[0];
      // The start and end of the line are checked apart because the reason in the brackets differs
      // from case to case.
      EXPECT_EQ(line.rfind("PlayerPrefs: store file '" + Path() + "' is unreadable (", 0), 0u)
          << line;
      const std::string tail =
          "); starting with an empty store, the old file is kept as '" + Path() + ".corrupt.1'";
      ASSERT_GE(line.size(), tail.size());
      EXPECT_EQ(line.substr(line.size() - tail.size()), tail) << line;
      EXPECT_FALSE(fs::exists(Path()));
      // Comparing inside EXPECT_TRUE keeps a failure from printing thousands of binary bytes.
      EXPECT_TRUE(ReadBytes(Path() + ".corrupt.1") == bad);  // nothing lost

      store.SetInt("coins", 9);
      ASSERT_TRUE(store.Save());
      EXPECT_EQ(rec.logs.size(), 1u);
    }
    Recorder rec;
    PreferenceStore store = Reopen(rec);
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"coins"}));
    EXPECT_EQ(store.GetInt("coins"), 9);
    EXPECT_TRUE(rec.logs.empty());
  }
}

// Runs SQL on a store file through a connection of its own; "" on success.
std::string Sql(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  std::string err;
  // Opened without SQLITE_OPEN_CREATE, so a wrong path is reported as an error and does not leave
  // a new empty database there.
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    // SQLite can hand back a null handle when it runs out of memory. The message belongs to the
    // connection, so it is copied into err before the close.
    err = db ? sqlite3_errmsg(db) : "open failed";
  } else if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    err = sqlite3_errmsg(db);
  }
  sqlite3_close_v2(db);
  return err;
}

bool StartsWith(const std::string& s, const std::string& prefix) {
  // Searching backwards from position 0 can match only at the start, so the rest of a long string
  // is not scanned.
  return s.rfind(prefix, 0) == 0;
}

// Our kept copies beside the test's store.
std::vector<std::string> KeptCopiesBeside(const std::string& path) {
  std::vector<std::string> names;
  std::error_code ec;
  // With the error_code a missing folder gives an empty list instead of an exception. Names are
  // matched by ".corrupt" anywhere in them, so the journals of kept copies are listed too.
  for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path(), ec)) {
    std::string name = entry.path().filename().string();
    if (name.find(".corrupt") != std::string::npos) names.push_back(name);
  }
  return names;
}

// Mend: one bad row costs one value, not the store.
TEST_F(PreferenceStoreTest, BadRowsAreSkippedWithOneLineEachAndTheOtherValuesKept) {
  {
    PreferenceStore store = Open();
    store.SetInt("level", 12);
    store.SetFloat("volume", 0.5f);
    store.SetString("name", "Mei");
    ASSERT_TRUE(store.Save());
  }
  // Each row breaks one rule: digits mixed with a letter, a number above the int maximum of
  // 2147483647, text that is no float, two unknown type numbers, a type column holding text, and a
  // key stored as a blob.
  ASSERT_EQ(Sql(Path(),
                "INSERT INTO prefs VALUES('coins', 0, '76x4321'), ('big', 0, '99999999999'), "
                "('loud', 1, 'very'), ('future', 7, 'x'), ('odd', 'zero', '1'), "
                "(X'626c6f62', 0, '1'), ('" +
                    std::string(300, 'k') + "', 9, 'x')"),
            "");
  const std::string bytes = ReadBytes(Path());
  {
    Recorder rec;
    PreferenceStore store = Reopen(rec);
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"level", "name", "volume"}));
    EXPECT_EQ(store.GetInt("level"), 12);
    EXPECT_EQ(store.GetFloat("volume"), 0.5f);
    EXPECT_EQ(store.GetString("name"), "Mei");
    const std::string head = "PlayerPrefs: store file '" + Path() + "': key '";
    const std::string tail = "; that value is skipped, the others are kept";
    // The lines come in key order, with the blob key last because SQLite sorts blobs after all
    // text. The key of 300 letters is cut to 200, with the other 100 given as a count.
    EXPECT_EQ(rec.logs, (std::vector<std::string>{
                            head + "big' holds a malformed int value \"99999999999\"" + tail,
                            head + "coins' holds a malformed int value \"76x4321\"" + tail,
                            head + "future' has unknown type 7" + tail,
                            head + std::string(200, 'k') + "…(100 more)' has unknown type 9" + tail,
                            head + "loud' holds a malformed float value \"very\"" + tail,
                            head + "odd' has columns of the wrong type" + tail,
                            head + "blob' has columns of the wrong type" + tail,
                        }));
    EXPECT_TRUE(ReadBytes(Path()) == bytes);  // reading changes nothing
    EXPECT_TRUE(KeptCopiesBeside(Path()).empty());
    // A save writes just the values in memory, so the skipped rows disappear from the file and the
    // next open has nothing to report.
    ASSERT_TRUE(store.Save());
  }
  Recorder rec;
  PreferenceStore store = Reopen(rec);
  EXPECT_EQ(store.Keys(), (std::vector<std::string>{"level", "name", "volume"}));
  EXPECT_TRUE(rec.logs.empty());
}

// A file the store leaves alone: the same bytes before and after, no kept copy, one log line,
// and a run in memory that never writes to it.
void ExpectLeftUntouched(const std::string& path, const std::string& before, const Recorder& rec,
                         PreferenceStore& store, const std::string& lineStart) {
  // rec must be the recorder that store reports to, since the count is checked again after the
  // Save. Values set in such a run are accepted in memory, while Save returns false without a
  // second log line.
  EXPECT_TRUE(store.Keys().empty());
  ASSERT_EQ(rec.logs.size(), 1u);
  EXPECT_TRUE(StartsWith(rec.logs[0], lineStart)) << rec.logs[0];
  const std::string tail =
      "; the file is left untouched and this run keeps its values in memory only";
  // std::min keeps the start position from wrapping below zero when the line is shorter than the
  // tail; the comparison then fails normally instead of substr throwing.
  EXPECT_EQ(rec.logs[0].substr(rec.logs[0].size() - std::min(rec.logs[0].size(), tail.size())),
            tail);
  store.SetInt("coins", 1);
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(rec.logs.size(), 1u);
  EXPECT_TRUE(ReadBytes(path) == before);
  EXPECT_TRUE(KeptCopiesBeside(path).empty());
}

TEST_F(PreferenceStoreTest, ANewerSchemaIsLeftUntouched) {
  std::string bytes = GoodStoreBytes(Path(), 3);
  ASSERT_FALSE(bytes.empty());
  // Byte 63 is the lowest of the version field, so this makes the version 2, one above what the
  // store knows.
  bytes[63] = 2;  // PRAGMA user_version, big-endian
  WriteBytes(Path(), bytes);
  Recorder rec;
  PreferenceStore store = Reopen(rec);
  ExpectLeftUntouched(Path(), bytes, rec, store,
                      "PlayerPrefs: store file '" + Path() +
                          "' has schema version 2, newer than this program's 1;");
}

TEST_F(PreferenceStoreTest, AFileThatCannotBeOpenedIsLeftUntouched) {
  struct Case {
    const char* name;
    std::string blocker;  // made a folder before the open
    std::string lineStart;
  };
  const std::string cannotOpen = "PlayerPrefs: cannot open store file '" + Path() + "' (";
  const Case cases[] = {
      // SQLite must read the journal beside a file before it may read the file.
      {"unreadable journal", Path() + "-journal", cannotOpen},
      {"a folder instead of the file", Path(), cannotOpen + "not a regular file)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(fs::path(Path()).parent_path());
    // The good store has to be written before the blocker exists, because the blocker would make
    // this save fail as well.
    const std::string good = GoodStoreBytes(Path(), 3);
    ASSERT_FALSE(good.empty());
    if (c.blocker == Path()) fs::remove(Path());
    fs::create_directories(c.blocker);
    // When a folder takes the file's place there are no bytes to compare, and ReadBytes gives ""
    // for it.
    const std::string before = c.blocker == Path() ? std::string() : good;
    {
      Recorder rec;
      PreferenceStore store = Reopen(rec);
      ExpectLeftUntouched(Path(), before, rec, store, c.lineStart);
    }
    // In the folder case the good file was deleted to make room, so no values can come back.
    if (c.blocker == Path()) continue;
    fs::remove(c.blocker);  // once the cause is gone, every value is there
    Recorder rec;
    PreferenceStore store = Reopen(rec);
    EXPECT_EQ(store.GetInt("coins"), 7654321);
    // Three string keys plus "coins".
    EXPECT_EQ(store.Keys().size(), 4u);
    EXPECT_TRUE(rec.logs.empty());
  }
}

// Mend: a store that another program keeps locked is left as it is, not set aside.
TEST_F(PreferenceStoreTest, ABusyStoreIsLeftUntouched) {
  {
    PreferenceStore store = Open();
    store.SetInt("coins", 42);
    ASSERT_TRUE(store.Save());
  }
  const std::string before = ReadBytes(Path());
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open_v2(Path().c_str(), &holder, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  // In rollback journal mode an exclusive transaction keeps other connections from reading as well
  // as writing, so the load itself meets the lock. SQLite applies its locks between connections of
  // one process too, so no child is needed.
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    Recorder rec;
    // Waits 50 ms instead of the default 2000 to keep the test short; the log line repeats the
    // number.
    PreferenceStore store(Path(), rec.Observer(), 50);
    ExpectLeftUntouched(Path(), before, rec, store,
                        "PlayerPrefs: store file '" + Path() +
                            "' is busy (database is locked, still locked by another process "
                            "after 50 ms);");
  }
  sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close_v2(holder);
  Recorder rec;
  PreferenceStore store = Reopen(rec);
  EXPECT_EQ(store.GetInt("coins"), 42);
  EXPECT_TRUE(rec.logs.empty());
}

// Mend: a path longer than SQLite's own limit of 512 bytes works like any other.
TEST_F(PreferenceStoreTest, PathsOfAnyLengthLinuxAcceptsWork) {
  for (size_t length : {600, 1500, 4000}) {
    SCOPED_TRACE(length);
    path_ = LongPath(length);
    ASSERT_GE(path_.size(), length);
    // Linux's limit of 4096 bytes for a path includes the closing zero byte.
    ASSERT_LT(path_.size(), 4096u);
    {
      PreferenceStore store = Open();
      store.SetInt("coins", 5);
      store.SetString("name", "long");
      ASSERT_TRUE(store.Save());  // makes the folders too
      store.SetInt("coins", 6);
      ASSERT_TRUE(store.Save());  // through the kept connection
    }
    EXPECT_TRUE(fs::exists(Path()));
    // A finished save deletes its journal, and this shows it also does so where the path is too
    // long for SQLite itself.
    EXPECT_FALSE(fs::exists(Path() + "-journal"));
    {
      Recorder rec;
      PreferenceStore store = Reopen(rec);
      EXPECT_EQ(store.GetInt("coins"), 6);
      EXPECT_EQ(store.GetString("name"), "long");
      EXPECT_TRUE(rec.logs.empty());
    }
    // A bad file there is set aside beside it as anywhere else.
    WriteBytes(Path(), "not a database at all");
    Recorder rec;
    PreferenceStore store = Reopen(rec);
    ASSERT_EQ(rec.logs.size(), 1u);
    EXPECT_NE(rec.logs[0].find("kept as '" + Path() + ".corrupt.1'"), std::string::npos);
    EXPECT_EQ(ReadBytes(Path() + ".corrupt.1"), "not a database at all");
    store.SetInt("coins", 7);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(Path()).GetInt("coins"), 7);
  }
}

// Mend: a second bad store no longer replaces the copy kept of the first.
TEST_F(PreferenceStoreTest, EachBadFileGetsItsOwnKeptCopyAndOnlyTheOldestOfOursGo) {
  const fs::path folder = fs::path(Path()).parent_path();
  fs::create_directories(folder);
  // Files that merely look alike are never touched.
  const std::vector<std::string> others = {"prefs.db.corrupt", "prefs.db.corrupt.x",
                                           "other.db.corrupt.1", "prefs.db.corrupt.1.bak"};
  // Each file holds its own name, so the last loop can see both that it still exists and that its
  // contents are unchanged.
  for (const std::string& name : others) WriteBytes((folder / name).string(), name);
  auto bad = [](int n) { return "bad store number " + std::to_string(n); };
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    WriteBytes(Path(), bad(n));
    // A journal that is not hot (first byte 0) stays where SQLite found it, so it goes along.
    WriteBytes(Path() + "-journal", std::string(1, '\0') + "journal " + std::to_string(n));
    Recorder rec;
    PreferenceStore store = Reopen(rec);
    ASSERT_EQ(rec.logs.size(), 1u);
    const std::string kept = Path() + ".corrupt." + std::to_string(n);
    std::string tail = ", the old file is kept as '" + kept + "'";
    if (n > PreferenceStore::kKeptCopies) {
      // With three copies kept, round 4 deletes number 1 and round 5 deletes number 2. Numbers go
      // on rising and a freed one is not used again.
      tail += ", the oldest kept copy '" + Path() + ".corrupt." +
              std::to_string(n - PreferenceStore::kKeptCopies) + "' is deleted";
    }
    EXPECT_EQ(rec.logs[0].substr(rec.logs[0].size() - std::min(rec.logs[0].size(), tail.size())),
              tail);
    EXPECT_FALSE(fs::exists(Path()));
    EXPECT_FALSE(fs::exists(Path() + "-journal"));
    for (int k = 1; k <= n; ++k) {
      const std::string copy = Path() + ".corrupt." + std::to_string(k);
      // In round 5 this is true for k = 3, 4 and 5. A journal shares the fate of its copy: moved
      // with it and deleted with it.
      const bool keptStill = k > n - PreferenceStore::kKeptCopies;
      EXPECT_EQ(fs::exists(copy), keptStill) << copy;
      EXPECT_EQ(fs::exists(copy + "-journal"), keptStill) << copy;
      if (keptStill) {
        EXPECT_EQ(ReadBytes(copy), bad(k));
        EXPECT_EQ(ReadBytes(copy + "-journal"),
                  std::string(1, '\0') + "journal " + std::to_string(k));
      }
    }
  }
  for (const std::string& name : others) EXPECT_EQ(ReadBytes((folder / name).string()), name);
}

TEST_F(PreferenceStoreTest, FailedSaveLogsOnceAndKeepsTheValues) {
  // A regular file where the directory should be: fails the same way for every user, root too.
  const std::string blocker = dir_.File("blocker");
  WriteBytes(blocker, "not a directory");
  const std::string path = blocker + "/prefs.db";
  PreferenceStore store(path, rec_.Observer());
  store.SetInt("coins", 5);
  EXPECT_FALSE(store.Save());
  ASSERT_EQ(rec_.logs.size(), 1u);
  EXPECT_EQ(rec_.logs[0].rfind("PlayerPrefs: could not save to '" + path + "' (", 0), 0u)
      << rec_.logs[0];
  EXPECT_EQ(store.GetInt("coins"), 5);
  // A failed save sends no "saved" event.
  EXPECT_EQ(rec_.events, (std::vector<std::string>{"written coins = 5"}));

  // The failure does not last: once the path is free, the same store creates the folder and writes
  // the values it kept. A store that left its file untouched at load would go on returning false.
  fs::remove(blocker);
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(rec_.logs.size(), 1u);
  EXPECT_EQ(PreferenceStore(path).GetInt("coins"), 5);
}

TEST_F(PreferenceStoreTest, SaveAfterTheFileWasDeletedWritesItAgain) {
  PreferenceStore store = Open();
  store.SetInt("coins", 1);
  ASSERT_TRUE(store.Save());
  // The store's open connection still reaches the unlinked file, so a save through it alone would
  // leave nothing at the path. The new store at the end proves that the file is really back.
  fs::remove(Path());
  store.SetInt("coins", 2);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(PreferenceStore(Path()).GetInt("coins"), 2);
}

// Uses plain TEST because a store without a path needs no folder.
TEST(PreferenceStoreInMemoryTest, HasNoFileToSaveTo) {
  PreferenceStore store;
  store.SetString("name", "x");
  EXPECT_EQ(store.GetString("name"), "x");
  EXPECT_TRUE(store.path().empty());
  EXPECT_FALSE(store.Save());
}

TEST_F(PreferenceStoreTest, AnotherProcessCanReadAndWriteWhileAStoreIsOpen) {
  PreferenceStore store = Open();
  store.SetInt("coins", 42);
  ASSERT_TRUE(store.Save());  // keeps its connection open
  PreferenceStore reader = Open();
  ASSERT_EQ(reader.GetInt("coins"), 42);

  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // The child opens a store of its own, since an SQLite connection must not be used across a
    // fork.
    PreferenceStore other(Path());
    if (other.GetInt("coins") != 42) _exit(1);
    other.SetInt("coins", 43);
    // _exit skips destructors and gtest's teardown, which would otherwise delete the folder the
    // parent still uses. Code 1 means a wrong value was read, 2 a failed save.
    _exit(other.Save() ? 0 : 2);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(PreferenceStore(Path()).GetInt("coins"), 43);
  // The first store still has 42 in memory and a connection older than the child's write. Its save
  // must still go through and replace 43.
  store.SetInt("coins", 44);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(PreferenceStore(Path()).GetInt("coins"), 44);
}

// A child saves 200 keys, all set to the same generation, over and over; killing it at any moment
// must leave one whole generation on disk.
TEST_F(PreferenceStoreTest, KilledSaveLeavesOneWholeGeneration) {
  KilledSavesLeaveWholeGenerations();
}

TEST_F(PreferenceStoreTest, KilledSaveOnALongPathLeavesOneWholeGeneration) {
  path_ = LongPath(1200);
  KilledSavesLeaveWholeGenerations();
}

// Not waiting for the disk risks saves only when the machine crashes: a killed app still leaves a
// whole generation, and every save it finished.
TEST_F(PreferenceStoreTest, KilledSaveThatDoesNotWaitForTheDiskLeavesOneWholeGeneration) {
  KilledSavesLeaveWholeGenerations(false);
}

// Each round forks a child that saves without pause and reports each finished save through a pipe.
// The parent waits for the asked number of reports, sleeps a little, kills the child and reopens
// the file. Files carry over from round to round, so later kills hit saves that replace existing
// values.
void PreferenceStoreTest::KilledSavesLeaveWholeGenerations(bool waitForDisk) {
  constexpr int kKeys = 200;
  // Kills land at fixed short delays early on, then at fractions of the time the child's last
  // save took, so they fall at different points inside a save whatever the disk speed.
  struct Round {
    int savesBeforeKill;  // completed saves to wait for
    int delayUs;          // then this long, or
    double saveFraction;  // this share of the last save's duration (needs two saves)
  };
  // For example {3, 0, 0.3} waits for three reports and then for 30% of the time between the
  // second and the third; if that was 10 ms, the kill lands about 3 ms into the fourth save.
  const Round rounds[] = {{0, 0, 0},   {0, 2000, 0}, {1, 0, 0},   {1, 300, 0}, {2, 0, 0.5},
                          {3, 0, 0.1}, {3, 0, 0.3},  {4, 0, 0.6}, {5, 0, 0.8}, {3, 0, 0.95}};
  auto key = [](int k) { return "k" + std::to_string(k); };
  const pid_t parent = getpid();
  int onDisk = 0;  // the value every key held after the previous round, 0 before any save
  for (size_t r = 0; r < std::size(rounds); ++r) {
    SCOPED_TRACE("round " + std::to_string(r));
    // Gives each round its own range of values: round 0 uses 100001 and up, round 1 200001 and up.
    // As g stays below 100000 the ranges cannot overlap, so a value tells which round and which
    // save wrote it.
    const int base = static_cast<int>(r + 1) * 100000;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      PreferenceStore child(Path());
      child.SetWaitForDisk(waitForDisk);
      // The parent check ends the child if the test process dies, because its parent id then
      // changes.
      for (int g = 1; g < 100000 && getppid() == parent; ++g) {
        for (int k = 0; k < kKeys; ++k) child.SetInt(key(k), base + g);
        if (!child.Save()) _exit(2);
        // Sent only after Save has returned true, so a generation the parent has read must be on
        // disk after the kill.
        if (write(fds[1], &g, sizeof g) != static_cast<ssize_t>(sizeof g)) _exit(3);
      }
      _exit(0);
    }
    // With the parent's copy of the write end closed, read returns 0 once the child is gone;
    // otherwise the loop below could wait forever.
    close(fds[1]);
    int reported = 0;
    auto lastReport = std::chrono::steady_clock::now();
    std::chrono::steady_clock::duration lastSave{};
    while (reported < rounds[r].savesBeforeKill) {
      int g = 0;
      if (read(fds[0], &g, sizeof g) != static_cast<ssize_t>(sizeof g)) break;
      auto now = std::chrono::steady_clock::now();
      // The first interval also includes the child's start and load, which is why the rounds using
      // a fraction wait for at least two saves.
      lastSave = now - lastReport;
      lastReport = now;
      reported = g;
    }
    auto delay = std::chrono::duration_cast<std::chrono::microseconds>(
        rounds[r].saveFraction * lastSave + std::chrono::microseconds(rounds[r].delayUs));
    // The cap of 50 ms keeps a slow disk from stretching the test.
    std::this_thread::sleep_for(std::min(delay, std::chrono::microseconds(50000)));
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // Closed only after the child is dead. Closing it sooner could end the child with SIGPIPE,
    // which would also pass the signal check below.
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child ended by itself with status " << status;
    // Fails when the read loop stopped early because the child went away before making enough
    // saves.
    ASSERT_EQ(reported, rounds[r].savesBeforeKill);

    Recorder rec;
    PreferenceStore store = Reopen(rec);
    // Rolling back a half-finished save is part of a normal open and must not be logged.
    EXPECT_TRUE(rec.logs.empty());
    std::vector<std::string> keys = store.Keys();
    // An empty store is acceptable only while no earlier round has left values, when the kill came
    // before the first save was complete.
    if (keys.empty()) {
      ASSERT_EQ(onDisk, 0) << "a finished save was lost";
      continue;
    }
    ASSERT_EQ(keys.size(), static_cast<size_t>(kKeys));
    const int value = store.GetInt(key(0));
    // The default of -1 is never saved, so a missing key shows up as a mismatch just like a key
    // from another generation.
    for (int k = 0; k < kKeys; ++k) ASSERT_EQ(store.GetInt(key(k), -1), value) << key(k);
    // The file still holds the previous round's values, so the child cannot have finished a save.
    if (value == onDisk) {
      ASSERT_EQ(reported, 0) << "the child's finished saves were lost";
    } else {
      // The child may finish further saves between its last report and the kill, so the disk can
      // be ahead of the reports but not behind. With base 400000 and one report, 400001 and 400002
      // both pass.
      ASSERT_GE(value - base, std::max(reported, 1));
      ASSERT_LT(value - base, 100000);
    }
    onDisk = value;
  }
}

}  // namespace
}  // namespace gb
