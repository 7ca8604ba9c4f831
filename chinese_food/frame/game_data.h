#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace gb {
class Sprite;
}

namespace wok {

// What one scene of a dish decides and a later scene needs, kept for the app run, and the
// unlock list of the two hand mixers, loaded from "Data1".
class GameData {
 public:
  GameData() = delete;

  static inline gb::Static<int> selectedColor{-1};
  static inline gb::Static<int> chocolateFillColor{-1};
  static inline gb::Static<std::shared_ptr<gb::Sprite>> FinishedMealSprite;
  static inline gb::Static<std::shared_ptr<gb::Sprite>> FortuneMessageSprite;
  static inline gb::Static<std::array<int, 4>> dimSumFlavors{std::array<int, 4>{0, 0, 0, 0}};
  static inline gb::Static<int> miniGame{0};
  static inline gb::Static<int> selectedFlavor{-1};
  static inline gb::Static<std::array<int, 2>> unlockedItems{std::array<int, 2>{0, 0}};

  static void Init();
  static void ResetAllImages();
  static void SaveUnlocekedItemsToPP();
  static void SetUnlockedFromString(std::vector<bool>& unlockedItems, const std::string& data);
};

}  // namespace wok
