// Checks the shipped world map pictures: their sizes, the join at the date line, where land and
// water lie under the cities and narrow seas, and a ground dark enough for white route lines.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Image.h"

namespace vantorra {
namespace {

constexpr int kStyles = 5;
constexpr int kTileWidth = 2048;
constexpr int kTileHeight = 1024;
constexpr int kWorldWidth = 2 * kTileWidth;
constexpr int kWorldHeight = 2 * kTileHeight;

std::string mapFile(const std::string& name) {
  return std::string(VANTORRA_RESOURCES) + "/Image/Map/" + name;
}

std::string tileName(int style, int tile) {
  return "worldmap" + std::to_string(style) + "_" + std::to_string(tile) + "_2048.jpg";
}

// One style's four tiles as the whole 4096 x 2048 world: tile 0 top-left, 1 bottom-left,
// 2 top-right, 3 bottom-right.
class World {
 public:
  explicit World(int style) {
    for (int t = 0; t < 4; ++t) tiles_[t] = Image::load(mapFile(tileName(style, t)));
  }
  const Image& tile(int t) const { return tiles_[t]; }
  // x wraps round the world.
  Color4B at(int x, int y) const {
    x = ((x % kWorldWidth) + kWorldWidth) % kWorldWidth;
    const int t = (x >= kTileWidth ? 2 : 0) + (y >= kTileHeight ? 1 : 0);
    return tiles_[t].pixel(x % kTileWidth, y % kTileHeight);
  }

