#pragma once

#include <string>
#include <vector>

#include "engine/localization/localization.h"

namespace arcade {

// The walker's own texts behind its localization keys, one table per language code.
struct GapLanguage {
  std::string code;
  gb::Localization::Texts texts;
};

// The eleven languages, in the order of DataManager::Language.
const std::vector<GapLanguage>& GapLanguages();
// Adds (or renews) every language in the localization service.
void AddGapLanguages();

}  // namespace arcade
