#include "engine/prefs/preference_store.h"

#include <gtest/gtest.h>
#include <signal.h>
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

class TempDir {
 public:
  TempDir() {
    char tmpl[] = "/tmp/gb_prefs_test_XXXXXX";
    const char* made = mkdtemp(tmpl);
    if (!made) std::abort();
    path_ = made;
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  fs::path path_;
};

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Everything a store reports, in order.
struct Recorder {
  std::vector<std::string> logs;
  std::vector<std::string> events;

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

class PreferenceStoreTest : public ::testing::Test {
 protected:
  std::string Path() const { return dir_.File("data/prefs.db"); }
  PreferenceStore Open() { return PreferenceStore(Path(), rec_.Observer()); }
  // A reopen with its own recorder, so each open's log lines can be counted alone.
  PreferenceStore Reopen(Recorder& rec) { return PreferenceStore(Path(), rec.Observer()); }

  TempDir dir_;
  Recorder rec_;
};

TEST_F(PreferenceStoreTest, SavedValuesSurviveReopen) {
  {
    PreferenceStore store = Open();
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
    store.DeleteKey("missing");
    EXPECT_FALSE(store.HasKey("b"));
    ASSERT_TRUE(store.Save());
  }
  {
    Recorder rec;
    PreferenceStore store = Reopen(rec);
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"a", "c"}));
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
    EXPECT_EQ(rec_.events[i], "written f" + std::to_string(i) + " = " + cases[i].shown);
  }
  Recorder rec;
  PreferenceStore store = Reopen(rec);
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].shown);
    auto v = store.Get("f" + std::to_string(i));
    ASSERT_TRUE(v.has_value());
    ASSERT_EQ(v->type, Type::Float);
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
    store.SetInt("金币", 500);
    ASSERT_TRUE(store.Save());
  }
  Recorder rec;
  PreferenceStore store = Reopen(rec);
  std::vector<std::string> sorted = keys;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(store.Keys(), sorted);
  EXPECT_EQ(store.GetInt("金币"), 500);
  for (size_t i = 1; i < keys.size(); ++i) EXPECT_EQ(store.GetString(keys[i]), "值" + keys[i]);
  EXPECT_TRUE(rec.logs.empty());
}

