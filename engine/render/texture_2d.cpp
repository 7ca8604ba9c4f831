/*
 * Keeps a picture in two buffers: raw_ holds the texels that code reads and writes, in the
 * texture's own format, and uploaded_ the RGBA bytes for the renderer. Writes become visible to
 * the renderer only with Apply. For RGBA32 both layouts are the same, so Apply merely sets shared_
 * and sampledTexels hands out raw_; the next write separates the buffers through BeforeWrite,
 * which leaves the sampled picture as it was. Other formats are converted in Apply. Code that
 * writes texels into raw_ must therefore call BeforeWrite first, directly or through WriteTexel.
 */
#include "engine/render/texture_2d.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

#include "engine/core/debug_log.h"
#include "engine/render/png_writer.h"
#include "engine/render/render_texture.h"
#include "engine/render/software_renderer.h"

namespace gb {

int Texture2D::BytesPerTexel(TextureFormat format) {
  switch (format) {
    case TextureFormat::Alpha8:
      return 1;
    case TextureFormat::RGB24:
      return 3;
    case TextureFormat::RGBA32:
    case TextureFormat::ARGB32:
      return 4;
  }
  return 4;
}

// With an alignment of 1, a Color32 pointer may point at any byte of the buffers.
static_assert(sizeof(Color32) == 4 && alignof(Color32) == 1,
              "uploaded pictures are RGBA bytes read as Color32");

Texture2D::Texture2D(int width, int height, TextureFormat format, bool /*mipChain*/)
    : Texture(width, height), format_(format) {
  // Uses width() and height() instead of the parameters, because the base class has turned
  // negative sizes into 0.
  std::size_t n = static_cast<std::size_t>(this->width()) * this->height();
  raw_.assign(n * BytesPerTexel(format_), 0);
  uploaded_.assign(n * 4, 0);
  Color32 blank{};
  // These two blanks equal what ReadTexel makes of zero bytes, so the sampled picture agrees with
  // raw_ even before the first Apply.
  if (format_ == TextureFormat::Alpha8) blank = {255, 255, 255, 0};
  if (format_ == TextureFormat::RGB24) blank = {0, 0, 0, 255};
  for (std::size_t i = 0; i < n; ++i) std::memcpy(uploaded_.data() + i * 4, &blank, 4);
}

// The result can move from one buffer to the other on Apply and on the first write after it, so
// callers should fetch it again instead of keeping the pointer.
const Color32* Texture2D::sampledTexels() const {
  return reinterpret_cast<const Color32*>(shared_ ? raw_.data() : uploaded_.data());
}

// Separates the buffers before raw_ changes. With `whole` set nothing is copied and raw_ is left
// with outdated bytes, so the caller must then overwrite all of them; otherwise raw_ keeps its
// current texels and a partial write is enough.
void Texture2D::BeforeWrite(bool whole) {
  if (!shared_) return;
  shared_ = false;
  if (whole) {
    // The old CPU copy is the uploaded picture; the write fills the other buffer.
    raw_.swap(uploaded_);
    // Only RGBA32 sets shared_, and for it both buffers hold 4 bytes a texel.
    raw_.resize(uploaded_.size());
  } else {
    uploaded_ = raw_;
  }
}

bool Texture2D::Reinitialize(int width, int height) {
  return Reinitialize(width, height, format_);
}

// Drops the old texels. A negative size is refused before anything changes. The closing Apply
// shows the blank picture to the renderer at once and raises updateCount.
bool Texture2D::Reinitialize(int width, int height, TextureFormat format, bool /*mipChain*/) {
  if (width < 0 || height < 0) return false;
  Resized(width, height);
  format_ = format;
  shared_ = false;
  std::size_t n = static_cast<std::size_t>(width) * height;
  raw_.assign(n * BytesPerTexel(format_), 0);
  uploaded_.assign(n * 4, 0);
  Apply();
  return true;
}

// Coordinates outside the texture follow wrapMode, for writes as well as reads: on a Repeat
// texture 4 wide, x = -1 means column 3. An empty texture has no valid index, so callers return
// before they get here.
std::size_t Texture2D::Index(int x, int y) const {
  return static_cast<std::size_t>(WrapTexelIndex(y, height(), wrapMode)) * width() +
         WrapTexelIndex(x, width(), wrapMode);
}

// Channels the format does not store read as 255; ARGB32 keeps its alpha in the first byte.
Color32 Texture2D::ReadTexel(std::size_t i) const {
  const uint8_t* p = raw_.data() + i * BytesPerTexel(format_);
  switch (format_) {
    case TextureFormat::Alpha8:
      return {255, 255, 255, p[0]};
    case TextureFormat::RGB24:
      return {p[0], p[1], p[2], 255};
    case TextureFormat::RGBA32:
      return {p[0], p[1], p[2], p[3]};
    case TextureFormat::ARGB32:
      return {p[1], p[2], p[3], p[0]};
  }
  return {};
}

// Channels the format lacks are dropped: Alpha8 keeps only the alpha, RGB24 loses it.
void Texture2D::WriteTexel(std::size_t i, Color32 c) {
  BeforeWrite();
  uint8_t* p = raw_.data() + i * BytesPerTexel(format_);
  switch (format_) {
    case TextureFormat::Alpha8:
      p[0] = c.a;
      break;
    case TextureFormat::RGB24:
      p[0] = c.r, p[1] = c.g, p[2] = c.b;
      break;
    case TextureFormat::RGBA32:
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
      break;
    case TextureFormat::ARGB32:
      p[0] = c.a, p[1] = c.r, p[2] = c.g, p[3] = c.b;
      break;
  }
}

Color Texture2D::GetPixel(int x, int y) const {
  if (width() == 0 || height() == 0) return {};
  return ReadTexel(Index(x, y));
}

void Texture2D::SetPixel(int x, int y, Color color) {
  if (width() == 0 || height() == 0) return;
  WriteTexel(Index(x, y), color);
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
  if (width() == 0 || height() == 0) return {};
  // Texel centres lie at half coordinates. With 4 columns u = 0.5 gives 1.5, an even mix of
  // columns 1 and 2; u = 0 gives -0.5, which reaches column -1 and leaves the choice to wrapMode
  // in GetPixel.
  float fx = u * width() - 0.5f, fy = v * height() - 0.5f;
  int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  float tx = fx - x0, ty = fy - y0;
  Color c00 = GetPixel(x0, y0), c10 = GetPixel(x0 + 1, y0);
  Color c01 = GetPixel(x0, y0 + 1), c11 = GetPixel(x0 + 1, y0 + 1);
  return Color::LerpUnclamped(Color::LerpUnclamped(c00, c10, tx),
                              Color::LerpUnclamped(c01, c11, tx), ty);
}

namespace {
// Block access throws for a rectangle that leaves the texture, where GetPixel and SetPixel would
// wrap.
void CheckBlock(const Texture2D& t, int x, int y, int w, int h) {
  if (x < 0 || y < 0 || w < 0 || h < 0 || x + w > t.width() || y + h > t.height())
    throw std::out_of_range("Texture rectangle is out of bounds (" + std::to_string(x) + ", " +
                            std::to_string(y) + ", " + std::to_string(w) + " x " +
                            std::to_string(h) + ")");
}
void CheckLength(std::size_t have, int w, int h) {
  if (have != static_cast<std::size_t>(w) * h)
    throw std::invalid_argument("Array size must be width * height (" + std::to_string(have) +
                                " for " + std::to_string(w) + " x " + std::to_string(h) + ")");
}
}  // namespace

std::vector<Color> Texture2D::GetPixels() const {
  return GetPixels(0, 0, width(), height());
}

std::vector<Color> Texture2D::GetPixels(int x, int y, int blockWidth, int blockHeight) const {
  CheckBlock(*this, x, y, blockWidth, blockHeight);
  std::vector<Color> out;
  out.reserve(static_cast<std::size_t>(blockWidth) * blockHeight);
  for (int j = 0; j < blockHeight; ++j)
    for (int i = 0; i < blockWidth; ++i)
      out.push_back(ReadTexel(static_cast<std::size_t>(y + j) * width() + x + i));
  return out;
}

void Texture2D::SetPixels(const std::vector<Color>& colors) {
  SetPixels(0, 0, width(), height(), colors);
}

void Texture2D::SetPixels(int x, int y, int blockWidth, int blockHeight,
                          const std::vector<Color>& colors) {
  CheckBlock(*this, x, y, blockWidth, blockHeight);
  CheckLength(colors.size(), blockWidth, blockHeight);
  // After CheckBlock a block of full width and height can only start at (0, 0), so it replaces
  // every texel as `whole` demands. Both checks come first, so a throw leaves the texture
  // unchanged.
  BeforeWrite(blockWidth == width() && blockHeight == height());
  std::size_t k = 0;
  for (int j = 0; j < blockHeight; ++j)
    for (int i = 0; i < blockWidth; ++i)
      WriteTexel(static_cast<std::size_t>(y + j) * width() + x + i, colors[k++]);
}

std::vector<Color32> Texture2D::GetPixels32() const {
  std::size_t n = static_cast<std::size_t>(width()) * height();
  std::vector<Color32> out(n);
  if (format_ == TextureFormat::RGBA32) {  // the same bytes in the same order
    static_assert(sizeof(Color32) == 4);
    // An empty vector may return a null pointer, which memcpy must not be given even for zero
    // bytes.
    if (n) std::memcpy(out.data(), raw_.data(), n * 4);
    return out;
  }
  for (std::size_t i = 0; i < n; ++i) out[i] = ReadTexel(i);
  return out;
}

void Texture2D::SetPixels32(const std::vector<Color32>& colors) {
  SetPixels32(0, 0, width(), height(), colors);
}

void Texture2D::SetPixels32(int x, int y, int blockWidth, int blockHeight,
                            const std::vector<Color32>& colors) {
  CheckBlock(*this, x, y, blockWidth, blockHeight);
  CheckLength(colors.size(), blockWidth, blockHeight);
  BeforeWrite(blockWidth == width() && blockHeight == height());
  if (format_ == TextureFormat::RGBA32) {  // the same bytes in the same order, a row at a time
    // Rows of the block lie width() texels apart in raw_ but blockWidth apart in colors, hence one
    // copy for each row.
    for (int j = 0; j < blockHeight && blockWidth > 0; ++j)
      std::memcpy(raw_.data() + (static_cast<std::size_t>(y + j) * width() + x) * 4,
                  colors.data() + static_cast<std::size_t>(j) * blockWidth,
                  static_cast<std::size_t>(blockWidth) * 4);
    return;
  }
  std::size_t k = 0;
  for (int j = 0; j < blockHeight; ++j)
    for (int i = 0; i < blockWidth; ++i)
      WriteTexel(static_cast<std::size_t>(y + j) * width() + x + i, colors[k++]);
}

void Texture2D::LoadRawTextureData(const std::vector<uint8_t>& data) {
  LoadRawTextureData(data.data(), data.size());
}

// Expects bytes in the texture's own format. Too few throw before any change; surplus bytes at the
// end are ignored.
void Texture2D::LoadRawTextureData(const uint8_t* data, std::size_t size) {
  if (size < raw_.size())
    throw std::invalid_argument("LoadRawTextureData: not enough data provided (" +
                                std::to_string(size) + " of " + std::to_string(raw_.size()) +
                                " bytes)");
  BeforeWrite(true);
  if (!raw_.empty()) std::memcpy(raw_.data(), data, raw_.size());
}

void Texture2D::Apply(bool /*updateMipmaps*/, bool /*makeNoLongerReadable*/) {
  if (format_ == TextureFormat::RGBA32) {
    // No copy is made: uploaded_ may now be out of date and is not sampled until BeforeWrite
    // refills it.
    shared_ = true;
  } else {
    std::size_t n = uploaded_.size() / 4;
    for (std::size_t i = 0; i < n; ++i) {
      Color32 c = ReadTexel(i);
      std::memcpy(uploaded_.data() + i * 4, &c, 4);
    }
  }
  Updated();
}

// Copies from the active render texture, or from the screen frame if none is active. The texels
// stay pending until Apply.
void Texture2D::ReadPixels(const Rect& source, int destX, int destY, bool /*recalculateMipMaps*/) {
  // Holding the pointer keeps the source alive during the copy.
  std::shared_ptr<RenderTexture> keep = RenderTexture::active.get();
  const RenderTexture* from = keep.get();
  if (!from) from = &SoftwareRenderer::RenderScreenFrame();
  // The position is rounded down, so -0.5 starts at -1, while the size is cut to whole texels.
  int sx = static_cast<int>(std::floor(source.x));
  int sy = static_cast<int>(std::floor(source.y));
  int w = static_cast<int>(source.width);
  int h = static_cast<int>(source.height);
  if (w <= 0 || h <= 0) return;
  // The part of the rectangle inside both the source and this texture.
  int i0 = std::max({0, -sx, -destX});
  int i1 = std::min({w, from->width() - sx, width() - destX});
  int j0 = std::max({0, -sy, -destY});
  int j1 = std::min({h, from->height() - sy, height() - destY});
  if (i0 != 0 || j0 != 0 || i1 != w || j1 != h)
    Debug::LogWarning("Trying to read pixels out of bounds");
  const Color32* src = from->pixels();
  for (int j = j0; j < j1; ++j) {
    const Color32* row = src + static_cast<std::size_t>(sy + j) * from->width() + sx;
    std::size_t dst = static_cast<std::size_t>(destY + j) * width() + destX;
    for (int i = i0; i < i1; ++i) WriteTexel(dst + i, row[i]);
  }
}

// Encodes the current CPU-side texels, including writes not yet applied; a failed encoding gives
// an empty vector.
std::vector<uint8_t> Texture2D::EncodeToPNG() const {
  std::vector<Color32> px = GetPixels32();
  std::vector<uint8_t> png;
  if (!EncodePng(width(), height(), reinterpret_cast<const uint8_t*>(px.data()), png, nullptr))
    return {};
  return png;
}

// Decodes before touching the texture, so a failure keeps the old picture. On success the size
// follows the PNG but the format stays, so an Alpha8 texture takes over only the alpha.
// Reinitialize applies once itself, which makes updateCount rise by two.
bool Texture2D::LoadImage(const std::vector<uint8_t>& png) {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  if (!DecodePng(png.data(), png.size(), w, h, rgba, nullptr)) return false;
  Reinitialize(w, h, format_);
  std::size_t n = static_cast<std::size_t>(w) * h;
  for (std::size_t i = 0; i < n; ++i)
    WriteTexel(i, {rgba[i * 4], rgba[i * 4 + 1], rgba[i * 4 + 2], rgba[i * 4 + 3]});
  Apply();
  return true;
}

}  // namespace gb
