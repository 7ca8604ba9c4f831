#include "engine/render/png_writer.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace gb {

namespace {

struct ErrorSink {
  std::string text;
};

void OnPngError(png_structp png, png_const_charp message) {
  auto* sink = static_cast<ErrorSink*>(png_get_error_ptr(png));
  if (sink) sink->text = message ? message : "libpng error";
  png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

void NoFlush(png_structp) {}

bool Fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

// Writes through libpng into `out` (a byte vector): the caller then stores or keeps it.
bool Encode(int width, int height, const uint8_t* rgba, std::vector<uint8_t>& out,
            std::string* error) {
  if (width <= 0 || height <= 0 || !rgba) return Fail(error, "empty picture");
  ErrorSink sink;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, OnPngError, OnPngWarning);
  if (!png) return Fail(error, "libpng: out of memory");
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return Fail(error, "libpng: out of memory");
  }
  std::vector<png_bytep> rows(static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y)  // first file row = top = our last row
    rows[y] = const_cast<png_bytep>(rgba + static_cast<std::size_t>(height - 1 - y) * width * 4);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return Fail(error, "libpng: " + sink.text);
  }
  png_set_write_fn(png, &out, AppendBytes, NoFlush);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Pictures of frames are written often (scenarios, tests) and read rarely: one cheap filter and
  // fast compression cost a small part of the default's time for somewhat larger files.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  png_set_compression_level(png, 1);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

struct ReadSource {
  const uint8_t* data;
  std::size_t size;
  std::size_t at;
};

void ReadBytes(png_structp png, png_bytep out, png_size_t length) {
  auto* src = static_cast<ReadSource*>(png_get_io_ptr(png));
  if (src->size - src->at < length) png_error(png, "unexpected end of data");
  std::memcpy(out, src->data + src->at, length);
  src->at += length;
}

}  // namespace

bool EncodePng(int width, int height, const uint8_t* rgba, std::vector<uint8_t>& out,
               std::string* error) {
  out.clear();
  return Encode(width, height, rgba, out, error);
}

bool WritePng(const std::string& path, int width, int height, const uint8_t* rgba,
              std::string* error) {
  std::vector<uint8_t> bytes;
  if (!Encode(width, height, rgba, bytes, error)) return false;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return Fail(error, "cannot open " + path + ": " + std::strerror(errno));
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  ok = (std::fclose(f) == 0) && ok;
  if (!ok) return Fail(error, "cannot write " + path);
  return true;
}

bool DecodePng(const uint8_t* data, std::size_t size, int& width, int& height,
               std::vector<uint8_t>& rgba, std::string* error) {
  if (!data || size < 8 || png_sig_cmp(data, 0, 8) != 0) return Fail(error, "not a PNG");
  ErrorSink sink;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &sink, OnPngError, OnPngWarning);
  if (!png) return Fail(error, "libpng: out of memory");
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return Fail(error, "libpng: out of memory");
  }
  ReadSource src{data, size, 0};
  std::vector<png_bytep> rows;
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return Fail(error, "libpng: " + sink.text);
  }
  png_set_read_fn(png, &src, ReadBytes);
  png_read_info(png, info);
  png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
  int colorType = png_get_color_type(png, info), depth = png_get_bit_depth(png, info);
  if (w > 16384 || h > 16384) png_error(png, "picture too large");
  if (depth == 16) png_set_strip_16(png);
  if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colorType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
  if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
    png_set_gray_to_rgb(png);
  if (!(colorType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  rgba.assign(static_cast<std::size_t>(w) * h * 4, 0);
  rows.resize(h);
  for (png_uint_32 y = 0; y < h; ++y)  // first file row = top = our last row
    rows[y] = rgba.data() + static_cast<std::size_t>(h - 1 - y) * w * 4;
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

bool ReadPng(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgba,
             std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Fail(error, "cannot open " + path);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  return DecodePng(bytes.data(), bytes.size(), width, height, rgba, error);
}

}  // namespace gb
