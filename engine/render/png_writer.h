#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gb {

// PNG files of RGBA8 pixels. Pixel rows are in the engine's order (row 0 = bottom); the file
// shows the picture upright. `error` (optional) gets a reason on failure.
bool WritePng(const std::string& path, int width, int height, const uint8_t* rgba,
              std::string* error);
inline bool WritePng(const std::string& path, int width, int height,
                     const std::vector<uint8_t>& rgba, std::string* error) {
  if (rgba.size() < static_cast<std::size_t>(width) * height * 4) {
    if (error) *error = "not enough pixel data";
    return false;
  }
  return WritePng(path, width, height, rgba.data(), error);
}
bool EncodePng(int width, int height, const uint8_t* rgba, std::vector<uint8_t>& out,
               std::string* error);
// Any PNG colour type is converted to RGBA8.
bool DecodePng(const uint8_t* data, std::size_t size, int& width, int& height,
               std::vector<uint8_t>& rgba, std::string* error);
bool ReadPng(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgba,
             std::string* error);

}  // namespace gb
