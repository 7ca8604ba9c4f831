#pragma once

#include <string>

#include "engine/engine.h"

namespace arcade {

// The walker's language switch: applies the stored language when the scene starts and keeps
// DataManager's captions in the current language.
class MyLanguageManager : public gb::Component {
  GB_CLASS(MyLanguageManager, gb::Component)
 public:
  // The localization service is the engine's `gb::Localization` (class-wide); this is set
  // while a manager is subscribed to it.
  static inline gb::Static<bool> langManager{false};

  void Awake() override;
  void OnDisable() override;

  static void ChangeLangue(const std::string& code);
  void OnChangeLanguage();
};

}  // namespace arcade
