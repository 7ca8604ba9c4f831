#pragma once

#include <map>
#include <string>

#include "engine/core/event.h"

namespace gb {

// Keyed texts per language code, a current language and a language-changed event. Games add
// their own languages' texts; the values are class-wide and start anew with every app run.
class Localization {
 public:
  using Texts = std::map<std::string, std::string>;

  // Adds (or replaces) the texts of a language.
  static void AddLanguage(const std::string& code, Texts texts);
  static bool HasLanguage(const std::string& code);

  // Switches to `code`; a code without texts switches to "en" (with a warning). The changed
  // event reports the first switch of a run, even to the language already current, and then
  // every switch that changes the language.
  static void SetLanguage(const std::string& code);
  static const std::string& language();

  // The current language's text for `key`; the key itself when it has none.
  static std::string Get(const std::string& key);

  static Event<>& onLanguageChanged();
};

}  // namespace gb
