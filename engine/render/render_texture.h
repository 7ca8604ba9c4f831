#pragma once

#include <memory>
#include <vector>

#include "engine/core/static_value.h"
#include "engine/math/color.h"
#include "engine/render/texture.h"

namespace gb {

// A texture that cameras and Graphics::Blit render into: an RGBA8 colour buffer, row 0 at the
// bottom. Sampling it shows its current contents (no Apply). The depth value is kept for
// familiarity; the software renderer has no depth buffer.
class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height, int depth = 0);
  ~RenderTexture() override;

  // A pooled target of that size; reuses a released one when there is one (its old contents
  // are still there, as on a GPU: clear it if that matters).
  static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depth = 0);
  static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
  // Number of released temporaries waiting for reuse.
  static int pooledCount();

  // The current target of ReadPixels; null means the screen.
  static inline Static<std::shared_ptr<RenderTexture>> active;

  int depth = 0;
  bool Create() { return true; }
  bool IsCreated() const { return true; }
  void Release() {}
  void DiscardContents() {}

  Color32* pixels() { return pixels_.data(); }
  const Color32* pixels() const { return pixels_.data(); }
  Color32 GetPixel32(int x, int y) const;  // clamped to the buffer
  void Clear(Color color);
  // Tells samplers that the contents changed (renders call it).
  void MarkUpdated() { Updated(); }

  const Color32* sampledTexels() const override { return pixels_.data(); }

 private:
  std::vector<Color32> pixels_;
};

}  // namespace gb
