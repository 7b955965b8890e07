// Checks the shipped world tables (countries, cities, aircraft models, the stand-in's city
// demand) and the client version against the rules the game's screens rely on.
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <numbers>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace vantorra {
namespace {

using Row = std::vector<std::string>;
using Table = std::vector<Row>;

// Reads in binary mode, so a carriage return in the file reaches the checks unchanged. A file that
// can't be opened is recorded as a failure but doesn't stop the test: the caller gets empty text.
std::string readFile(const std::string& name) {
  std::ifstream in(std::string(VANTORRA_RESOURCES) + "/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Keeps empty pieces, so n separators give n + 1 pieces: "a", tab, tab, "b" gives "a", "" and "b".
// An empty column therefore still counts towards a row's size, and empty text gives one empty
// piece.
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1) {
    pieces.push_back(text.substr(start, at - start));
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

// Lines end in a line feed (the game drops a last line without one), columns are tab-separated.
Table readTable(const std::string& name) {
  const std::string text = readFile("Data/" + name);
  EXPECT_TRUE(!text.empty() && text.back() == '\n') << name << " must end with a line feed";
  Table table;
  auto lines = split(text, '\n');
  // Text ending in a line feed splits into its lines and one empty piece after the last feed,
  // which is dropped here. An empty file ends up as a table without rows.
  lines.pop_back();
  for (const auto& line : lines) table.push_back(split(line, '\t'));
  return table;
}

// The whole field must be the number: a space, a plus sign or a trailing carriage return fails the
// test. The failure isn't fatal, and the value read so far is returned: 12 for "12x", 0 for "x".
int toInt(const std::string& s) {
  int value = 0;
  auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  EXPECT_TRUE(error == std::errc() && end == s.data() + s.size()) << "not an integer: " << s;
  return value;
}

double toReal(const std::string& s) {
  double value = 0;
  auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  EXPECT_TRUE(error == std::errc() && end == s.data() + s.size()) << "not a number: " << s;
  return value;
}

// Counts characters rather than bytes in UTF-8 by leaving out the continuation bytes, whose top
// two bits are 10. "Malé" has five bytes but counts as 4.
size_t codePoints(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

// The three tables are read once, on first use, and then shared by the tests. A missing file or
// final line feed is thus reported in whichever test asks for the table first.
const Table& countries() {
  static const Table table = readTable("country.dat");
  return table;
}
const Table& cities() {
  static const Table table = readTable("city.dat");
  return table;
}
const Table& models() {
  static const Table table = readTable("airplane.dat");
  return table;
}

// Columns of city.dat and airplane.dat.
// clang-format off
enum CityColumn { kCountry, kName, kLongitude, kLatitude, kX, kY, kBackdrop, kOwner, kAirport, kCode };
// kLayout is column 17 and the first of five layout numbers, reached as kLayout + 0 to kLayout +
// 4. Together they make the 22 columns of a row.
enum ModelColumn {
  kModelName, kMaker, kFamily, kFirstYear, kFirstSale, kEndSale, kPrice, kLeasable, kFuel, kSeats,
  kClasses, kEngines, kRange, kMach, kSpan, kLength, kHeight, kLayout
};
// clang-format on

constexpr double kPi = std::numbers::pi;

TEST(WorldDataTest, CountriesSpanTheSixContinents) {
  ASSERT_EQ(countries().size(), 164u);
  std::set<std::string> names;
  std::set<int> continents;
  for (const auto& row : countries()) {
    ASSERT_EQ(row.size(), 2u);
    EXPECT_FALSE(row[0].empty());
    EXPECT_TRUE(names.insert(row[0]).second) << row[0] << " twice";
    const int continent = toInt(row[1]);
    EXPECT_TRUE(continent >= 0 && continent <= 5) << row[0];
    continents.insert(continent);
  }
  // With each value already held to 0 to 5, six different ones mean that no continent is without a
  // country.
  EXPECT_EQ(continents.size(), 6u);
}

TEST(WorldDataTest, CityLinesHoldTheirColumns) {
  ASSERT_EQ(cities().size(), 460u);
  std::set<std::string> names, codes;
  std::set<int> countriesWithCities;
  const std::regex code("[A-Z]{3}");
  for (const auto& row : cities()) {
    ASSERT_EQ(row.size(), 10u);
    // The number is a row index into country.dat, so reordering that table moves cities to other
    // countries.
    const int country = toInt(row[kCountry]);
    EXPECT_TRUE(country >= 0 && country < 164) << row[kName];
    countriesWithCities.insert(country);
    EXPECT_TRUE(names.insert(row[kName]).second) << row[kName] << " twice";
    const int backdrop = toInt(row[kBackdrop]);
    EXPECT_TRUE(backdrop >= 0 && backdrop <= 18) << row[kName];
    EXPECT_EQ(row[kOwner], "National") << row[kName];
    const size_t length = codePoints(row[kAirport]);
    EXPECT_TRUE(length >= 4 && length <= 40) << row[kAirport];
    EXPECT_TRUE(std::regex_match(row[kCode], code)) << row[kName] << ": " << row[kCode];
    EXPECT_TRUE(codes.insert(row[kCode]).second) << row[kCode] << " twice";
  }
  // The indexes lie between 0 and 163, so 164 different ones mean that each country has at least
  // one city.
  EXPECT_EQ(countriesWithCities.size(), 164u) << "a country without a city";
}

// Angles are radians; the pixel columns are the pixel holding the city on a 4096 x 2048
// equirectangular picture centred on Greenwich.
TEST(WorldDataTest, MapPixelsFollowTheAngles) {
  for (const auto& row : cities()) {
    const double lon = toReal(row[kLongitude]), lat = toReal(row[kLatitude]);
    ASSERT_TRUE(lon >= -kPi && lon <= kPi) << row[kName];
    ASSERT_TRUE(lat >= -kPi / 2 && lat <= kPi / 2) << row[kName];
    const double x = (lon + kPi) / (2 * kPi) * 4096, y = (kPi / 2 - lat) / kPi * 2048;
    // The column holds a whole pixel, so its centre may lie up to half a pixel from the exact
    // place; the extra 0.001 forgives rounding in the stored angles. Longitude -74.01 degrees
    // gives x = 1205.93, which pixel 1205 with its centre at 1205.5 satisfies.
    EXPECT_NEAR(toInt(row[kX]) + 0.5, x, 0.5 + 1e-3) << row[kName];
    EXPECT_NEAR(toInt(row[kY]) + 0.5, y, 0.5 + 1e-3) << row[kName];
  }
}

struct KnownCity {
  int index;  // -1: anywhere
  const char* name;
  const char* country;
  const char* code;
  double lat, lon;  // degrees
};

// Tokyo's main airport is Haneda: the busiest, 15 km from the centre; Narita lies 60 km out.
constexpr std::array kKnownCities{
    KnownCity{403, "New York", "United States", "JFK", 40.71, -74.01},
    KnownCity{-1, "Paris", "France", "CDG", 48.86, 2.35},
    KnownCity{-1, "London", "United Kingdom", "LHR", 51.51, -0.13},
    KnownCity{-1, "Tokyo", "Japan", "HND", 35.69, 139.69},
    KnownCity{-1, "Beijing", "China", "PEK", 39.91, 116.40},
    KnownCity{-1, "Shanghai", "China", "PVG", 31.22, 121.46},
    KnownCity{-1, "Chengdu", "China", "TFU", 30.66, 104.07},
    KnownCity{-1, "Hong Kong", "Hong Kong", "HKG", 22.30, 114.17},
    KnownCity{-1, "Los Angeles", "United States", "LAX", 34.05, -118.24},
    KnownCity{-1, "Chicago", "United States", "ORD", 41.88, -87.63},
    KnownCity{-1, "Washington", "United States", "IAD", 38.90, -77.04},
    KnownCity{-1, "Toronto", "Canada", "YYZ", 43.65, -79.38},
    KnownCity{-1, "Mexico City", "Mexico", "MEX", 19.43, -99.13},
    KnownCity{-1, "São Paulo", "Brazil", "GRU", -23.55, -46.63},
    KnownCity{-1, "Buenos Aires", "Argentina", "EZE", -34.61, -58.38},
    KnownCity{-1, "Moscow", "Russia", "SVO", 55.75, 37.62},
    KnownCity{-1, "Rome", "Italy", "FCO", 41.89, 12.48},
    KnownCity{-1, "Milan", "Italy", "MXP", 45.46, 9.19},
    KnownCity{-1, "Frankfurt", "Germany", "FRA", 50.11, 8.68},
    KnownCity{-1, "Istanbul", "Turkey", "IST", 41.01, 28.95},
    KnownCity{-1, "Dubai", "United Arab Emirates", "DXB", 25.20, 55.27},
    KnownCity{-1, "Delhi", "India", "DEL", 28.61, 77.21},
    KnownCity{-1, "Bangkok", "Thailand", "BKK", 13.75, 100.50},
    KnownCity{-1, "Seoul", "South Korea", "ICN", 37.57, 126.98},
    KnownCity{-1, "Singapore", "Singapore", "SIN", 1.29, 103.85},
    KnownCity{-1, "Sydney", "Australia", "SYD", -33.87, 151.21},
    KnownCity{-1, "Cairo", "Egypt", "CAI", 30.04, 31.24},
    KnownCity{-1, "Johannesburg", "South Africa", "JNB", -26.20, 28.04},
};

TEST(WorldDataTest, WellKnownCitiesHaveTheirMainAirports) {
  for (const auto& known : kKnownCities) {
    SCOPED_TRACE(known.name);
    size_t i = 0;
    while (i < cities().size() && cities()[i][kName] != known.name) i++;
    // Fatal, because the row is indexed just below and i is one past the end when the name wasn't
    // found.
    ASSERT_LT(i, cities().size()) << "missing";
    if (known.index >= 0) {
      EXPECT_EQ(i, size_t(known.index));
    }
    const auto& row = cities()[i];
    EXPECT_EQ(countries()[toInt(row[kCountry])][0], known.country);
    EXPECT_EQ(row[kCode], known.code);
    // The table holds radians and the known places degrees. Half a degree is about 55 km of
    // latitude, enough for different ideas of a city's centre.
    EXPECT_NEAR(toReal(row[kLatitude]) * 180 / kPi, known.lat, 0.5);
    EXPECT_NEAR(toReal(row[kLongitude]) * 180 / kPi, known.lon, 0.5);
  }
}

// Zoomed in on a city (scale 8, the city at 568, 320), the map names cities and takes taps on
// them only while fewer than 40 city positions are on the screen.
TEST(WorldDataTest, EveryCityCanBeTappedZoomedIn) {
  // City positions in map units, two pixels to a unit, taken at the pixel's centre. The y axis is
  // turned to point up: pixel 1205, 560 becomes 602.75, 743.75.
  std::vector<float> mx, my;
  for (const auto& row : cities()) {
    mx.push_back(float(toInt(row[kX]) * 0.5 + 0.25));
    my.push_back(float((2048 - toInt(row[kY])) * 0.5 - 0.25));
  }
  for (size_t i = 0; i < mx.size(); i++) {
    int shown = 0;
    for (size_t j = 0; j < mx.size(); j++) {
      // The map repeats every 2048 units, so neighbours across the date line count too. From a
      // city at 2047, one at 1 is far off the screen unshifted, but shifted by 2048 it lies 2
      // units away, at x = 584.
      for (float shift : {0.0f, 2048.0f, -2048.0f}) {
        const float x = 568 + 8 * (mx[j] + shift - mx[i]), y = 320 + 8 * (my[j] - my[i]);
        // Adds one for each position within the screen and a small margin around it. The city
        // itself is counted, at 568, 320, so at most 38 others may be in view.
        shown += x > -20 && x < 1156 && y > -15 && y < 640;
      }
    }
    EXPECT_LT(shown, 40) << cities()[i][kName];
  }
}

// Rows are matched to city.dat by position. Both the index and the name are compared, so
// inserting, moving or renaming a city there requires the same change here.
TEST(WorldDataTest, DemandFileFollowsTheCities) {
  const Table demand = readTable("city_demand.tsv");
  ASSERT_EQ(demand.size(), cities().size());
  for (size_t i = 0; i < demand.size(); i++) {
    ASSERT_EQ(demand[i].size(), 5u);
    EXPECT_EQ(toInt(demand[i][0]), int(i));
    EXPECT_EQ(demand[i][1], cities()[i][kName]);
    EXPECT_GE(toInt(demand[i][2]), 0);
    for (int column : {3, 4}) {
      const int level = toInt(demand[i][column]);
      EXPECT_TRUE(level >= 1 && level <= 10) << demand[i][1];
    }
  }
}

// The number of families of each maker, indexed by maker 0 to 10. Maker 2 has 8, so its families
// run from 0 to 7. The largest count, 9, is also the factor of the family key in the on-sale test
// below; a maker with more families needs a larger factor there.
constexpr std::array kFamiliesOfMaker{9, 6, 8, 3, 6, 1, 1, 2, 1, 1, 1};

TEST(WorldDataTest, ModelLinesHoldTheirColumns) {
  ASSERT_EQ(models().size(), 138u);
  std::set<std::string> names;
  // Model names become part of picture file names, such as "B747-400_color.png", so spaces,
  // slashes and a leading dot or dash are ruled out.
  const std::regex fileName("[A-Za-z0-9][A-Za-z0-9._-]*");
  for (size_t i = 0; i < 138; i++) {
    const auto& row = models()[i];
    SCOPED_TRACE(row[0]);
    ASSERT_EQ(row.size(), 22u);
    EXPECT_TRUE(names.insert(row[kModelName]).second) << "twice";
    EXPECT_TRUE(std::regex_match(row[kModelName], fileName));
    const int maker = toInt(row[kMaker]), family = toInt(row[kFamily]);
    // Fatal, because maker indexes kFamiliesOfMaker on the next line.
    ASSERT_TRUE(maker >= 0 && maker <= 10);
    EXPECT_TRUE(family >= 0 && family < kFamiliesOfMaker[maker]);
    // The end turn is itself no longer on sale, so equal values would mean a model that can't be
    // bought in any turn.
    EXPECT_LT(toInt(row[kFirstSale]), toInt(row[kEndSale]));
    const int seats = toInt(row[kSeats]), classes = toInt(row[kClasses]);
    EXPECT_GT(seats, 0);
    EXPECT_TRUE(classes >= 0 && classes <= 3);
    // Prices are in thousands of dollars: a model with 150 seats must cost at least 15000.
    EXPECT_GE(toInt(row[kPrice]), 100 * seats) << "under 100 K$ a seat";
    // Believable airliners: a payload a wide-body could carry, ranges and speeds of real ones.
    EXPECT_LE(seats, classes == 0 ? 260 : 900);
    EXPECT_TRUE(toInt(row[kRange]) >= 500 && toInt(row[kRange]) <= 20000) << toInt(row[kRange]);
    EXPECT_TRUE(toReal(row[kMach]) >= 0.3 && toReal(row[kMach]) <= 2.5) << toReal(row[kMach]);
    EXPECT_TRUE(toReal(row[kSpan]) >= 15 && toReal(row[kSpan]) <= 90);
    EXPECT_TRUE(toReal(row[kLength]) >= 15 && toReal(row[kLength]) <= 85);
    EXPECT_TRUE(toReal(row[kHeight]) >= 4 && toReal(row[kHeight]) <= 25);
    // The livery layout on a picture of 284 x 84 units: the logo square inside it, the third
    // colour above the second.
    std::array<int, 5> l{};
    // l[0] and l[1] are the left and top of the logo square and l[4] its side; l[2] and l[3] are
    // the depths, from the picture's top, of the third and second colours.
    for (int k = 0; k < 5; k++) l[k] = toInt(row[kLayout + k]);
    EXPECT_TRUE(l[0] >= 0 && l[0] + l[4] <= 284 && l[1] >= 0 && l[1] + l[4] <= 84 && l[4] > 0);
    // The third colour is painted over the second, so it must end higher or it would hide it. The
    // second must end above the picture's bottom edge to leave some of the first showing.
    EXPECT_TRUE(0 < l[2] && l[2] < l[3] && l[3] < 84);
  }
}

TEST(WorldDataTest, NamedModelsSitWhereTheGameLooks) {
  // Row 117 is a fixed position: a model inserted or removed before it shifts Concorde and fails
  // this test, while B737-300 below may be in any row.
  const auto& concorde = models().at(117);
  EXPECT_EQ(concorde[kModelName], "Concorde");
  EXPECT_EQ(concorde[kMaker], "2");
  EXPECT_EQ(concorde[kFamily], "7");
  EXPECT_GT(toReal(concorde[kMach]), 1.5);
  bool livery = false;
  for (size_t i = 0; i < 138; i++) livery |= models()[i][kModelName] == "B737-300";
  EXPECT_TRUE(livery) << "the registration screen paints B737-300";
}

// The catalogue, the leasing list and the freight routes need these in every turn.
TEST(WorldDataTest, EveryTurnFrom1960To2030HasModelsOnSale) {
  // Twelve turns a year for 71 years: turn 0 is the first of 1960 and turn 851 the last of 2030.
  for (int turn = 0; turn < 71 * 12; turn++) {
    int passenger = 0, freighter = 0, leasable = 0;
    std::map<int, int> ofFamily;
    for (size_t i = 0; i < 138; i++) {
      const auto& row = models()[i];
      // A model is on sale from its first turn up to, but not including, its end turn: 0 and 12
      // mean turns 0 to 11.
      if (toInt(row[kFirstSale]) > turn || turn >= toInt(row[kEndSale])) continue;
      (toInt(row[kClasses]) == 0 ? freighter : passenger)++;
      leasable += toInt(row[kLeasable]) != 0;
      // One key for maker and family, unique as long as families stay below 9: maker 2, family 7
      // gives 25, and maker 3 starts at 27.
      ofFamily[toInt(row[kMaker]) * 9 + toInt(row[kFamily])]++;
    }
    SCOPED_TRACE("turn " + std::to_string(turn));
    EXPECT_GT(passenger, 0);
    EXPECT_GT(freighter, 0);
    EXPECT_TRUE(leasable >= 1 && leasable <= 9) << leasable << " leasable";
    for (auto [family, count] : ofFamily) EXPECT_LE(count, 11) << "family " << family;
  }
}

TEST(WorldDataTest, ClientVersionHasFiveCharacters) {
  const std::string plist = readFile("Info.plist");
  std::smatch match;
  // The pattern allows line breaks and indentation between the key and its string. The match is
  // fatal when missing, since the length check reads its captured text; "1.0.0" passes and
  // "1.10.0", with six characters, doesn't.
  ASSERT_TRUE(std::regex_search(
      plist, match, std::regex("<key>CFBundleVersion</key>\\s*<string>([^<]*)</string>")));
  EXPECT_EQ(match[1].length(), 5);
}

}  // namespace
}  // namespace vantorra
