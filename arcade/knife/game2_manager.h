#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/engine.h"

namespace arcade {

class Knife_hop;

// The knife game's class-wide state and stored values.
class Game2Manager {
 public:
  // The run is stopped: a knife struck a knife, or the run has ended.
  static inline gb::Static<bool> isGameOver{false};
  // The skin chosen in the shop; empty until the shop has been set up.
  static inline gb::Static<gb::Ref<Knife_hop>> selectedKnifePrefab;

  // Thrown knives stuck in logs during this run, and the stage (from 1); writing either
  // refreshes the play controller's labels.
  static int score();
  static void SetScore(int v);
  static int Stage();
  static void SetStage(int v);

  // "Player's HighScore" (0).
  static int HighScore();
  static void SetHighScore(int v);
  // "SelectedKnifeIndex" (0): the chosen skin.
  static int SelectedKnifeIndex();
  static void SetSelectedKnifeIndex(int v);
  // "Player's Apple" (0); the box's apple balance is GlobalValue::Apple.
  static int Apple();
  static void SetApple(int v);

  // When the next free gift comes: "LastBonusTime", the decimal text of the local time as a
  // Windows file time (100 ns since 1601-01-01). Absent (or unreadable, logged) reads as now.
  static gb::DateTime NextGiftTime();
  static void SetNextGiftTime(gb::DateTime t);
  // NextGiftTime minus now, in seconds.
  static double RemendingTimeSpanForGift();
  static bool GiftAvalible();

  // The sound and vibration switches of the settings screen ("GameSound", "GameVibration";
  // absent reads on).
  static bool Sound();
  static void SetSound(bool on);
  static bool Vibration();
  static void SetVibration(bool on);

  // The view's world height (twice the main camera's orthographic size) and width; 0 without
  // a main camera.
  static float ScreenHeight();
  static float ScreenWidth();

  static std::int64_t ToFileTime(gb::DateTime t);
  static gb::DateTime FromFileTime(std::int64_t ticks);

 private:
  static inline gb::Static<int> score_{0};
  static inline gb::Static<int> stage_{1};
};

}  // namespace arcade
