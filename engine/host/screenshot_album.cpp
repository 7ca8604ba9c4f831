/*
 * Captures the screen as a PNG in the data folder and announces it: album saves raise an event,
 * shares send a host call. Both go through WriteCapture and stop at the first failure, so
 * listeners and host hear only of pictures that were written. Intents are flattened to one text
 * and sent the same way.
 */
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

namespace {
// A capture of the screen written at `path` in the data folder (which refuses, and logs, names
// that would leave it).
bool WriteCapture(const std::string& what, const std::string& path) {
  std::vector<uint8_t> png;
  std::string error;
  // Encoded into memory first, so a failed capture never reaches the write below.
  if (!CaptureScreenPng(png, &error)) {
    Debug::LogError(what + ": cannot capture '" + LogExcerpt(path) + "' (" + error + ")");
    return false;
  }
  return DataFolder::WriteAllBytes(path, png);
}
}  // namespace

bool ScreenshotAlbum::Save(const std::string& fileName, const std::string& albumName) {
  const std::string path = albumName + "/" + fileName + ".png";
  // The folder comes first; if it is refused, the short circuit skips the capture too.
  if (!DataFolder::CreateDirectory(albumName) || !WriteCapture("Screenshot album", path))
    return false;
  // Raised after the write, so a listener can already read the file.
  onSaved().Invoke(path);
  return true;
}

bool NativeShare::ShareScreenshotWithText(const std::string& text, const std::string& subject,
                                          const std::string& fileName) {
  const std::string path = fileName + ".png";
  if (!WriteCapture("Share", path)) return false;
  HostActivity::Call("shareScreenshot", "file=" + path + "; text=" + text + "; subject=" + subject);
  return true;
}

std::string Intent::Describe() const {
  std::string text = "action=" + action + "; type=" + type;
  // Each extra brings its own leading separator, so an intent without extras ends after its type.
  for (const auto& [key, value] : extras) text += "; " + key + "=" + value;
  return text;
}

void HostActivity::StartActivity(const Intent& intent) {
  Call("startActivity", intent.Describe());
}

}  // namespace gb
