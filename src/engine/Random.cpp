/*
 * Hands out non-negative random numbers from one shared state: an installed replacement answers
 * first, otherwise the generator does.
 */
#include "engine/Random.h"

#include <ctime>
#include <random>

namespace vantorra {
namespace {

struct RandomState {
  std::minstd_rand generator{static_cast<std::uint32_t>(std::time(nullptr))};
  std::function<std::int32_t()> replacement;
};

RandomState& state() {
  static RandomState s;
  return s;
}

}  // namespace

std::int32_t randomNonNegative() {
  RandomState& s = state();
  // Clearing the sign bit keeps any source value in range: -1 comes out as 2147483647.
  if (s.replacement) return s.replacement() & 0x7fffffff;
  return static_cast<std::int32_t>(s.generator() & 0x7fffffff);
}

void seedRandom(std::uint32_t seed) {
  state().generator.seed(seed);
}

void setRandomSource(std::function<std::int32_t()> source) {
  state().replacement = std::move(source);
}

}  // namespace vantorra
