#pragma once

#include <cstdint>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace gb {

// Small, fast, seedable generator (xoshiro128**): the same seed gives the same run.
class RandomGenerator {
 public:
  explicit RandomGenerator(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);
  uint32_t NextU32();
  // [0, 1)
  double NextDouble();
  // [min, max) for ints (min when max <= min); [min, max] for floats.
  int Range(int min, int max);
  float Range(float min, float max);
  float value();  // [0, 1]

 private:
  uint32_t s_[4];
};

// The engine-wide generator of the current engine.
struct Random {
  static void InitState(int seed);
  static int Range(int minInclusive, int maxExclusive);
  static float Range(float minInclusive, float maxInclusive);
  static float value();
  static Vector2 insideUnitCircle();
  static Vector3 insideUnitSphere();
  static Vector3 onUnitSphere();
};

// A per-call generator, as game code creates one where it needs its own (seeded from the
// engine-wide generator, so runs stay deterministic).
class SystemRandom {
 public:
  SystemRandom();
  explicit SystemRandom(int seed) : gen_(static_cast<uint64_t>(seed)) {}
  int Next() { return static_cast<int>(gen_.NextU32() >> 1); }
  int Next(int maxExclusive) { return gen_.Range(0, maxExclusive); }
  int Next(int minInclusive, int maxExclusive) { return gen_.Range(minInclusive, maxExclusive); }
  double NextDouble() { return gen_.NextDouble(); }

 private:
  RandomGenerator gen_;
};

}  // namespace gb
