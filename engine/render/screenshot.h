#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gb {

class Texture2D;

// Renders the final frame (every screen camera by depth, or just black when there is none,
// then the screen overlay passes: what the player sees) into a Screen-sized target and writes
// it as a PNG. False (and `error`, when given) on failure.
bool SaveScreenshot(const std::string& pngPath, std::string* error = nullptr);

// The same picture, encoded as PNG bytes.
bool CaptureScreenPng(std::vector<uint8_t>& png, std::string* error = nullptr);

// The texture's CPU copy as a PNG.
bool WriteTexturePng(const Texture2D& texture, const std::string& pngPath,
                     std::string* error = nullptr);

}  // namespace gb
