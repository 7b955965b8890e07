/*
 * Builds the static world in one pass: the client's readers fill a temporary game state, cities
 * and models are copied out of it, and the demand file and the version are added. The city file
 * comes first because its length sets how many demand rows are needed and its names are what those
 * rows are checked against. Missing files and rows that do not match end the load with an
 * exception, so no half-filled World is returned.
 */
#include "standin/World.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "core/state/Global.h"
#include "core/state/LeadingNumber.h"
#include "core/state/WorldData.h"
#include "engine/PropertyList.h"

namespace vantorra::standin {

namespace {

// "city_demand.tsv": city, name, population, business level, tourism level; one line per city of
// the city file, in its order.
constexpr char kDemandFile[] = "Data/city_demand.tsv";
constexpr char kInfoFile[] = "Info.plist";

// Binary mode keeps the bytes unchanged for the parsers. A file that cannot be opened throws with
// its path.
std::string readFile(const std::string& folder, const std::string& name) {
  std::ifstream in(folder + "/" + name, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + folder + "/" + name);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace

World World::load(const std::string& resourceFolder) {
  // The client's readers fill a game state of its own; the stand-in keeps what it needs of it.
  auto global = std::make_unique<Global>();
  readCountryData(*global, readFile(resourceFolder, kCountryDataFile));
  readCityData(*global, readFile(resourceFolder, kCityDataFile));
  readAircraftData(*global, readFile(resourceFolder, kAircraftDataFile));

  std::vector<std::string> lines;
  split(lines, readFile(resourceFolder, kCityDataFile), '\n');
  // One of the split pieces is not counted as a city. The upper bound below keeps the later
  // indexing by city within kCityCount.
  const std::size_t cityCount = lines.empty() ? 0 : lines.size() - 1;
  if (cityCount == 0 || cityCount > kCityCount) {
    throw std::runtime_error(std::string("no cities in ") + kCityDataFile);
  }

  World world;
  world.cities_.resize(cityCount);
  for (std::size_t i = 0; i < cityCount; ++i) {
    City& city = world.cities_[i];
    const CityRecord& record = global->cities[i];
    city.name = global->cityNames[i];
    city.position = {record.latitude, record.longitude};
    // The place arrays hold kPlacesPerCity entries for each city in a row, so this index is place
    // 0 of city i.
    city.airportName = global->airportNames[i * kPlacesPerCity];
    city.airportCode = global->airportCodes[i * kPlacesPerCity];
    city.airportBackground = global->airports[i * kPlacesPerCity].backgroundImage;
    city.airportOwnerLabel = global->airportOwnerNames[i * kPlacesPerCity];
  }

  std::vector<std::string> demand;
  split(demand, readFile(resourceFolder, kDemandFile), '\n');
  // Rows are read from index 0, so the one extra piece asked for here lies after the last city and
  // is not read.
  if (demand.size() < cityCount + 1) {
    throw std::runtime_error(std::string(kDemandFile) + " has fewer lines than the cities");
  }
  for (std::size_t i = 0; i < cityCount; ++i) {
    std::vector<std::string> columns;
    split(columns, demand[i], '\t');
    // The column count is tested first, which makes the later column accesses valid. Number and
    // name must both agree, so a reordered file cannot give a city another one's figures.
    if (columns.size() != 5 || leadingInt(columns[0]) != static_cast<std::int32_t>(i) ||
        columns[1] != world.cities_[i].name) {
      throw std::runtime_error(std::string(kDemandFile) + " does not follow the cities at line " +
                               std::to_string(i + 1));
    }
    world.cities_[i].population = leadingInt64(columns[2]);
    // Levels outside the range are pulled in and not refused: 0 becomes 1 and 12 becomes 10.
    world.cities_[i].business = std::clamp(leadingInt(columns[3]), 1, 10);
    world.cities_[i].tour = std::clamp(leadingInt(columns[4]), 1, 10);
  }

  world.models_.resize(kModelCount);
  for (std::size_t i = 0; i < kModelCount; ++i) {
    world.models_[i].name = global->aircraftModelNames[i];
    world.models_[i].values = global->aircraftModels[i];
  }

  const std::optional<PlistValue> info = PropertyList::parse(readFile(resourceFolder, kInfoFile));
  if (info) world.version_ = (*info)["CFBundleVersion"].asString();
  // An unreadable property list leaves the version empty too, so both cases end in this error.
  if (world.version_.empty()) throw std::runtime_error("no CFBundleVersion in Info.plist");
  return world;
}

// The match is exact, including case, and the lowest index wins if two cities share a name.
std::optional<std::int32_t> World::cityNamed(std::string_view name) const {
  for (std::size_t i = 0; i < cities_.size(); ++i) {
    if (cities_[i].name == name) return static_cast<std::int32_t>(i);
  }
  return std::nullopt;
}

std::int32_t World::distance(std::int32_t a, std::int32_t b) const {
  // city() uses at(), so an index outside the list throws std::out_of_range.
  return getDistance(city(a).position, city(b).position);
}

}  // namespace vantorra::standin
