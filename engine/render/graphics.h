#pragma once

namespace gb {

class RenderTexture;
class Texture;

// Copies between textures on the "device" (the software renderer).
class Graphics {
 public:
  // Scales source over the whole destination, replacing its pixels (no blending).
  static void Blit(const Texture* source, RenderTexture* dest);
};

}  // namespace gb
