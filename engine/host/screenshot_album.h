#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"

namespace gb {

// The phone's picture album as the simulated host keeps it: a screenshot saved into a named
// album is a PNG at "<album>/<file>.png" in the app's data folder; the finished event reports
// its path (relative to the data folder). A failed save logs an error and reports nothing.
class ScreenshotAlbum {
 public:
  // Captures what the player sees now. True when the picture was written.
  static bool Save(const std::string& fileName, const std::string& albumName);
  static Event<const std::string&>& onSaved();
};

// The phone's share sheet. The simulated host keeps the shared picture as "<fileName>.png" in
// the data folder and receives the call "shareScreenshot" with
// "file=<fileName>.png; text=<text>; subject=<subject>". False (and nothing shared) when the
// picture could not be written.
struct NativeShare {
  static bool ShareScreenshotWithText(const std::string& text, const std::string& subject,
                                      const std::string& fileName);
};

// An Android intent as the host receives it: an action, a MIME type and extras in the order
// they were put. `HostActivity::StartActivity` hands it to the host as the call
// "startActivity" with `Describe()` as its text.
struct Intent {
  static inline const char* const ACTION_SEND = "android.intent.action.SEND";
  static inline const char* const EXTRA_SUBJECT = "android.intent.extra.SUBJECT";
  static inline const char* const EXTRA_TITLE = "android.intent.extra.TITLE";
  static inline const char* const EXTRA_TEXT = "android.intent.extra.TEXT";
  static inline const char* const EXTRA_STREAM = "android.intent.extra.STREAM";

  std::string action;
  std::string type;
  std::vector<std::pair<std::string, std::string>> extras;

  void setAction(std::string a) { action = std::move(a); }
  void setType(std::string t) { type = std::move(t); }
  void putExtra(std::string key, std::string value) {
    extras.emplace_back(std::move(key), std::move(value));
  }
  // "action=A; type=T; KEY=VALUE; ..." in that order.
  std::string Describe() const;
  // The file URI of a path, as the URI class's fromFile gives it.
  static std::string FileUri(const std::string& path) { return "file://" + path; }
};

}  // namespace gb
