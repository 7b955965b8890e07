#pragma once

#include <cstdint>
#include <functional>

namespace vantorra {

// The game's pseudo-random numbers, from one source that a test can replace.

// A number from 0 to 2^31 - 1.
std::int32_t randomNonNegative();
// Starts the sequence again from a seed (the game seeds with the current time).
void seedRandom(std::uint32_t seed);
// Every later number comes from `source` (each of its values is made non-negative); an empty
// function restores the generator.
void setRandomSource(std::function<std::int32_t()> source);

}  // namespace vantorra
