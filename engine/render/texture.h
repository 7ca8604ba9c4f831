#pragma once

#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"

namespace gb {

enum class FilterMode { Point, Bilinear, Trilinear };  // no mipmaps: Trilinear samples as Bilinear
enum class TextureWrapMode { Repeat, Clamp, Mirror, MirrorOnce };

// The texel index that coordinate `i` reads along an axis of `n` texels under `mode`; 0 for an
// axis without texels.
inline int WrapTexelIndex(int i, int n, TextureWrapMode mode) {
  if (n <= 0) return 0;
  switch (mode) {
    case TextureWrapMode::Clamp:
      return i < 0 ? 0 : (i >= n ? n - 1 : i);
    case TextureWrapMode::Repeat: {
      int m = i % n;
      return m < 0 ? m + n : m;
    }
    case TextureWrapMode::Mirror: {
      int p = 2 * n;
      int m = i % p;
      if (m < 0) m += p;
      return m >= n ? p - 1 - m : m;
    }
    case TextureWrapMode::MirrorOnce:
      if (i < 0) i = -i - 1;
      return i >= n ? n - 1 : i;
  }
  return 0;
}

// Base of the textures the renderer samples (Texture2D, RenderTexture). Not a scene object:
// textures are held by std::shared_ptr and die with their last holder.
class Texture : public Object {
 public:
  Texture(int width, int height);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture() override;

  int width() const { return width_; }
  int height() const { return height_; }
  Vector2 texelSize() const;

  std::string name;
  FilterMode filterMode = FilterMode::Bilinear;
  TextureWrapMode wrapMode = TextureWrapMode::Repeat;

  // Counts the uploads (Apply, a render into it); lets caches notice a change.
  uint64_t updateCount() const { return updateCount_; }

  // What the renderer samples: width() x height() colours, row 0 at the bottom. For a Texture2D
  // these are the pixels of the last Apply, not the pending CPU-side writes.
  virtual const Color32* sampledTexels() const = 0;

 protected:
  void Resized(int width, int height) {
    width_ = width;
    height_ = height;
  }
  void Updated() { ++updateCount_; }

 private:
  int width_;
  int height_;
  uint64_t updateCount_ = 0;
};

}  // namespace gb
