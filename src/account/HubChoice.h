#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/state/Capacities.h"
#include "engine/Geometry.h"

namespace vantorra {

class Global;
struct CityRecord;

// The world map of the main-hub choice: the 2048 by 1024 map drawn at this scale from this point
// (its bottom left corner, in design points). The screen's background is painted to match.
inline constexpr float kHubMapScale = 0.455f;
inline constexpr Vec2 kHubMapOrigin{150, 140};

// Where a city lies on the main-hub choice's map.
Vec2 hubMapPosition(const CityRecord& city);

// A city can be a main hub once its airport is in service.
bool isHubEligible(const CityRecord& city);

// One city's current figures as the server sends them.
struct CityFigures {
  std::int32_t hasAirport = 0;
  std::int32_t businessLevel = 0;
  std::int32_t tourLevel = 0;
  std::int32_t userCount = 0;

  bool operator==(const CityFigures&) const = default;
};

// "load_ok": the figures of the first cities in city order, as many whole entries as the reply
// carries (at most one per city). Nothing for another status word.
std::optional<std::vector<CityFigures>> readCityFigures(std::string_view reply);
// Writes them over the first cities; the others keep what they hold.
void applyCityFigures(Global& global, const std::vector<CityFigures>& figures);
// A business or tour level: the integer part of the product, formed in single precision.
std::int32_t cityLevel(float factor, float weight);

// The three lists of the choice: per area its countries that have a hub-eligible city, per
// country its hub-eligible cities, each in ascending byte order of the names (equal names keep
// their index order). Countries or areas out of range in the data are left out.
struct HubOrder {
  std::array<std::vector<std::int32_t>, kAreaCount> countries;
  std::array<std::vector<std::int32_t>, kCountryCount> cities;

  // A country's place in its area's list, a city's in its country's; -1 when not listed.
  int countryRank(std::int32_t country) const;
  int cityRank(std::int32_t city) const;
};
HubOrder rankHubChoices(const Global& global);

}  // namespace vantorra
