#pragma once

#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"

namespace gb {

enum class FilterMode { Point, Bilinear, Trilinear };  // no mipmaps: Trilinear samples as Bilinear
enum class TextureWrapMode { Repeat, Clamp, Mirror, MirrorOnce };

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
