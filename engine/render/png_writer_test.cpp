/*
 * Sends pixel arrays through the PNG encoder and decoder, in memory and by way of temporary files,
 * and expects the same bytes back. Since decoding alone would miss a wrong zlib checksum, a helper
 * also gathers the compressed data from the chunks and inflates it separately. The rest covers
 * refused input and writing from a texture.
 */
#include "engine/render/png_writer.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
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

// The zlib stream of a PNG's IDAT chunks, inflated with its checksum checked (the PNG reader
// does not check it).
bool InflateImageData(const std::vector<uint8_t>& png, std::size_t expected) {
  std::vector<uint8_t> stream;
  // Takes a well-formed PNG. Chunks start after the 8-byte signature, each with 4 bytes of length,
  // 4 of type, n of data and 4 of CRC, hence the step of n + 12.
  for (std::size_t at = 8; at + 12 <= png.size();) {
    std::size_t n =
        (std::size_t{png[at]} << 24) | (png[at + 1] << 16) | (png[at + 2] << 8) | png[at + 3];
    if (std::memcmp(&png[at + 4], "IDAT", 4) == 0)
      stream.insert(stream.end(), png.begin() + at + 8, png.begin() + at + 8 + n);
    at += n + 12;
  }
  // The spare byte lets a stream that is one byte too long show up as a wrong size; a longer one
  // makes uncompress fail.
  std::vector<uint8_t> raw(expected + 1);
  uLongf size = raw.size();
  return uncompress(raw.data(), &size, stream.data(), stream.size()) == Z_OK && size == expected;
}

// A file that cannot be opened gives an empty vector, which the caller's size check catches.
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

// Pictures large enough to be compressed in several pieces (also rows longer than a piece),
// with flat areas and noise, read back exactly.
TEST(PngWriterTest, LargePicturesReadBackExactly) {
  struct Size {
    int w, h;
  };
  // With 64 KB bands these sizes give 1, 9, 3 and 2 bands. A row of 700 pixels takes 2801 bytes
  // with its filter byte, so 23 rows fit in a band; one of 16384 takes 65537, just over a band,
  // and gets its own.
  for (Size size : {Size{1, 1}, Size{700, 200}, Size{16384, 3}, Size{2, 9000}}) {
    std::vector<uint8_t> rgba(static_cast<std::size_t>(size.w) * size.h * 4);
    uint32_t seed = 12345;
    for (std::size_t i = 0; i < rgba.size(); ++i) {
      seed = seed * 1664525u + 1013904223u;
      std::size_t pixel = i / 4;
      // Runs of 97 pixels: the first of every three is noise, the other two repeat one value, so
      // pixels 97 to 193 are all 1s. The fixed seed makes each run of the test use the same
      // picture.
      bool flat = (pixel / 97) % 3 != 0;
      rgba[i] = flat ? static_cast<uint8_t>(pixel / 97) : static_cast<uint8_t>(seed >> 24);
    }
    std::vector<uint8_t> png;
    std::string error;
    ASSERT_TRUE(EncodePng(size.w, size.h, rgba.data(), png, &error)) << error;
    int w = 0, h = 0;
    std::vector<uint8_t> back;
    ASSERT_TRUE(DecodePng(png.data(), png.size(), w, h, back, &error)) << error;
    EXPECT_EQ(w, size.w);
    EXPECT_EQ(h, size.h);
    EXPECT_TRUE(back == rgba) << size.w << " x " << size.h;
    // Each row adds one filter byte to its pixels: 700 x 200 inflates to 2801 * 200 = 560200
    // bytes.
    EXPECT_TRUE(InflateImageData(png, static_cast<std::size_t>(size.w * 4 + 1) * size.h))
        << size.w << " x " << size.h;
    // The same picture gives the same bytes.
    std::vector<uint8_t> again;
    ASSERT_TRUE(EncodePng(size.w, size.h, rgba.data(), again, &error)) << error;
    EXPECT_TRUE(again == png) << size.w << " x " << size.h;
  }
}

TEST(PngWriterTest, FailuresAreReported) {
  std::string error;
  std::vector<uint8_t> rgba(4 * 4, 255);
  EXPECT_FALSE(WritePng("/nonexistent-folder/x.png", 2, 2, rgba, &error));
  EXPECT_NE(error.find("/nonexistent-folder/x.png"), std::string::npos);
  // 3 x 3 needs 36 bytes and there are 16, so the vector overload refuses before a file is opened.
  EXPECT_FALSE(WritePng("/tmp/never.png", 3, 3, rgba, &error));  // too little data
  EXPECT_FALSE(WritePng("/tmp/never.png", 0, 2, rgba.data(), &error));
  int w, h;
  std::vector<uint8_t> out;
  EXPECT_FALSE(DecodePng(rgba.data(), rgba.size(), w, h, out, &error));
  EXPECT_EQ(error, "not a PNG");
  // A cut-off file.
  std::vector<uint8_t> png;
  ASSERT_TRUE(EncodePng(2, 2, rgba.data(), png, &error));
  // Half the file still has the signature, so decoding gets past that check and fails inside
  // libpng when the data runs out.
  png.resize(png.size() / 2);
  EXPECT_FALSE(DecodePng(png.data(), png.size(), w, h, out, &error));
  EXPECT_NE(error.find("libpng"), std::string::npos);
}

TEST(PngWriterTest, ATextureIsWrittenAsItsCpuCopy) {
  std::string dir = testing::MakeTempDir("png");
  Texture2D t(3, 1, TextureFormat::RGB24);
  // RGB24 has no alpha channel, so the alphas 4, 8 and 12 read back as 255.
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