 private:
  std::array<Image, 4> tiles_;
};

const World& world(int style) {
  static std::array<std::unique_ptr<World>, kStyles> worlds;
  if (!worlds[style]) worlds[style] = std::make_unique<World>(style);
  return *worlds[style];
}

struct Pixel {
  int x;
  int y;
};

// The pixel holding a place on the world picture, the projection of city.dat.
Pixel pixelOf(double lonDegrees, double latDegrees) {
  return {static_cast<int>(std::floor((lonDegrees + 180) / 360 * kWorldWidth)),
          static_cast<int>(std::floor((90 - latDegrees) / 180 * kWorldHeight))};
}

// City pixels by name, columns 4 and 5 of city.dat.
const std::map<std::string, Pixel>& cityPixels() {
  static const std::map<std::string, Pixel> pixels = [] {
    std::map<std::string, Pixel> out;
    std::ifstream in(std::string(VANTORRA_RESOURCES) + "/Data/city.dat");
    for (std::string line; std::getline(in, line);) {
      std::vector<std::string> columns;
      std::stringstream fields(line);
      for (std::string field; std::getline(fields, field, '\t');) columns.push_back(field);
      if (columns.size() > 5) out[columns[1]] = {std::stoi(columns[4]), std::stoi(columns[5])};
    }
    return out;
  }();
  return pixels;
}

int channelDistance(Color4B a, Color4B b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

double linear(uint8_t channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(Color4B c) {
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

TEST(MapTest, EveryStyleHasFourTilesAndAPreview) {
  for (int style = 0; style < kStyles; ++style) {
    for (int t = 0; t < 4; ++t) {
      const Image& tile = world(style).tile(t);
      EXPECT_EQ(tile.width(), kTileWidth) << tileName(style, t);
      EXPECT_EQ(tile.height(), kTileHeight) << tileName(style, t);
    }
    // The options screen shows the preview's top-left 268 x 144 pixels.
    const std::string preview = "worldmap" + std::to_string(style) + "_small.jpg";
    const Image small = Image::load(mapFile(preview));
    EXPECT_GE(small.width(), 268) << preview;
    EXPECT_GE(small.height(), 144) << preview;
  }
}

// Tile 2's right edge continues into tile 0's left edge (and 3 into 1), as the map repeats every
// 2048 map units: over any sixteen rows, the step across the date line is no larger than twice
// the mean step between the columns beside it, give or take what compressing each tile on its own
// adds. A picture three pixels out of line fails this in every style.
TEST(MapTest, DateLineJoinsWithoutABreak) {
  constexpr int kRows = 16;
  constexpr int kCompression = 8;  // per row, the three channels together
  for (int style = 0; style < kStyles; ++style) {
    const World& w = world(style);
    for (int y0 = 0; y0 < kWorldHeight; y0 += kRows) {
      int across = 0;
      int beside = 0;
      for (int y = y0; y < y0 + kRows; ++y) {
        across += channelDistance(w.at(kWorldWidth - 1, y), w.at(0, y));
        beside += channelDistance(w.at(kWorldWidth - 2, y), w.at(kWorldWidth - 1, y)) +
                  channelDistance(w.at(0, y), w.at(1, y));
      }
      EXPECT_LE(across, beside + kCompression * kRows)
          << "style " << style << ", rows " << y0 << " to " << y0 + kRows - 1;
    }
  }
}

// Land and water told apart by the nearest of a few reference colours of each, taken from each
// style's own picture: wide plains and open or shallow seas far from any coast.
class Ground {
 public:
  explicit Ground(const World& w) : world_(w) {
    for (auto [lon, lat] : kLand) land_.push_back(sample(pixelOf(lon, lat), 2));
    for (auto [lon, lat] : kWater) water_.push_back(sample(pixelOf(lon, lat), 2));
  }
  // Judged by the mean of the pixel and its eight neighbours, the ground a city's dot covers.
  bool isLand(Pixel p) const {
    const Color4B c = sample(p, 1);
    return nearest(c, land_) < nearest(c, water_);
  }
  std::string describe(Pixel p) const {
    const Color4B c = sample(p, 1);
    return "pixel " + std::to_string(p.x) + ", " + std::to_string(p.y) + " is " +
           std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b) + ", " +
           std::to_string(nearest(c, land_)) + " from land, " + std::to_string(nearest(c, water_)) +
           " from water";
  }

 private:
  // Longitude and latitude, off the lines of any grid a style draws.
  static constexpr std::array<std::array<double, 2>, 9> kLand{{{13, 23},
                                                               {-58, -6},
                                                               {73, 62},
                                                               {133, -24},
                                                               {-102, 57},
                                                               {-63, -33},
                                                               {27, 52},
                                                               {78, 22},
                                                               {113, 31}}};
  static constexpr std::array<std::array<double, 2>, 8> kWater{
      {{-142, 2}, {-22, -32}, {-47, 32}, {82, -37}, {152, 12}, {3, 56}, {123, 37}, {112, -4}}};
  // The mean of the square of pixels within `reach` of p.
  Color4B sample(Pixel p, int reach) const {
    int r = 0, g = 0, b = 0;
    for (int dy = -reach; dy <= reach; ++dy) {
      for (int dx = -reach; dx <= reach; ++dx) {
        const Color4B c = world_.at(p.x + dx, p.y + dy);
        r += c.r;
        g += c.g;
        b += c.b;
      }
    }
    const int n = (2 * reach + 1) * (2 * reach + 1);
    return {static_cast<uint8_t>(r / n), static_cast<uint8_t>(g / n), static_cast<uint8_t>(b / n),
            255};
  }
  static int nearest(Color4B c, const std::vector<Color4B>& references) {
    int best = 1 << 30;
    for (const Color4B& r : references) best = std::min(best, channelDistance(c, r));
    return best;
  }
  const World& world_;
  std::vector<Color4B> land_;
  std::vector<Color4B> water_;
};

// Cities on islands and shores stand on land in every style, and narrow seas, gulfs and great
// lakes stay water: a map half a degree out of line with city.dat fails this.
TEST(MapTest, CoastalCitiesStandOnLandAndNarrowSeasStayWater) {
  const std::vector<std::string> cities = {
      "Honolulu",       "Singapore",     "Havana",
      "Reykjavík",      "Malé",          "Valletta",
      "Naha",           "Wellington",    "Santa Cruz de Tenerife",
      "Zanzibar",       "Papeete",       "Nassau",
      "Colombo",        "Hong Kong",     "Bridgetown",
      "Tromsø",         "Easter Island", "Heraklion",
      "Tokyo",          "Copenhagen",    "Cape Town",
      "Rio de Janeiro", "Chicago"};
  struct Water {
    const char* name;
    double lon;
    double lat;
  };
  const std::vector<Water> waters = {
      {"Red Sea", 38.5, 20},     {"Adriatic Sea", 16, 42.6},      {"Gulf of California", -111, 27},
      {"Persian Gulf", 51, 27},  {"Strait of Malacca", 100, 3.5}, {"Lake Superior", -87.5, 47.7},
      {"Caspian Sea", 50.5, 42}, {"Irish Sea", -5, 53.8},         {"Gulf of Bothnia", 20.5, 62},
      {"Gulf of Aden", 48, 12.5}};
  for (int style = 0; style < kStyles; ++style) {
    const Ground ground(world(style));
    for (const auto& name : cities) {
      ASSERT_EQ(cityPixels().count(name), 1u) << name;
      EXPECT_TRUE(ground.isLand(cityPixels().at(name)))
          << name << " in the water, style " << style << ": "
          << ground.describe(cityPixels().at(name));
    }
    for (const auto& water : waters) {
      EXPECT_FALSE(ground.isLand(pixelOf(water.lon, water.lat)))
          << water.name << " on land, style " << style << ": "
          << ground.describe(pixelOf(water.lon, water.lat));
    }
  }
}

// White route lines and names need the ground dark: on average at least 4.5 : 1 against white
// (relative luminance at most 0.18), and no area of the map (16 x 16 pixels, a city name's height
// at map scale 8) brighter than 3 : 1 allows.
TEST(MapTest, GroundIsDarkEnoughForWhiteLinesAndNames) {
  constexpr int kArea = 16;
  for (int style = 0; style < kStyles; ++style) {
    for (int t = 0; t < 4; ++t) {
      const Image& tile = world(style).tile(t);
      double sum = 0;
      double brightest = 0;
      Pixel brightestAt{0, 0};
      for (int y0 = 0; y0 < tile.height(); y0 += kArea) {
        for (int x0 = 0; x0 < tile.width(); x0 += kArea) {
          double area = 0;
          for (int y = y0; y < y0 + kArea; y += 2) {
            for (int x = x0; x < x0 + kArea; x += 2) area += luminance(tile.pixel(x, y));
          }
          area /= (kArea / 2) * (kArea / 2);
          sum += area;
          if (area > brightest) {
            brightest = area;
            brightestAt = {x0, y0};
          }
        }
      }
      const int areas = (tile.width() / kArea) * (tile.height() / kArea);
      EXPECT_LE(sum / areas, 0.18) << tileName(style, t);
      EXPECT_LE(brightest, 0.3) << tileName(style, t) << " at " << brightestAt.x << ", "
                                << brightestAt.y;
    }
  }
}

}  // namespace
}  // namespace vantorra
