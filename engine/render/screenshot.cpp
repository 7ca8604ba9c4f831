#include "engine/render/screenshot.h"

#include <vector>

#include "engine/core/screen.h"
#include "engine/render/png_writer.h"
#include "engine/render/render_texture.h"
#include "engine/render/software_renderer.h"
#include "engine/render/texture_2d.h"

namespace gb {

bool SaveScreenshot(const std::string& pngPath, std::string* error) {
  RenderTexture frame(Screen::width(), Screen::height());
  SoftwareRenderer::RenderScreen(frame);
  return WritePng(pngPath, frame.width(), frame.height(),
                  reinterpret_cast<const uint8_t*>(frame.pixels()), error);
}

bool CaptureScreenPng(std::vector<uint8_t>& png, std::string* error) {
  RenderTexture frame(Screen::width(), Screen::height());
  SoftwareRenderer::RenderScreen(frame);
  return EncodePng(frame.width(), frame.height(), reinterpret_cast<const uint8_t*>(frame.pixels()),
                   png, error);
}

bool WriteTexturePng(const Texture2D& texture, const std::string& pngPath, std::string* error) {
  std::vector<Color32> px = texture.GetPixels32();
  return WritePng(pngPath, texture.width(), texture.height(),
                  reinterpret_cast<const uint8_t*>(px.data()), error);
}

}  // namespace gb
