/*
 * Gives continent and month names, passing the built-in English name through one shared
 * translator. areaName and monthName check the index before they read the table, and fall back to
 * English while no translator is installed.
 */
#include "core/state/WorldNames.h"

#include "core/state/BuiltInTables.h"

namespace vantorra {

namespace {

// Built on first call, so a translator can be installed even from another file's static
// initializer.
WorldNameTranslator& translator() {
  static WorldNameTranslator installed;
  return installed;
}

std::string translated(std::string_view context, std::string_view english, std::int32_t language) {
  if (!translator()) return std::string(english);
  return translator()(context, english, language);
}

}  // namespace

void setWorldNameTranslator(WorldNameTranslator replacement) {
  translator() = std::move(replacement);
}

std::string areaName(std::size_t area, std::int32_t language) {
  if (area >= kAreaNamesEnglish.size()) return {};
  return translated(kAreaNameContext, kAreaNamesEnglish[area], language);
}

std::string monthName(std::size_t month, std::int32_t language) {
  if (month >= kMonthNamesEnglish.size()) return {};
  return translated(kMonthNameContext, kMonthNamesEnglish[month], language);
}

}  // namespace vantorra
