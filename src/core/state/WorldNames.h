#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vantorra {

// Continent and month names in a language. The English names are built in; the text tables
// install a translator that gives the other languages. Without one, every language reads English.
using WorldNameTranslator = std::function<std::string(
    std::string_view context, std::string_view english, std::int32_t language)>;

// The context a translator is handed with each name: "May" the month is not "May" elsewhere.
inline constexpr std::string_view kAreaNameContext = "continent";
inline constexpr std::string_view kMonthNameContext = "month";

// Replaces the translator; an empty one restores English.
void setWorldNameTranslator(WorldNameTranslator translator);

// area 0..5 as countryAreas holds it, month 0..11 from January; out of range gives "".
std::string areaName(std::size_t area, std::int32_t language);
std::string monthName(std::size_t month, std::int32_t language);

}  // namespace vantorra
