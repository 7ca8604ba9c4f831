#include "arcade/knife/data/knife_logs.h"

namespace arcade {

using namespace gb;

namespace {

enum Ease { L, S };  // linear, or easing out of and into each step

RotationVariation Turn(float time, float z, Ease ease) {
  RotationVariation r;
  r.time = time;
  r.z = z;
  r.curve =
      AnimationCurve({{0, 0, ease == S ? Interpolation::Smooth : Interpolation::Linear}, {1, 1}});
  return r;
}

using Turns = std::vector<RotationVariation>;
using Layouts = std::vector<LevelVariation>;

// Turning patterns. The first step a log plays is its second one (the cycle starts at 1).
const std::vector<Turns>& Patterns() {
  static const std::vector<Turns> patterns = {
      /*0 slow*/ {Turn(4, 120, L)},
      /*1 steady*/ {Turn(2, 180, L)},
      /*2 steady back*/ {Turn(2, -180, L)},
      /*3 fast*/ {Turn(1.5f, 270, L)},
      /*4 swing*/ {Turn(1.2f, -120, S), Turn(1.5f, 200, S)},
      /*5 stop and go*/ {Turn(0.6f, 0, L), Turn(1, 150, S)},
      /*6 surge*/ {Turn(1, 300, S), Turn(0.8f, 60, L)},
      /*7 jerk*/ {Turn(0.9f, 240, L), Turn(0.6f, 160, S), Turn(0.5f, -90, S)},
      /*8 back swing*/ {Turn(0.8f, 100, S), Turn(1.2f, -300, S)},
      /*9 rush*/ {Turn(0.7f, -60, S), Turn(1, 360, S), Turn(0.5f, 0, L)},
  };
  return patterns;
}

// Rim layouts: apples' chance, apple angles, pre-placed knife angles (degrees; 90 is the
// bottom of an unturned log, where thrown knives arrive).
const std::vector<Layouts>& LayoutSets() {
  static const std::vector<Layouts> sets = {
      /*0*/ {{0, {90}, {}}},
      /*1*/ {{1, {90, 270}, {}}},
      /*2*/ {{0.5f, {0, 180}, {}}, {0.5f, {120}, {}}},
      /*3*/ {{0.5f, {45, 225}, {}}, {0.5f, {300}, {}}},
      /*4*/ {{0.5f, {0}, {180}}, {0.5f, {60, 240}, {150}}},
      /*5*/ {{0.5f, {90}, {0, 180}}, {0.5f, {45, 135}, {270}}},
      /*6*/ {{0.5f, {30, 210}, {120, 300}}, {0.5f, {0}, {60, 180, 300}}},
      /*7*/ {{0.6f, {90, 270}, {0, 45, 180}}, {0.4f, {135}, {225, 315, 20}}},
      /*8*/ {{0.5f, {0, 120, 240}, {60, 180, 300}}, {0.5f, {90}, {0, 72, 144, 216, 288}}},
      /*9*/ {{0.7f, {45, 225}, {0, 90, 180, 270}}, {0.5f, {10, 190}, {100, 280, 140, 320}}},
  };
  return sets;
}

KnifeLogData Log(int knives, int pattern, int layouts) {
  return {knives, Patterns()[static_cast<std::size_t>(pattern)],
          LayoutSets()[static_cast<std::size_t>(layouts)]};
}

}  // namespace

const std::vector<KnifeLogData>& KnifeLogs() {
  // {knives, pattern, layouts} for stages 1 to 50.
  static const int rows[50][3] = {
      {5, 0, 0},  {5, 0, 1},  {6, 1, 2},  {6, 2, 3},  {7, 1, 4},   // 1-5
      {6, 1, 4},  {7, 2, 4},  {7, 4, 5},  {8, 3, 2},  {8, 5, 5},   // 6-10
      {7, 4, 5},  {7, 5, 6},  {8, 6, 4},  {8, 2, 6},  {8, 3, 5},   // 11-15
      {8, 7, 6},  {8, 4, 7},  {9, 8, 5},  {9, 6, 7},  {9, 5, 6},   // 16-20
      {8, 3, 7},  {9, 7, 8},  {9, 9, 6},  {9, 8, 7},  {10, 4, 8},  // 21-25
      {9, 6, 8},  {9, 4, 9},  {10, 9, 7}, {10, 7, 8}, {10, 3, 9},  // 26-30
      {9, 8, 9},  {10, 5, 8}, {10, 9, 9}, {10, 6, 7}, {10, 7, 9},  // 31-35
      {10, 3, 8}, {10, 8, 9}, {11, 9, 8}, {11, 4, 9}, {11, 6, 9},  // 36-40
      {10, 7, 9}, {11, 9, 9}, {11, 8, 8}, {11, 5, 9}, {11, 3, 9},  // 41-45
      {11, 6, 8}, {12, 9, 9}, {12, 7, 9}, {12, 8, 9}, {12, 9, 8},  // 46-50
  };
  static const std::vector<KnifeLogData> logs = [] {
    std::vector<KnifeLogData> out;
    for (const auto& r : rows) out.push_back(Log(r[0], r[1], r[2]));
    return out;
  }();
  return logs;
}

const std::vector<KnifeBossData>& KnifeBosses() {
  // Each boss opens with a slow turn (its second step), then turns hard.
  static const std::vector<KnifeBossData> bosses = {
      {"奶酪",
       Color(1, 0.82f, 0.25f, 1),
       {8,
        {Turn(0.8f, -260, S), Turn(2, 60, L), Turn(1.2f, 320, S)},
        {{0.5f, {0, 180}, {240, 300}}, {0.5f, {200}, {0, 20, 340}}}}},
      {"西瓜",
       Color(0.3f, 0.7f, 0.3f, 1),
       {9,
        {Turn(1, 360, S), Turn(2, 60, L), Turn(0.6f, -150, S)},
        {{0.6f, {270}, {0, 180, 225}}, {0.5f, {0, 180}, {200, 250, 330}}}}},
      {"轮胎",
       Color(0.25f, 0.25f, 0.28f, 1),
       {10,
        {Turn(0.7f, 200, S), Turn(2, -60, L), Turn(1.1f, -300, S), Turn(0.5f, 0, L)},
        {{0.5f, {180}, {0, 240, 300}}, {0.5f, {0, 240}, {160, 200, 320, 20}}}}},
  };
  return bosses;
}

}  // namespace arcade
