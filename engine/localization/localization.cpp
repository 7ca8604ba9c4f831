/*
 * Keeps one table of texts per language code and looks keys up in the current one. All calls share
 * a single State, so a language has to be added before SetLanguage can select it.
 */
#include "engine/localization/localization.h"

#include "engine/core/debug_log.h"
#include "engine/core/static_value.h"

namespace gb {

namespace {
struct State {
  std::map<std::string, Localization::Texts> languages;
  std::string current = "en";
  bool switched = false;
  Event<> changed;
};
State& state() {
  static Static<State> s;
  return s.get();
}
}  // namespace

void Localization::AddLanguage(const std::string& code, Texts texts) {
  state().languages[code] = std::move(texts);
}

bool Localization::HasLanguage(const std::string& code) {
  return state().languages.count(code) > 0;
}

void Localization::SetLanguage(const std::string& code) {
  State& s = state();
  std::string chosen = code;
  if (!HasLanguage(code)) {
    Debug::LogWarning("Localization: no texts for language '" + LogExcerpt(code) +
                      "'; using \"en\"");
    chosen = "en";
  }
  // Compares the language after the fallback, so with "en" already current a second unknown code
  // raises no event.
  if (s.switched && chosen == s.current) return;
  s.current = chosen;
  s.switched = true;
  // Invoked last, so a listener that calls Get already reads the new language.
  s.changed.Invoke();
}

const std::string& Localization::language() {
  return state().current;
}

std::string Localization::Get(const std::string& key) {
  const State& s = state();
  auto lang = s.languages.find(s.current);
  // Reached while the current language has no table, for instance before the first AddLanguage.
  if (lang == s.languages.end()) return key;
  auto text = lang->second.find(key);
  return text == lang->second.end() ? key : text->second;
}

Event<>& Localization::onLanguageChanged() {
  return state().changed;
}

}  // namespace gb
