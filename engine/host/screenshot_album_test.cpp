/*
 * Runs album saves, shares and intents through a test app and checks both ends: the files in the
 * data folder and the calls the simulated host recorded. The failing cases use a path that leaves
 * the data folder and check that neither the event nor the host call follows.
 */
#include "engine/host/screenshot_album.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/render/png_writer.h"
#include "engine/testing/test_app.h"

namespace gb {
namespace {

TEST(ScreenshotAlbum, SavesAPngIntoTheNamedAlbumAndReportsItsPath) {
  testing::TestApp app;
  app.Start();
  std::vector<std::string> saved;
  // The listener captures the local list by reference, so the list has to outlive every save made
  // here.
  ScreenshotAlbum::onSaved().Add([&](const std::string& path) { saved.push_back(path); });
  ASSERT_TRUE(ScreenshotAlbum::Save("GapWalker", "GapWalker"));
  ASSERT_EQ(saved, std::vector<std::string>{"GapWalker/GapWalker.png"});
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(DataFolder::ReadAllBytes("GapWalker/GapWalker.png", bytes));
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  // Decoding shows that the file is a real PNG, and its size must match the screen's.
  ASSERT_TRUE(DecodePng(bytes.data(), bytes.size(), w, h, rgba, nullptr));
  EXPECT_EQ(w, Screen::width());
  EXPECT_EQ(h, Screen::height());
  // A name that leaves the data folder saves nothing and reports nothing.
  EXPECT_FALSE(ScreenshotAlbum::Save("x", "../outside"));
  // Still the one entry from the first save, so the refused save raised no event.
  EXPECT_EQ(saved.size(), 1u);
  EXPECT_TRUE(app.Logged("Data folder: refused path"));
}

TEST(NativeShare, WritesTheCaptureAndHandsTheHostItsFileTextAndSubject) {
  testing::TestApp app;
  app.Start();
  ASSERT_TRUE(NativeShare::ShareScreenshotWithText("", "", "screenshot"));
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(DataFolder::ReadAllBytes("screenshot.png", bytes));
  // A PNG signature alone takes 8 bytes, so a larger file holds more than the header.
  EXPECT_GT(bytes.size(), 8u);
  ASSERT_EQ(app.host().CountCalls("shareScreenshot"), 1);
  // Empty text and subject still keep their keys, so the host gets the same three fields every
  // time.
  EXPECT_EQ(std::get<std::string>(app.host().calls().back().arg),
            "file=screenshot.png; text=; subject=");
  EXPECT_FALSE(NativeShare::ShareScreenshotWithText("a", "b", "../outside"));
  // The count stays at 1 because the failed write returns before the host call.
  EXPECT_EQ(app.host().CountCalls("shareScreenshot"), 1);
}

TEST(Intent, StartActivityHandsTheHostTheIntentsFields) {
  testing::TestApp app;
  app.Start();
  Intent intent;
  intent.setAction(Intent::ACTION_SEND);
  intent.setType("image/*");
  intent.putExtra(Intent::EXTRA_SUBJECT, "GapWalker");
  intent.putExtra(Intent::EXTRA_STREAM, Intent::FileUri("/data/a.png"));
  HostActivity::StartActivity(intent);
  ASSERT_EQ(app.host().CountCalls("startActivity"), 1);
  EXPECT_EQ(std::get<std::string>(app.host().calls().back().arg),
            "action=android.intent.action.SEND; type=image/*; "
            "android.intent.extra.SUBJECT=GapWalker; "
            "android.intent.extra.STREAM=file:///data/a.png");
}

}  // namespace
}  // namespace gb
