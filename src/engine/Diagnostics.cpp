/*
 * Sends reports of things not found to one replaceable function, which at first prints each pair
 * of kind and name once to stderr.
 */
#include "engine/Diagnostics.h"

#include <cstdio>
#include <set>
#include <utility>

namespace vantorra {

namespace {

void logOnce(Missing kind, const std::string& what) {
  static std::set<std::pair<Missing, std::string>> seen;
  // emplace returns false for a pair already in the set, so a picture missed on each frame prints
  // one line.
  if (seen.emplace(kind, what).second)
    std::fprintf(stderr, "missing %s: %s\n", missingKindName(kind), what.c_str());
}

std::function<void(Missing, const std::string&)>& reporter() {
  // Created on first use, so reports made during static initialisation work too.
  static std::function<void(Missing, const std::string&)> current = logOnce;
  return current;
}

}  // namespace

const char* missingKindName(Missing kind) {
  switch (kind) {
    case Missing::kPicture:
      return "picture";
    case Missing::kSound:
      return "sound";
    case Missing::kGlyph:
      return "glyph";
    case Missing::kTranslation:
      return "translation";
    case Missing::kFont:
      return "font";
    case Missing::kOther:
      return "resource";
  }
  return "resource";
}

void reportMissing(Missing kind, const std::string& what) {
  // An empty function as reporter silences the reports.
  if (reporter()) reporter()(kind, what);
}

std::function<void(Missing, const std::string&)> setMissingReporter(
    std::function<void(Missing, const std::string&)> next) {
  return std::exchange(reporter(), std::move(next));
}

}  // namespace vantorra
