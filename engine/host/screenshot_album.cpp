#include "engine/host/screenshot_album.h"

#include "engine/core/data_folder.h"
#include "engine/core/debug_log.h"
#include "engine/core/static_value.h"
#include "engine/host/host_bridge.h"
#include "engine/render/screenshot.h"

namespace gb {

Event<const std::string&>& ScreenshotAlbum::onSaved() {
  static Static<Event<const std::string&>> saved;
  return saved.get();
}

bool ScreenshotAlbum::Save(const std::string& fileName, const std::string& albumName) {
  const std::string path = albumName + "/" + fileName + ".png";
  std::vector<uint8_t> png;
  std::string error;
  if (!CaptureScreenPng(png, &error)) {
    Debug::LogError("Screenshot album: cannot capture '" + LogExcerpt(path) + "' (" + error + ")");
    return false;
  }
  // The data folder refuses (and logs) names that would leave it.
  if (!DataFolder::CreateDirectory(albumName) || !DataFolder::WriteAllBytes(path, png))
    return false;
  onSaved().Invoke(path);
  return true;
}

std::string Intent::Describe() const {
  std::string text = "action=" + action + "; type=" + type;
  for (const auto& [key, value] : extras) text += "; " + key + "=" + value;
  return text;
}

void HostActivity::StartActivity(const Intent& intent) {
  Call("startActivity", intent.Describe());
}

}  // namespace gb
