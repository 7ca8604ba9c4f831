/*
 * Checks DataFolder against a real directory on disk. The tests make calls through the game-path
 * interface, then confirm the outcome with std::filesystem and the engine's log. They cover
 * ordinary use, paths that must be refused, and an engine configured without a data folder. The
 * exact log texts matter here, so rewording a message in DataFolder breaks these tests.
 */
#include "engine/core/data_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/testing/test_app.h"

namespace gb {
namespace {

namespace fs = std::filesystem;
using testing::TestApp;

// The steps build on each other: later listings and reads expect exactly the files and folders
// left by the earlier ones.
TEST(DataFolderTest, FoldersAndFilesUnderTheDataFolder) {
  TestApp app;
  app.Start();
  EXPECT_FALSE(DataFolder::DirectoryExists("DCV_cashe"));
  ASSERT_TRUE(DataFolder::CreateDirectory("DCV_cashe"));
  EXPECT_TRUE(fs::is_directory(fs::path(app.dataDir()) / "DCV_cashe"));
  EXPECT_TRUE(DataFolder::DirectoryExists("DCV_cashe"));
  EXPECT_TRUE(DataFolder::CreateDirectory("DCV_cashe"));  // already there
  EXPECT_TRUE(DataFolder::CreateDirectory("a/b/c"));

  std::vector<uint8_t> picture(64 * 64 * 4);
  // The factor 31 is odd, so the low byte takes all 256 values before repeating (i = 9 gives 279,
  // stored as 23). Zero and line-end bytes must thus survive the round trip.
  for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<uint8_t>(i * 31);
  ASSERT_TRUE(DataFolder::WriteAllBytes("DCV_cashe/1.bytes", picture));
  ASSERT_TRUE(DataFolder::WriteAllBytes("DCV_cashe/0.bytes", std::vector<uint8_t>{1, 2, 3}));
  // With no bytes the stream write is skipped, yet the file must still be created.
  ASSERT_TRUE(DataFolder::WriteAllBytes("DCV_cashe/empty.bytes", {}));
  EXPECT_TRUE(DataFolder::FileExists("DCV_cashe/1.bytes"));
  EXPECT_FALSE(DataFolder::FileExists("DCV_cashe"));  // a folder, not a file
  EXPECT_EQ(fs::file_size(fs::path(app.dataDir()) / "DCV_cashe" / "1.bytes"), picture.size());
  std::vector<uint8_t> back;
  ASSERT_TRUE(DataFolder::ReadAllBytes("DCV_cashe/1.bytes", back));
  EXPECT_EQ(back, picture);
  // The buffer still holds the picture here, so an empty result shows that old contents are
  // dropped.
  ASSERT_TRUE(DataFolder::ReadAllBytes("DCV_cashe/empty.bytes", back));
  EXPECT_TRUE(back.empty());
  // A second write replaces the contents; "./" and doubled slashes name the same file.
  ASSERT_TRUE(DataFolder::WriteAllBytes("./DCV_cashe//1.bytes", std::vector<uint8_t>{9}));
  ASSERT_TRUE(DataFolder::ReadAllBytes("DCV_cashe/1.bytes", back));
  EXPECT_EQ(back, std::vector<uint8_t>{9});
  // Plain files only, by name; a write cut off before its rename is not one of them.
  std::ofstream(fs::path(app.dataDir()) / "DCV_cashe" / ".2.bytes.partial") << "cut";
  EXPECT_EQ(DataFolder::GetFiles("DCV_cashe"),
            (std::vector<std::string>{"0.bytes", "1.bytes", "empty.bytes"}));
  ASSERT_TRUE(DataFolder::WriteAllBytes("top.bytes", std::vector<uint8_t>{4}));
  // The folders made above, "DCV_cashe" and "a", lie beside top.bytes and must not be listed.
  EXPECT_EQ(DataFolder::GetFiles(""), (std::vector<std::string>{"top.bytes"}));  // no folders
  EXPECT_TRUE(DataFolder::GetFiles("missing").empty());

  EXPECT_TRUE(DataFolder::DeleteFile("DCV_cashe/0.bytes"));
  EXPECT_FALSE(DataFolder::DeleteFile("DCV_cashe/0.bytes"));
  EXPECT_FALSE(DataFolder::FileExists("DCV_cashe/0.bytes"));
  // Covers everything so far: looking for missing names, listing a missing folder and deleting a
  // file twice must all stay silent. It has to come before the deliberate failures below, which do
  // log.
  EXPECT_FALSE(app.Logged("Data folder"));

  // Failures other than refusals are warnings.
  EXPECT_FALSE(DataFolder::ReadAllBytes("DCV_cashe/0.bytes", back));
  EXPECT_TRUE(back.empty());
  EXPECT_TRUE(app.Logged("Data folder: cannot read 'DCV_cashe/0.bytes' (no such file)"));
  // Writing does not create missing folders; that is left to CreateDirectory.
  EXPECT_FALSE(DataFolder::WriteAllBytes("nowhere/1.bytes", picture));
  EXPECT_TRUE(
      app.Logged("Data folder: cannot write 'nowhere/1.bytes' (its folder does not exist)"));
}

TEST(DataFolderTest, PathsThatCouldLeaveTheDataFolderAreRefusedAndLogged) {
  TestApp app;
  app.Start();
  fs::path data = app.dataDir();
  // A separate temporary folder serves as the link's target, so anything written through the link
  // would show up there.
  fs::path outside = fs::path(testing::MakeTempDir("gamebox-outside"));
  // A link inside the folder that points outside it.
  fs::create_directory_symlink(outside, data / "link");
  struct Case {
    std::string path;
    const char* why;
  };
  // Each path is paired with the reason expected in the log. "a/.." would lead back to the data
  // folder itself, yet any ".." part is refused. The NUL case passes its length, since a string
  // built from the bare literal would end at "x".
  const Case cases[] = {
      {"../escape.bytes", "a \"..\" part"},
      {"DCV_cashe/../../escape.bytes", "a \"..\" part"},
      {"a/..", "a \"..\" part"},
      {"..", "a \"..\" part"},
      {(outside / "escape.bytes").string(), "an absolute path"},
      {"/etc/passwd", "an absolute path"},
      {std::string("x\0y", 3), "a NUL character"},
      {"link/escape.bytes", "it leads out of the data folder"},
      {"", "no file name"},
  };
  const std::vector<uint8_t> bytes{1, 2, 3};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Emptied for each case so that the count below sees only this path's refusals.
    app.engine().log().Clear();
    // Starts non-empty to show that a refused read clears the buffer.
    std::vector<uint8_t> out{7};
    EXPECT_FALSE(DataFolder::WriteAllBytes(c.path, bytes));
    EXPECT_FALSE(DataFolder::ReadAllBytes(c.path, out));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(DataFolder::FileExists(c.path));
    EXPECT_FALSE(DataFolder::DeleteFile(c.path));
    // One refusal for each of the four calls above: write, read, exists and delete.
    EXPECT_EQ(app.LogCount(std::string("(") + c.why + ")"), 4);
    EXPECT_TRUE(app.Logged("Data folder: refused path '"));
  }
  // CreateDirectory and GetFiles are tried apart from the table because they accept "", which
  // names the data folder itself.
  EXPECT_FALSE(DataFolder::CreateDirectory("../out"));
  EXPECT_FALSE(DataFolder::CreateDirectory("link/inner"));
  EXPECT_TRUE(DataFolder::GetFiles("link").empty());
  EXPECT_TRUE(DataFolder::GetFiles("..").empty());
  // Nothing reached the outside folder, nor beside the data folder.
  EXPECT_TRUE(fs::is_empty(outside));
  // Both table paths with "../" that end in escape.bytes would land here if they were followed.
  EXPECT_FALSE(fs::exists(data.parent_path() / "escape.bytes"));
  EXPECT_FALSE(fs::exists(data.parent_path() / "out"));
  fs::remove_all(outside);
}

// Builds the engine directly, as this case needs a configuration that names no data folder.
TEST(DataFolderTest, WithoutADataFolderEveryCallFails) {
  EngineConfig config;  // no data folder: the store stays in memory
  Engine engine(config);
  engine.StartApp();
  engine.Frame(1 / 60.0f);
  EXPECT_FALSE(DataFolder::CreateDirectory("DCV_cashe"));
  EXPECT_FALSE(DataFolder::WriteAllBytes("1.bytes", std::vector<uint8_t>{1}));
  EXPECT_TRUE(DataFolder::GetFiles("").empty());
  // The missing folder is noticed before the path is examined, so the log has the "cannot use"
  // warning and not a refusal.
  EXPECT_TRUE(
      engine.log().Contains("Data folder: cannot use '1.bytes' (the app has no data folder)"));
}

}  // namespace
}  // namespace gb
