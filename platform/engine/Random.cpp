/*
 * Expands a 64-bit seed into four words of state and derives every number, float and point from
 * NextU32. Each draw advances that state, so results depend on the order of calls as well as on
 * the seed. The Random functions forward to the engine's generator and so share one sequence.
 */
#include "platform/engine/Random.h"

#include "platform/engine/Engine.h"

namespace engine {
namespace {
uint64_t splitmix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
uint32_t rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
}  // namespace

void RandomGenerator::Seed(uint64_t seed) {
  // splitmix advances seed through its reference, so a and b differ.
  uint64_t a = splitmix(seed), b = splitmix(seed);
  s_[0] = static_cast<uint32_t>(a);
  s_[1] = static_cast<uint32_t>(a >> 32);
  s_[2] = static_cast<uint32_t>(b);
  s_[3] = static_cast<uint32_t>(b >> 32);
}

uint32_t RandomGenerator::NextU32() {
  uint32_t result = rotl(s_[1] * 5, 7) * 9;
  uint32_t t = s_[1] << 9;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 11);
  return result;
}

// Keeps the top 24 bits, which a float holds exactly, so the largest draw divides to exactly 1.
float RandomGenerator::Value() { return static_cast<float>(NextU32() >> 8) / static_cast<float>(0xFFFFFF); }

int RandomGenerator::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widening before the subtraction avoids int overflow when the range covers more than half of
  // all ints.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Lemire's multiply-shift, rejecting the biased low values.
  uint64_t m = static_cast<uint64_t>(NextU32()) * span;
  uint32_t low = static_cast<uint32_t>(m);
  if (low < span) {
    // This is 2^32 mod span: for span 10 it is 6, so low values 0 to 5 are redrawn. It is below
    // span, so the outer test skips the division for most small spans.
    uint32_t threshold = static_cast<uint32_t>((0x100000000ull - span) % span);
    while (low < threshold) {
      m = static_cast<uint64_t>(NextU32()) * span;
      low = static_cast<uint32_t>(m);
    }
  }
  return static_cast<int>(minInclusive + static_cast<int64_t>(m >> 32));
}

float RandomGenerator::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * Value();
}

Vector2 RandomGenerator::InsideUnitCircle() {
  while (true) {
    // Points in the square's corners are redrawn, so the number of draws used varies from call to
    // call.
    float x = Range(-1.f, 1.f), y = Range(-1.f, 1.f);
    if (x * x + y * y <= 1.f) return {x, y};
  }
}

int Random::Range(int a, int b) { return Engine::Get().random().Range(a, b); }
float Random::Range(float a, float b) { return Engine::Get().random().Range(a, b); }
float Random::value() { return Engine::Get().random().Value(); }
Vector2 Random::insideUnitCircle() { return Engine::Get().random().InsideUnitCircle(); }
void Random::InitState(uint64_t seed) { Engine::Get().random().Seed(seed); }

}  // namespace engine