TEST_F(PreferenceStoreTest, MissingOrEmptyFileOpensEmptyWithoutALogLine) {
  for (bool createEmptyFile : {false, true}) {
    SCOPED_TRACE(createEmptyFile ? "empty file" : "missing file");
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
  std::string bytes(1024, '\0');
  for (const Run& r : runs) {
    std::string hex = r.hex;
    for (size_t i = 0; i < hex.size(); i += 2) {
      bytes[r.offset + i / 2] = static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    }
  }
  return bytes;
}

// Writes a good store with `count` keys through the store itself and returns the file's bytes.
std::string GoodStoreBytes(const std::string& path, int count) {
  PreferenceStore store(path);
  for (int i = 0; i < count; ++i) {
    store.SetString("key" + std::to_string(i), std::string(40, static_cast<char>('a' + i % 26)));
  }
  store.SetInt("coins", 7654321);
  if (!store.Save()) return {};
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
         std::mt19937 rng(1234);
         std::string bytes(4096, '\0');
         for (char& c : bytes) c = static_cast<char>(rng() & 0xff);
         return bytes;
       }},
      {"short text", [](const std::string&) { return std::string("coins=12\n"); }},
      {"truncated database",
       [](const std::string& path) {
         std::string good = GoodStoreBytes(path, 300);
         return good.substr(0, good.size() / 2);
       }},
      {"another table", [](const std::string&) { return OtherTableDatabase(); }},
      {"newer schema version",
       [](const std::string& path) {
         std::string bytes = GoodStoreBytes(path, 3);
         bytes[60] = bytes[61] = bytes[62] = 0;  // PRAGMA user_version, big-endian
         bytes[63] = 2;
         return bytes;
       }},
      {"malformed int value",
       [](const std::string& path) {
         return ReplaceOnce(GoodStoreBytes(path, 3), "7654321", "76x4321");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(fs::path(Path()).parent_path());
    fs::create_directories(fs::path(Path()).parent_path());
    const std::string bad = c.make(Path());
    ASSERT_GT(bad.size(), 0u);
    fs::remove(Path());
    WriteBytes(Path(), bad);
    {
      Recorder rec;
      PreferenceStore store = Reopen(rec);
      EXPECT_TRUE(store.Keys().empty());
      ASSERT_EQ(rec.logs.size(), 1u);
      const std::string& line = rec.logs[0];
      EXPECT_EQ(line.rfind("PlayerPrefs: store file '" + Path() + "' is unreadable (", 0), 0u)
          << line;
      const std::string tail =
          "); starting with an empty store, the old file is kept as '" + Path() + ".corrupt'";
      ASSERT_GE(line.size(), tail.size());
      EXPECT_EQ(line.substr(line.size() - tail.size()), tail) << line;
      EXPECT_FALSE(fs::exists(Path()));
      EXPECT_EQ(ReadBytes(Path() + ".corrupt"), bad);  // nothing lost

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
  EXPECT_EQ(rec_.events, (std::vector<std::string>{"written coins = 5"}));

  fs::remove(blocker);
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(rec_.logs.size(), 1u);
  EXPECT_EQ(PreferenceStore(path).GetInt("coins"), 5);
}

TEST_F(PreferenceStoreTest, SaveAfterTheFileWasDeletedWritesItAgain) {
  PreferenceStore store = Open();
  store.SetInt("coins", 1);
  ASSERT_TRUE(store.Save());
  fs::remove(Path());
  store.SetInt("coins", 2);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(PreferenceStore(Path()).GetInt("coins"), 2);
}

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
    PreferenceStore other(Path());
    if (other.GetInt("coins") != 42) _exit(1);
    other.SetInt("coins", 43);
    _exit(other.Save() ? 0 : 2);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(PreferenceStore(Path()).GetInt("coins"), 43);
  store.SetInt("coins", 44);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(PreferenceStore(Path()).GetInt("coins"), 44);
}

// A child saves 200 keys, all set to the same generation, over and over; killing it at any moment
// must leave one whole generation on disk.
TEST_F(PreferenceStoreTest, KilledSaveLeavesOneWholeGeneration) {
  constexpr int kKeys = 200;
  // Kills land at fixed short delays early on, then at fractions of the time the child's last
  // save took, so they fall at different points inside a save whatever the disk speed.
  struct Round {
    int savesBeforeKill;  // completed saves to wait for
    int delayUs;          // then this long, or
    double saveFraction;  // this share of the last save's duration (needs two saves)
  };
  const Round rounds[] = {{0, 0, 0},   {0, 2000, 0}, {1, 0, 0},   {1, 300, 0}, {2, 0, 0.5},
                          {3, 0, 0.1}, {3, 0, 0.3},  {4, 0, 0.6}, {5, 0, 0.8}, {3, 0, 0.95}};
  auto key = [](int k) { return "k" + std::to_string(k); };
  const pid_t parent = getpid();
  int onDisk = 0;  // the value every key held after the previous round, 0 before any save
  for (size_t r = 0; r < std::size(rounds); ++r) {
    SCOPED_TRACE("round " + std::to_string(r));
    const int base = static_cast<int>(r + 1) * 100000;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      PreferenceStore child(Path());
      for (int g = 1; g < 100000 && getppid() == parent; ++g) {
        for (int k = 0; k < kKeys; ++k) child.SetInt(key(k), base + g);
        if (!child.Save()) _exit(2);
        if (write(fds[1], &g, sizeof g) != static_cast<ssize_t>(sizeof g)) _exit(3);
      }
      _exit(0);
    }
    close(fds[1]);
    int reported = 0;
    auto lastReport = std::chrono::steady_clock::now();
    std::chrono::steady_clock::duration lastSave{};
    while (reported < rounds[r].savesBeforeKill) {
      int g = 0;
      if (read(fds[0], &g, sizeof g) != static_cast<ssize_t>(sizeof g)) break;
      auto now = std::chrono::steady_clock::now();
      lastSave = now - lastReport;
      lastReport = now;
      reported = g;
    }
    auto delay = std::chrono::duration_cast<std::chrono::microseconds>(
        rounds[r].saveFraction * lastSave + std::chrono::microseconds(rounds[r].delayUs));
    std::this_thread::sleep_for(std::min(delay, std::chrono::microseconds(50000)));
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child ended by itself with status " << status;
    ASSERT_EQ(reported, rounds[r].savesBeforeKill);

    Recorder rec;
    PreferenceStore store = Reopen(rec);
    EXPECT_TRUE(rec.logs.empty());
    std::vector<std::string> keys = store.Keys();
    if (keys.empty()) {
      ASSERT_EQ(onDisk, 0) << "a finished save was lost";
      continue;
    }
    ASSERT_EQ(keys.size(), static_cast<size_t>(kKeys));
    const int value = store.GetInt(key(0));
    for (int k = 0; k < kKeys; ++k) ASSERT_EQ(store.GetInt(key(k), -1), value) << key(k);
    if (value == onDisk) {
      ASSERT_EQ(reported, 0) << "the child's finished saves were lost";
    } else {
      ASSERT_GE(value - base, std::max(reported, 1));
      ASSERT_LT(value - base, 100000);
    }
    onDisk = value;
  }
}

}  // namespace
}  // namespace gb
