#include "core/state/WorldData.h"

#include <cstdint>

#include "core/state/BuiltInTables.h"
#include "core/state/Global.h"
#include "core/state/LeadingNumber.h"
#include "core/state/ServerAddress.h"
#include "engine/Diagnostics.h"
#include "engine/FileUtils.h"

namespace vantorra {

namespace {

// Where a state airport's backdrop pictures end.
constexpr std::int32_t kBackdropCount = 19;
constexpr std::int32_t kCabinClassCounts = 4;  // 0 freighter, 1..3 cabin classes

// The columns of one line; a column past the end reads as an empty one.
class Columns {
 public:
  explicit Columns(std::string_view line) { split(pieces_, line, '\t'); }

  std::string_view text(std::size_t column) const {
    return column < pieces_.size() ? std::string_view(pieces_[column]) : std::string_view();
  }
  std::int32_t integer(std::size_t column) const { return leadingInt(text(column)); }
  double real(std::size_t column) const { return leadingReal(text(column)); }
  // An index into a table of count entries; anything else reads as 0.
  std::int32_t index(std::size_t column, std::size_t count) const {
    std::int32_t value = integer(column);
    return value >= 0 && static_cast<std::size_t>(value) < count ? value : 0;
  }

 private:
  std::vector<std::string> pieces_;
};

// The lines of a file's text, at most limit of them; the piece after the last line feed is never
// a line.
std::vector<std::string> linesOf(std::string_view text, std::size_t limit) {
  std::vector<std::string> lines;
  split(lines, text, '\n');
  lines.pop_back();
  if (lines.size() > limit) lines.resize(limit);
  return lines;
}

void readResource(const char* name, Global& global, void (*reader)(Global&, std::string_view)) {
  std::string text;
  if (!FileUtils::instance().readFile(name, text)) {
    reportMissing(Missing::kOther, name);
    return;
  }
  reader(global, text);
}

}  // namespace

void split(std::vector<std::string>& pieces, std::string_view text, char separator) {
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(separator, from)) != std::string_view::npos; from = at + 1) {
    pieces.emplace_back(text.substr(from, at - from));
  }
  pieces.emplace_back(text.substr(from));
}

void readCountryData(Global& g, std::string_view text) {
  std::vector<std::string> lines = linesOf(text, kCountryCount);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    Columns line(lines[i]);
    g.countryNames[i] = line.text(0);
    g.countryAreas[i] = line.index(1, kAreaCount);
  }
}

void readCityData(Global& g, std::string_view text) {
  std::vector<std::string> lines = linesOf(text, kCityCount);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    Columns line(lines[i]);
    CityRecord& city = g.cities[i];
    city.countryIndex = line.index(0, kCountryCount);
    g.cityNames[i] = line.text(1);
    city.longitude = static_cast<float>(line.real(2));
    city.latitude = static_cast<float>(line.real(3));
    // From pixels of a 4096 x 2048 picture, top down, to the 2048 x 1024 map, bottom up; the
    // arithmetic is in double, the result a float.
    city.mapX = static_cast<float>(line.real(4) * 0.5 + 0.25);
    city.mapY = static_cast<float>((2048 - line.real(5)) * 0.5 - 0.25);
    std::size_t place = i * kPlacesPerCity;  // the city's place 0
    g.airports[place].backgroundImage = line.index(6, kBackdropCount);
    g.airportOwnerNames[place] = line.text(7);
    g.airportNames[place] = line.text(8);
    g.airportCodes[place] = line.text(9);
  }
}

void readAircraftData(Global& g, std::string_view text) {
  std::vector<std::string> lines = linesOf(text, kModelCount);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    Columns line(lines[i]);
    AircraftModel& model = g.aircraftModels[i];
    g.aircraftModelNames[i] = line.text(0);
    model.makerIndex = line.index(1, kMakerCount);
    model.familyIndex = line.index(2, kFamiliesPerMaker);
    model.dataColumn3 = line.integer(3);
    model.firstSaleTurn = line.integer(4);
    model.endSaleTurn = line.integer(5);
    model.price = line.integer(6);
    model.leasable = line.integer(7) != 0;
    model.fuelEfficiency = static_cast<float>(line.integer(8));  // an integer column
    model.maxSeats = line.integer(9);
    model.classCount = line.index(10, kCabinClassCounts);
    model.dataColumn11 = line.integer(11);
    model.range = line.integer(12);
    model.cruiseSpeed = static_cast<float>(line.real(13));
    model.wingSpan = static_cast<float>(line.real(14));
    model.length = static_cast<float>(line.real(15));
    model.height = static_cast<float>(line.real(16));
    for (std::size_t k = 0; k < model.imageLayout.size(); ++k) {
      model.imageLayout[k] = line.integer(17 + k);
    }
    // Staff per aircraft: one for 15 seats, or for 3 tons of a freighter's payload.
    model.crew = model.classCount > 0 ? model.maxSeats / 15 : model.maxSeats / 3;
  }
}

void DataReinit(Global& g) {
  constexpr std::int32_t kResetHubCity = 403;
  g.hubCities[0] = kResetHubCity;
  g.logoIds[0] = -1;
  g.timeResyncNeeded = false;
  g.hasNewMail = false;
  g.hasNewAllianceMail = false;
  // The route list opens in table order, the others by their first column.
  g.listSorts[LIST_ROUTES] = {0, false};
  g.listSorts[LIST_PLANES] = {1, false};
  g.listSorts[LIST_AIRPORTS] = {1, false};
  g.listSorts[LIST_MY_AIRPORTS] = {1, false};
  for (ListScrollState& scroll : g.listScrolls) scroll = {0, Vec2(0, kListOpensAtTop)};
  g.savedRouteListType = 0;
  g.airportListIconTab = 0;
  g.logoChanged = false;
  g.serverUrlFormat = configuredServerUrlFormat(0);
  g.serverIndex = 0;
  g.networkAvailable = 1;
  readResource(kCountryDataFile, g, readCountryData);
  readResource(kCityDataFile, g, readCityData);
}

void DataReinit() {
  DataReinit(Global::sharedGlobal());
}

void DataInit(Global& g) {
  DataReinit(g);
  g.spinnerRotation = 0;
  for (std::size_t m = 0; m < kMakerCount; ++m) g.makerImageFolders[m] = kMakerImageFolders[m];
  for (std::size_t m = 0; m < kMakerCount; ++m) {
    g.makerNames[m] = kMakerNames[m];
    for (std::size_t f = 0; f < kFamiliesPerMaker; ++f) g.familyNames[m][f] = kFamilyNames[m][f];
  }
  readResource(kAircraftDataFile, g, readAircraftData);
  for (std::size_t c = 0; c < kClassCount; ++c) {
    g.classSeatSpace[c] = kClassSeatSpace[c];
    g.classNames[c] = kClassNames[c];
    g.classBasePitch[c] = kClassBasePitch[c];
    g.classSeatCost[c] = kClassSeatCost[c];
  }
}

void DataInit() {
  DataInit(Global::sharedGlobal());
}

}  // namespace vantorra
