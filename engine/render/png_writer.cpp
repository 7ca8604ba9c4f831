#include "engine/render/png_writer.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>

#include "engine/render/internal/parallel.h"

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

bool Fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

void PutBig32(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v >> 24));
  out.push_back(static_cast<uint8_t>(v >> 16));
  out.push_back(static_cast<uint8_t>(v >> 8));
  out.push_back(static_cast<uint8_t>(v));
}

// A chunk whose data (after the four type letters) is `data`; `crc` is the CRC of the type and
// the data.
void PutChunk(std::vector<uint8_t>& out, const uint8_t* data, std::size_t size, uint32_t crc) {
  PutBig32(out, static_cast<uint32_t>(size - 4));
  out.insert(out.end(), data, data + size);
  PutBig32(out, crc);
}

void PutChunk(std::vector<uint8_t>& out, const std::vector<uint8_t>& typeAndData) {
  PutChunk(out, typeAndData.data(), typeAndData.size(),
           static_cast<uint32_t>(crc32(0, typeAndData.data(), typeAndData.size())));
}

// Frame pictures are large (a 1080 x 1920 frame is 8 MB of pixels) and written often, so the
// rows are filtered and compressed in bands on several threads. Each band is a raw deflate
// stream cut at a byte boundary (a sync flush), so the bands joined form one zlib stream, each
// in its own IDAT chunk. The bands depend only on the picture's size: the bytes are the same
// whatever the number of threads.
constexpr std::size_t kBandBytes = 64 * 1024;

struct Band {
  int y0 = 0, y1 = 0;          // file rows [y0, y1), top first
  std::vector<uint8_t> chunk;  // "IDAT" and the band's compressed data
  uint32_t crc = 0;            // of `chunk`
  uLong adler = 1;             // of the band's filtered rows
  std::size_t filteredSize = 0;
  bool ok = false;
};

// What one thread needs to compress bands: kept for the process (a frame picture would
// otherwise allocate, and fault in, a few MB of fresh memory every time).
struct Workspace {
  z_stream z{};
  bool ready = false;
  std::vector<uint8_t> filtered;
  ~Workspace() {
    if (ready) deflateEnd(&z);
  }
};

class Workspaces {
 public:
  std::unique_ptr<Workspace> Take() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (free_.empty()) return std::make_unique<Workspace>();
    std::unique_ptr<Workspace> w = std::move(free_.back());
    free_.pop_back();
    return w;
  }
  void Give(std::unique_ptr<Workspace> w) {
    std::lock_guard<std::mutex> lock(mutex_);
    free_.push_back(std::move(w));
  }

 private:
  std::mutex mutex_;
  std::vector<std::unique_ptr<Workspace>> free_;
};

Workspaces& SharedWorkspaces() {
  static Workspaces* pool = new Workspaces;  // never destroyed: workers may encode at exit
  return *pool;
}

// Every row gets the SUB filter (each byte minus the one a pixel to its left): one cheap filter
// and fast compression cost a small part of the default's time for somewhat larger files.
bool CompressBand(int width, int height, const uint8_t* rgba, bool first, bool last, Band& band,
                  Workspace& ws) {
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
  std::size_t size = static_cast<std::size_t>(band.y1 - band.y0) * (rowBytes + 1);
  if (ws.filtered.size() < size) ws.filtered.resize(size);
  uint8_t* f = ws.filtered.data();
  for (int y = band.y0; y < band.y1; ++y) {
    const uint8_t* row = rgba + static_cast<std::size_t>(height - 1 - y) * rowBytes;
    *f++ = 1;  // SUB
    for (std::size_t i = 0; i < 4; ++i) f[i] = row[i];
    for (std::size_t i = 4; i < rowBytes; ++i) f[i] = static_cast<uint8_t>(row[i] - row[i - 4]);
    f += rowBytes;
  }
  band.filteredSize = size;
  band.adler = adler32(1, ws.filtered.data(), static_cast<uInt>(size));

  z_stream& z = ws.z;
  if (!ws.ready) {
    if (deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return false;
    ws.ready = true;
  } else if (deflateReset(&z) != Z_OK) {
    return false;
  }
  std::size_t head = first ? 6 : 4;          // "IDAT", and the zlib header before the first band
  band.chunk.resize(head + size / 16 + 64);  // frames compress far better than 16:1
  std::memcpy(band.chunk.data(), "IDAT", 4);
  if (first) band.chunk[4] = 0x78, band.chunk[5] = 0x01;  // deflate, 32 KB window, fastest
  z.next_in = ws.filtered.data();
  z.avail_in = static_cast<uInt>(size);
  std::size_t used = head;
  const int flush = last ? Z_FINISH : Z_SYNC_FLUSH;
  for (;;) {
    z.next_out = band.chunk.data() + used;
    z.avail_out = static_cast<uInt>(band.chunk.size() - used);
    int rc = deflate(&z, flush);
    used = band.chunk.size() - z.avail_out;
    if (rc == Z_STREAM_ERROR) return false;
    // Done when the flush is complete: the stream's end, or (a sync flush) room left over.
    if (last ? rc == Z_STREAM_END : (z.avail_in == 0 && z.avail_out > 0)) break;
    band.chunk.resize(band.chunk.size() * 2);
  }
  band.chunk.resize(used);
  band.crc = static_cast<uint32_t>(crc32(0, band.chunk.data(), static_cast<uInt>(used)));
  return true;
}

bool Encode(int width, int height, const uint8_t* rgba, std::vector<uint8_t>& out,
            std::string* error) {
  if (width <= 0 || height <= 0 || !rgba) return Fail(error, "empty picture");
  if (width > (1 << 24) || height > (1 << 24)) return Fail(error, "picture too large");
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4 + 1;
  const int bandRows = static_cast<int>(std::max<std::size_t>(1, kBandBytes / rowBytes));
  std::vector<Band> bands(static_cast<std::size_t>((height + bandRows - 1) / bandRows));
  for (std::size_t b = 0; b < bands.size(); ++b) {
    bands[b].y0 = static_cast<int>(b) * bandRows;
    bands[b].y1 = std::min(height, bands[b].y0 + bandRows);
  }
  ParallelFor(static_cast<int>(bands.size()), [&](int b) {
    std::unique_ptr<Workspace> ws = SharedWorkspaces().Take();
    std::size_t i = static_cast<std::size_t>(b);
    bands[i].ok = CompressBand(width, height, rgba, i == 0, i + 1 == bands.size(), bands[i], *ws);
    SharedWorkspaces().Give(std::move(ws));
  });

  uLong adler = 1;
  std::size_t size = 8 + 25 + 16 + 12;
  for (const Band& b : bands) {
    if (!b.ok) return Fail(error, "zlib: cannot compress");
    adler = adler32_combine(adler, b.adler, static_cast<z_off_t>(b.filteredSize));
    size += b.chunk.size() + 8;
  }
  out.reserve(out.size() + size);
  static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  out.insert(out.end(), kSignature, kSignature + 8);
  std::vector<uint8_t> header = {'I', 'H', 'D', 'R'};
  PutBig32(header, static_cast<uint32_t>(width));
  PutBig32(header, static_cast<uint32_t>(height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, filters, no interlace
  PutChunk(out, header);
  for (const Band& b : bands) PutChunk(out, b.chunk.data(), b.chunk.size(), b.crc);
  std::vector<uint8_t> trailer = {'I', 'D', 'A', 'T'};  // the zlib stream's checksum
  PutBig32(trailer, static_cast<uint32_t>(adler));
  PutChunk(out, trailer);
  PutChunk(out, std::vector<uint8_t>{'I', 'E', 'N', 'D'});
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
