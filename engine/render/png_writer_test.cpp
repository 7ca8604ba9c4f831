#include "engine/render/png_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/screenshot.h"
#include "engine/render/texture_2d.h"
#include "engine/testing/test_app.h"

namespace gb {
namespace {

std::vector<uint8_t> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PngWriterTest, WritesAnUprightPictureThatReadsBack) {
  std::string dir = testing::MakeTempDir("png");
  std::string path = dir + "/picture.png";
  // 2 x 2, bottom row red / green, top row blue / half-transparent white.
  std::vector<uint8_t> rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
  std::string error;
  ASSERT_TRUE(WritePng(path, 2, 2, rgba, &error)) << error;
  std::vector<uint8_t> file = FileBytes(path);
  ASSERT_GT(file.size(), 24u);
  EXPECT_EQ(std::vector<uint8_t>(file.begin(), file.begin() + 8),
            (std::vector<uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}));
  // IHDR: width and height, big-endian, at bytes 16..23.
  EXPECT_EQ(std::vector<uint8_t>(file.begin() + 16, file.begin() + 24),
            (std::vector<uint8_t>{0, 0, 0, 2, 0, 0, 0, 2}));
  int w = 0, h = 0;
  std::vector<uint8_t> back;
  ASSERT_TRUE(ReadPng(path, w, h, back, &error)) << error;
  EXPECT_EQ(w, 2);
  EXPECT_EQ(h, 2);
  EXPECT_EQ(back, rgba);
  std::filesystem::remove_all(dir);
}

TEST(PngWriterTest, FailuresAreReported) {
  std::string error;
  std::vector<uint8_t> rgba(4 * 4, 255);
  EXPECT_FALSE(WritePng("/nonexistent-folder/x.png", 2, 2, rgba, &error));
  EXPECT_NE(error.find("/nonexistent-folder/x.png"), std::string::npos);
  EXPECT_FALSE(WritePng("/tmp/never.png", 3, 3, rgba, &error));  // too little data
  EXPECT_FALSE(WritePng("/tmp/never.png", 0, 2, rgba.data(), &error));
  int w, h;
  std::vector<uint8_t> out;
  EXPECT_FALSE(DecodePng(rgba.data(), rgba.size(), w, h, out, &error));
  EXPECT_EQ(error, "not a PNG");
  // A cut-off file.
  std::vector<uint8_t> png;
  ASSERT_TRUE(EncodePng(2, 2, rgba.data(), png, &error));
  png.resize(png.size() / 2);
  EXPECT_FALSE(DecodePng(png.data(), png.size(), w, h, out, &error));
  EXPECT_NE(error.find("libpng"), std::string::npos);
}

TEST(PngWriterTest, ATextureIsWrittenAsItsCpuCopy) {
  std::string dir = testing::MakeTempDir("png");
  Texture2D t(3, 1, TextureFormat::RGB24);
  t.SetPixels32({{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}});  // not applied
  std::string error;
  ASSERT_TRUE(WriteTexturePng(t, dir + "/t.png", &error)) << error;
  int w = 0, h = 0;
  std::vector<uint8_t> back;
  ASSERT_TRUE(ReadPng(dir + "/t.png", w, h, back, &error));
  EXPECT_EQ(back, (std::vector<uint8_t>{1, 2, 3, 255, 5, 6, 7, 255, 9, 10, 11, 255}));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace gb
