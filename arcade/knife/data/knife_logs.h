#pragma once

#include <string>
#include <vector>

#include "arcade/knife/circle.h"
#include "engine/math/color.h"

namespace arcade {

// One log of the knife game: knives to burst it, its turning steps and its rim layouts.
struct KnifeLogData {
  int totalKnife = 5;
  std::vector<RotationVariation> RandomRotation;
  std::vector<LevelVariation> RandomLevels;
};

// A boss log, with its name and the colour of its own look.
struct KnifeBossData {
  std::string Bossname;
  gb::Color colour;
  KnifeLogData log;
};

// The normal logs, by stage (stage n uses entry n - 1 up to stage 50; later stages draw from
// entries 11 to 48). Stages that are multiples of 5 are boss stages and skip their entry.
const std::vector<KnifeLogData>& KnifeLogs();
const std::vector<KnifeBossData>& KnifeBosses();

}  // namespace arcade
