/*
 * Turns the server's city figures into the ordered lists from which a main hub is chosen. A reply
 * is parsed into figures, these are written over the global city records, and the ranking then
 * groups eligible cities by country and those countries by area. Ranking reads the airport flag
 * that the figures overwrite, so it has to be run again after they are applied.
 */
#include "account/HubChoice.h"

#include <algorithm>
#include <span>

#include "core/protocol/Reply.h"
#include "core/protocol/ReplyReader.h"
#include "core/state/Global.h"

namespace vantorra {
namespace {

constexpr std::string_view kFiguresOk = "load_ok";
constexpr std::size_t kTokensPerCity = 5;

template <std::size_t N>
void sortByName(std::vector<std::int32_t>& indices, const std::array<std::string, N>& names) {
  std::stable_sort(indices.begin(), indices.end(),
                   [&](std::int32_t a, std::int32_t b) { return names[a] < names[b]; });
}

}  // namespace

// Map position 1000, 500 lands at 1000 * 0.455 + 150 = 605 and 500 * 0.455 + 140 = 367.5.
Vec2 hubMapPosition(const CityRecord& city) {
  return Vec2(city.mapX * kHubMapScale + kHubMapOrigin.x,
              city.mapY * kHubMapScale + kHubMapOrigin.y);
}

bool isHubEligible(const CityRecord& city) {
  return city.hasAirport == 1;
}

// The cast drops the fraction toward zero: 2.5 * 3 = 7.5 gives 7.
std::int32_t cityLevel(float factor, float weight) {
  // The range is tested before the cast because converting a float that does not fit the integer
  // is undefined. The negated form also catches NaN, for which both comparisons are false.
  const float product = factor * weight;
  // Beyond the range of the integer (or not a number) the figure means nothing.
  if (!(product > -2147483648.0f && product < 2147483648.0f)) return 0;
  return static_cast<std::int32_t>(product);
}

std::optional<std::vector<CityFigures>> readCityFigures(std::string_view reply) {
  std::vector<std::string_view> tokens = splitReply(reply);
  if (statusWord(tokens) != kFiguresOk) return std::nullopt;
  std::vector<CityFigures> figures;
  // A lone status word is a valid answer without cities. Returning here also keeps size() - 2
  // below from wrapping around.
  if (tokens.size() < 2) return figures;
  // Token 0 carries nothing the screen reads; the status word is last.
  ReplyReader reader(std::span<const std::string_view>(tokens.data() + 1, tokens.size() - 2));
  // Whole entries only: 13 tokens leave 11 after the first and the status word, so two cities are
  // read and the odd token is ignored.
  std::size_t count = std::min(kCityCount, reader.remaining() / kTokensPerCity);
  figures.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    CityFigures city;
    city.hasAirport = reader.int32();
    float business = reader.real();
    float tour = reader.real();
    // The one weight scales both levels, so neither can be formed until all three numbers have
    // been read in this order.
    float weight = reader.real();
    city.businessLevel = cityLevel(business, weight);
    city.tourLevel = cityLevel(tour, weight);
    city.userCount = reader.int32();
    figures.push_back(city);
  }
  return figures;
}

void applyCityFigures(Global& global, const std::vector<CityFigures>& figures) {
  std::size_t count = std::min(figures.size(), global.cities.size());
  for (std::size_t i = 0; i < count; ++i) {
    CityRecord& city = global.cities[i];
    city.hasAirport = figures[i].hasAirport;
    city.businessLevel = figures[i].businessLevel;
    city.tourLevel = figures[i].tourLevel;
    city.userCount = figures[i].userCount;
  }
}

// A country is listed under one area at most, so the first match is the only one and its index is
// the rank within that area.
int HubOrder::countryRank(std::int32_t country) const {
  for (const std::vector<std::int32_t>& area : countries) {
    auto found = std::find(area.begin(), area.end(), country);
    if (found != area.end()) return static_cast<int>(found - area.begin());
  }
  return -1;
}

int HubOrder::cityRank(std::int32_t city) const {
  for (const std::vector<std::int32_t>& country : cities) {
    auto found = std::find(country.begin(), country.end(), city);
    if (found != country.end()) return static_cast<int>(found - country.begin());
  }
  return -1;
}

HubOrder rankHubChoices(const Global& global) {
  HubOrder order;
  for (std::size_t city = 0; city < kCityCount; ++city) {
    const CityRecord& record = global.cities[city];
    if (!isHubEligible(record)) continue;
    // The index comes from data and is used as an array subscript below, so it is checked first.
    if (record.countryIndex < 0 || static_cast<std::size_t>(record.countryIndex) >= kCountryCount)
      continue;
    order.cities[record.countryIndex].push_back(static_cast<std::int32_t>(city));
  }
  for (std::size_t country = 0; country < kCountryCount; ++country) {
    if (order.cities[country].empty()) continue;
    sortByName(order.cities[country], global.cityNames);
    std::int32_t area = global.countryAreas[country];
    // A country without a valid area is left out of the area lists, yet its cities stay listed:
    // cityRank finds them while countryRank gives -1.
    if (area < 0 || static_cast<std::size_t>(area) >= kAreaCount) continue;
    order.countries[area].push_back(static_cast<std::int32_t>(country));
  }
  for (std::vector<std::int32_t>& countries : order.countries)
    sortByName(countries, global.countryNames);
  return order;
}

}  // namespace vantorra
