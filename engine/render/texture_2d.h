#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/render/texture.h"

namespace gb {

// Byte layouts of GetRawTextureData / LoadRawTextureData (bytes per texel: 1, 3, 4, 4).
enum class TextureFormat { Alpha8, RGB24, RGBA32, ARGB32 };

// A texture with a CPU copy of its pixels. Writes (SetPixel(s), LoadRawTextureData, ReadPixels)
// change the CPU copy only; Apply uploads it, and the renderer samples only what was uploaded.
// Reads (GetPixel(s), GetRawTextureData) see the CPU copy. A new texture is transparent black.
// Alpha8 reads as white with that alpha (so a tint colours it); RGB24 reads as opaque.
// Rows run from the bottom: texel (x, y) is number x + y * width.
class Texture2D : public Texture {
 public:
  // No mipmaps are kept; mipChain is accepted for familiarity and ignored.
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32,
            bool mipChain = true);

  TextureFormat format() const { return format_; }
  int mipmapCount() const { return 1; }
  bool isReadable() const { return true; }
  static int BytesPerTexel(TextureFormat format);

  // Out-of-range coordinates wrap or clamp by wrapMode.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);
  // u, v in 0..1 over the texture, bilinear over the CPU copy.
  Color GetPixelBilinear(float u, float v) const;

  std::vector<Color> GetPixels() const;
  // A block inside the texture; a block reaching outside throws std::out_of_range.
  std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
  // A pixel array of the wrong length throws std::invalid_argument.
  void SetPixels(const std::vector<Color>& colors);
  void SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors);
  std::vector<Color32> GetPixels32() const;
  void SetPixels32(const std::vector<Color32>& colors);
  void SetPixels32(int x, int y, int blockWidth, int blockHeight,
                   const std::vector<Color32>& colors);

  // The CPU copy as bytes in the texture's format.
  std::vector<uint8_t> GetRawTextureData() const { return raw_; }
  const std::vector<uint8_t>& rawTextureData() const { return raw_; }
  // Too few bytes throw std::invalid_argument; extra bytes are ignored. For an RGBA32 texture
  // LoadRawTextureData followed by Apply copies the bytes once.
  void LoadRawTextureData(const std::vector<uint8_t>& data);
  void LoadRawTextureData(const uint8_t* data, std::size_t size);

  // Uploads the CPU copy: from now on the renderer shows it. An RGBA32 texture shows its CPU copy
  // itself until the next write to it (no copy).
  void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);

  // Copies a rectangle of the active render target (RenderTexture::active, or the screen when
  // none is active: the current frame is rendered for it) into the CPU copy at (destX, destY).
  // The rectangle's position is floored, its size truncated. Parts outside the source or the
  // texture are skipped (with a warning) and leave those texels as they were. Call Apply to show.
  void ReadPixels(const Rect& source, int destX, int destY, bool recalculateMipMaps = true);

  // New size (and format), contents cleared to transparent black, also the uploaded copy.
  bool Reinitialize(int width, int height);
  bool Reinitialize(int width, int height, TextureFormat format, bool mipChain = true);

  // PNG of the CPU copy (empty on failure); LoadImage decodes a PNG into the texture, resizes it
  // and applies; the texture keeps its format.
  std::vector<uint8_t> EncodeToPNG() const;
  bool LoadImage(const std::vector<uint8_t>& png);

  const Color32* sampledTexels() const override;

 private:
  std::size_t Index(int x, int y) const;  // after wrapping
  Color32 ReadTexel(std::size_t i) const;
  void WriteTexel(std::size_t i, Color32 c);
  // Before a write to the CPU copy: the uploaded picture gets a buffer of its own again.
  // `whole`: the write replaces every byte, so the CPU copy need not keep its contents.
  void BeforeWrite(bool whole = false);

  TextureFormat format_;
  std::vector<uint8_t> raw_;       // CPU copy
  std::vector<uint8_t> uploaded_;  // what the renderer samples: RGBA bytes per texel
  bool shared_ = false;            // RGBA32 after Apply: the CPU copy is what is uploaded
};

}  // namespace gb
