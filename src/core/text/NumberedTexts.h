#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "core/text/Translate.h"

namespace vantorra::text {

// One filled entry of a text table; entries not listed stay empty in every language.
struct NumberedText {
  int index;
  const char* english;
};

// The table of N entries that the listed texts fill. Built at compile time, so an index out of
// range or filled twice stops the build.
template <std::size_t N, std::size_t M>
constexpr std::array<const char*, N> tableOf(const NumberedText (&texts)[M]) {
  std::array<const char*, N> table{};
  for (const auto& [index, english] : texts) {
    if (index < 0 || static_cast<std::size_t>(index) >= N || table[index] != nullptr)
      throw "text table entry out of range or filled twice";
    table[index] = english;
  }
  return table;
}

// The table in the current language, empty where it has no entry.
template <std::size_t N>
std::array<std::string, N> translated(const std::array<const char*, N>& english,
                                      const char* context = "") {
  std::array<std::string, N> out;
  for (std::size_t i = 0; i < N; ++i)
    if (english[i]) out[i] = trc(context, english[i]);
  return out;
}

}  // namespace vantorra::text
