/*
 * Turns the rendered screen frame, or a texture's pixels, into PNG data in a file or in memory.
 * Pixel arrays go to the encoder as plain bytes, four to a Color32 in RGBA order.
 */
#include "engine/render/screenshot.h"

#include <vector>

#include "engine/render/png_writer.h"
#include "engine/render/render_texture.h"
#include "engine/render/software_renderer.h"
#include "engine/render/texture_2d.h"

namespace gb {

// The engine's screen buffer: a frame-sized picture is not allocated (and faulted in) anew for
// each one.
bool SaveScreenshot(const std::string& pngPath, std::string* error) {
  // This refers to a shared buffer that the next frame draws over, so it is encoded before
  // returning.
  const RenderTexture& frame = SoftwareRenderer::RenderScreenFrame();
  return WritePng(pngPath, frame.width(), frame.height(),
                  reinterpret_cast<const uint8_t*>(frame.pixels()), error);
}

bool CaptureScreenPng(std::vector<uint8_t>& png, std::string* error) {
  const RenderTexture& frame = SoftwareRenderer::RenderScreenFrame();
  return EncodePng(frame.width(), frame.height(), reinterpret_cast<const uint8_t*>(frame.pixels()),
                   png, error);
}

bool WriteTexturePng(const Texture2D& texture, const std::string& pngPath, std::string* error) {
  // The local vector keeps the pixels alive while WritePng reads them.
  std::vector<Color32> px = texture.GetPixels32();
  return WritePng(pngPath, texture.width(), texture.height(),
                  reinterpret_cast<const uint8_t*>(px.data()), error);
}

}  // namespace gb
