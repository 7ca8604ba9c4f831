/*
 * Keeps four 32-bit words of state that NextU32 advances; the other draws are built from its
 * results. The static Random functions share one generator, so each draw shifts what later callers
 * get, and repeating a run needs the same seed and the same order of calls.
 */
#include "engine/core/random.h"

#include <cmath>

#include "engine/core/internal/engine.h"

namespace gb {

namespace {
// Advances x through the reference, so successive calls give different words.
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

RandomGenerator& EngineRandom() {
  // Serves calls made while no engine is current; being static, it continues its sequence from
  // call to call.
  static RandomGenerator fallback(1);
  auto* e = Engine::current();
  return e ? e->random() : fallback;
}
}  // namespace

void RandomGenerator::Seed(uint64_t seed) {
  uint64_t x = seed;
  uint64_t a = SplitMix(x), b = SplitMix(x);
  s_[0] = static_cast<uint32_t>(a);
  s_[1] = static_cast<uint32_t>(a >> 32);
  s_[2] = static_cast<uint32_t>(b);
  s_[3] = static_cast<uint32_t>(b >> 32);
  // An all-zero state would stay zero forever, since the steps only xor, shift, rotate and
  // multiply.
  if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

uint32_t RandomGenerator::NextU32() {
  uint32_t result = Rotl(s_[1] * 5, 7) * 9;
  uint32_t t = s_[1] << 9;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 11);
  return result;
}

double RandomGenerator::NextDouble() {
  uint64_t hi = NextU32() >> 5, lo = NextU32() >> 6;  // 27 + 26 = 53 bits
  return static_cast<double>((hi << 26) | lo) * (1.0 / 9007199254740992.0);
}

int RandomGenerator::Range(int min, int max) {
  if (max <= min) return min;
  // Subtracts in 64 bits because the span from -2147483648 to 2147483647 does not fit an int.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  return static_cast<int>(min + static_cast<int64_t>(NextU32() % span));
}

float RandomGenerator::Range(float min, float max) {
  float t = value();
  return min + (max - min) * t;
}

// 24 bits fit a float exactly; the largest, 16777215, gives 1.
float RandomGenerator::value() { return static_cast<float>(NextU32() >> 8) / 16777215.0f; }

void Random::InitState(int seed) { EngineRandom().Seed(static_cast<uint32_t>(seed)); }
int Random::Range(int a, int b) { return EngineRandom().Range(a, b); }
float Random::Range(float a, float b) { return EngineRandom().Range(a, b); }
float Random::value() { return EngineRandom().value(); }

Vector2 Random::insideUnitCircle() {
  auto& g = EngineRandom();
  float angle = g.Range(0.0f, 6.2831853f);
  // The square root spreads points evenly by area: a draw of 0.25 gives radius 0.5, whose circle
  // holds a quarter of the area.
  float r = std::sqrt(g.value());
  return Vector2{std::cos(angle) * r, std::sin(angle) * r};
}

Vector3 Random::onUnitSphere() {
  auto& g = EngineRandom();
  float z = g.Range(-1.0f, 1.0f);
  float angle = g.Range(0.0f, 6.2831853f);
  // Rounding must not put a negative number under the root.
  float r = std::sqrt(std::max(0.0f, 1 - z * z));
  return Vector3{std::cos(angle) * r, std::sin(angle) * r, z};
}

Vector3 Random::insideUnitSphere() {
  Vector3 d = onUnitSphere();
  // Cube root for even volume: 0.125 gives radius 0.5.
  float r = std::cbrt(EngineRandom().value());
  return Vector3{d.x * r, d.y * r, d.z * r};
}

SystemRandom::SystemRandom() : gen_(EngineRandom().NextU32()) {}

}  // namespace gb
