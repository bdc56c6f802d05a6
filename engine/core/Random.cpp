/*
 * Draws all numbers from one generator, seeded by the system until Seed is called, and counts the
 * draws so that runs can be compared.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {
namespace {

uint64_t drawn = 0;

std::mt19937& Generator() {
  static std::mt19937 gen{std::random_device{}()};
  ++drawn;
  return gen;
}

}  // namespace

void Random::Seed(uint32_t seed) {
  Generator().seed(seed);
  // Comes after the call to Generator(), which itself raises the count.
  drawn = 0;
}

uint64_t Random::draws() { return drawn; }

float Random::value() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(Generator()); }

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The distribution includes both ends, hence the - 1: Range(0, 3) gives 0, 1 or 2.
  return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace engine
