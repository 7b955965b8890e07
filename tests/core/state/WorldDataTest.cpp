/*
 * Feeds tab-separated world tables into a Global and checks the names and numbers that land in its
 * arrays. Some tests call DataInit or DataReinit, which find the files on the search path; others
 * hand text straight to readCountryData, readCityData or readAircraftData. The fixture redirects
 * process-wide singletons and installs a reporter that collects missing files, so its set-up has
 * to run before the first read. Floats are compared exactly, which makes the order of arithmetic
 * and rounding in the readers part of what is pinned down.
 */
#include "core/state/WorldData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/state/Global.h"
#include "engine/Diagnostics.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "support/TempDir.h"

namespace vantorra {
namespace {

TEST(SplitTest, CutsAtEverySeparatorAndKeepsTheRest) {
  struct Case {
    std::string text;
    std::vector<std::string> pieces;
  };
  const Case cases[] = {
      {"a\tb", {"a", "b"}}, {"a\tb\t", {"a", "b", ""}}, {"", {""}},
      {"abc", {"abc"}},     {"\t\t", {"", "", ""}},
  };
  for (const Case& c : cases) {
    // The vector starts with an entry to show that split appends to its output instead of clearing
    // it. N separators give N + 1 pieces, empty ones included: "a\tb\t" ends in an empty piece,
    // and empty text still gives one.
    std::vector<std::string> pieces{"kept"};
    split(pieces, c.text, '\t');
    std::vector<std::string> expected{"kept"};
    expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
    EXPECT_EQ(pieces, expected) << '"' << c.text << '"';
  }
}

// The game's resources (or a test's) on the search path, settings in a fresh folder, and every
// missing resource noted.
class WorldDataTest : public ::testing::Test {
 protected:
  // Global is already constructed when this runs, because member initialisers run with the
  // fixture's constructor. The paths set here therefore matter to the later reads, not to building
  // g.
  void SetUp() override {
    FileUtils::instance().setConfigPath(dir.path());
    UserDefault::instance().setPath(dir.file("settings.json"));
    FileUtils::instance().setSearchPaths({VANTORRA_RESOURCES});
    // The lambda captures this and writes to missing, so it must not outlive the fixture.
    // setMissingReporter returns the reporter it replaces, and TearDown reinstates that one while
    // the members still exist.
    previousReporter =
        setMissingReporter([this](Missing, const std::string& what) { missing.push_back(what); });
  }
  void TearDown() override {
    setMissingReporter(previousReporter);
    FileUtils::instance().setSearchPaths({});
    FileUtils::instance().setConfigPath({});
  }

  test::TempDir dir;
  // gtest builds a new fixture object for each test, so a test begins with untouched tables. The
  // checks that a skipped line leaves an empty name or a 0 depend on that.
  std::unique_ptr<Global> g = std::make_unique<Global>();
  std::vector<std::string> missing;
  std::function<void(Missing, const std::string&)> previousReporter;
};

TEST_F(WorldDataTest, DataInitReadsTheShippedWorld) {
  DataInit(*g);
  EXPECT_TRUE(missing.empty());
  // An empty name at any index would mean that the file has too few lines to fill the table.
  for (std::size_t i = 0; i < kCountryCount; ++i) EXPECT_FALSE(g->countryNames[i].empty()) << i;
  for (std::size_t i = 0; i < kCityCount; ++i) {
    EXPECT_FALSE(g->cityNames[i].empty()) << i;
    // A city owns three consecutive airport slots, so city i starts at i * 3. The file fills the
    // first of them; the names in the other two must stay empty.
    EXPECT_EQ(g->airportCodes[i * 3].size(), 3u) << i;
    EXPECT_TRUE(g->airportNames[i * 3 + 1].empty() && g->airportNames[i * 3 + 2].empty()) << i;
  }
  for (std::size_t i = 0; i < kModelCount; ++i) {
    EXPECT_FALSE(g->aircraftModelNames[i].empty()) << i;
  }

  // The first lines of the files.
  EXPECT_EQ(g->countryNames[0], "Afghanistan");
  EXPECT_EQ(g->countryAreas[0], 2);
  const CityRecord& kabul = g->cities[0];
  EXPECT_EQ(g->cityNames[0], "Kabul");
  EXPECT_EQ(kabul.countryIndex, 0);
  EXPECT_EQ(kabul.longitude, 1.207285f);
  EXPECT_EQ(kabul.latitude, 0.602630f);
  EXPECT_EQ(kabul.mapX, 1417.75f);  // 2835 * 0.5 + 0.25
  EXPECT_EQ(kabul.mapY, 708.25f);   // (2048 - 631) * 0.5 - 0.25
  EXPECT_EQ(g->airports[0].backgroundImage, 13);
  EXPECT_EQ(g->airportOwnerNames[0], "National");
  EXPECT_EQ(g->airportNames[0], "Kabul International Airport");
  EXPECT_EQ(g->airportCodes[0], "KBL");

  const AircraftModel& first = g->aircraftModels[0];
  EXPECT_EQ(g->aircraftModelNames[0], "B707-120");
  EXPECT_EQ(first.dataColumn3, 1958);
  EXPECT_EQ(first.firstSaleTurn, 0);
  EXPECT_EQ(first.endSaleTurn, 24);
  EXPECT_EQ(first.price, 55000);
  EXPECT_TRUE(first.leasable);
  EXPECT_EQ(first.maxSeats, 174);
  EXPECT_EQ(first.classCount, 2);
  EXPECT_EQ(first.crew, 11);  // 174 / 15
  EXPECT_EQ(first.range, 5400);
  EXPECT_EQ(first.cruiseSpeed, 0.80f);
  EXPECT_EQ(first.wingSpan, 39.9f);  // column 14 before the length in 15
  EXPECT_EQ(first.length, 44.2f);
  EXPECT_EQ(first.imageLayout, (std::array<std::int32_t, 5>{238, 14, 60, 66, 24}));
  EXPECT_FALSE(g->aircraftModels[1].leasable);

  // Image folders and maker names are separate tables with their own order: index 8 is Antonov in
  // one and Embraer in the other, so an entry of one says nothing about the same entry of the
  // other.
  EXPECT_EQ(g->makerImageFolders[8], "Antonov");
  EXPECT_EQ(g->makerNames[8], "Embraer");
  EXPECT_EQ(g->familyNames[2][7], "Concorde");
  EXPECT_TRUE(g->familyNames[2][8].empty());
  EXPECT_EQ(g->classSeatSpace[1], 2.5f);
  EXPECT_EQ(g->classBasePitch[2], 62);
  EXPECT_EQ(g->classSeatCost[0], 2);
  EXPECT_EQ(g->classNames[1], "Business Class");
  EXPECT_EQ(g->serverUrlFormat, "http://127.0.0.1:8084/%s");
  EXPECT_EQ(g->hubCities[0], 403);
  EXPECT_EQ(g->logoIds[0], -1);
  EXPECT_EQ(g->networkAvailable, 1);
}

TEST_F(WorldDataTest, DataReinitPutsBackTheFileAndTheLoginState) {
  DataInit(*g);
  // A copy, not a reference: it has to keep the file's mapX while the original is overwritten
  // below.
  const CityRecord kabul = g->cities[0];
  g->cities[0].mapX = 1;
  g->cities[0].countryIndex = 7;
  g->cities[0].hasAirport = 1;  // the server's, not the file's
  g->cityNames[0] = "Renamed";
  g->airportNames[0] = "Bought and renamed";
  g->airportOwnerNames[0] = "Some Airline";
  g->airports[0].backgroundImage = 2;
  g->airports[0].level = 5;
  g->aircraftModels[0].price = 1;
  // Both companies get values that differ from the login state, so the checks below can tell a
  // reset entry from one left alone.
  g->hubCities = {12, 13};
  g->logoIds = {4, 5};
  g->hasNewMail = g->hasNewAllianceMail = g->timeResyncNeeded = g->logoChanged = true;
  g->listSorts[LIST_AIRPORTS] = {4, true};
  g->listScrolls[LIST_PLANES] = {9, Vec2(0, -300)};
  g->savedRouteListType = 2;
  g->serverIndex = 3;
  g->serverUrlFormat = "http://127.0.0.1:8087/%s";
  g->networkAvailable = 0;

  // The reload overwrites what comes from the city file and leaves the other fields of the same
  // records alone: mapX, names and backgroundImage return, while hasAirport and level keep the
  // values set above. Clearing whole records before reading would break this.
  DataReinit(*g);
  EXPECT_EQ(g->cities[0].mapX, kabul.mapX);
  EXPECT_EQ(g->cities[0].countryIndex, 0);
  EXPECT_EQ(g->cities[0].hasAirport, 1);
  EXPECT_EQ(g->cityNames[0], "Kabul");
  EXPECT_EQ(g->airportNames[0], "Kabul International Airport");
  EXPECT_EQ(g->airportOwnerNames[0], "National");
  EXPECT_EQ(g->airports[0].backgroundImage, 13);
  EXPECT_EQ(g->airports[0].level, 5);
  EXPECT_EQ(g->aircraftModels[0].price, 1);  // models are read once, by DataInit
  // Entry 0 goes back to its starting value and entry 1 survives: {12, 13} becomes {403, 13}, and
  // {4, 5} becomes {-1, 5}.
  EXPECT_EQ(g->hubCities, (PerCompany<std::int32_t>{403, 13}));
  EXPECT_EQ(g->logoIds, (PerCompany<std::int32_t>{-1, 5}));
  EXPECT_FALSE(g->hasNewMail || g->hasNewAllianceMail || g->timeResyncNeeded || g->logoChanged);
  // The route list starts with 0 where the three other lists start with 1, so one common default
  // would not do.
  EXPECT_EQ(g->listSorts[LIST_ROUTES], (ListSortState{0, false}));
  for (ListKind kind : {LIST_PLANES, LIST_AIRPORTS, LIST_MY_AIRPORTS}) {
    EXPECT_EQ(g->listSorts[kind], (ListSortState{1, false})) << kind;
  }
  for (const ListScrollState& scroll : g->listScrolls) {
    EXPECT_EQ(scroll, (ListScrollState{0, Vec2(0, kListOpensAtTop)}));
  }
  EXPECT_EQ(g->savedRouteListType, 0);
  EXPECT_EQ(g->serverIndex, 0);
  EXPECT_EQ(g->serverUrlFormat, "http://127.0.0.1:8084/%s");
  EXPECT_EQ(g->networkAvailable, 1);
}

TEST_F(WorldDataTest, MapColumnsConvertInDoubleThenFloat) {
  readCityData(*g,
               "0\tA\t0\t0\t100\t100\t0\t\t\t\n"
               // In single precision these would give 512.062744140625 and 511.937255859375.
               "0\tB\t0\t0\t1023.625407\t1023.625407\t0\t\t\t\n");
  // Column 100 gives 100 * 0.5 + 0.25 = 50.25 across and (2048 - 100) * 0.5 - 0.25 = 973.75 down;
  // the vertical axis is flipped.
  EXPECT_EQ(g->cities[0].mapX, 50.25f);
  EXPECT_EQ(g->cities[0].mapY, 973.75f);
  // In double, 1023.625407 * 0.5 + 0.25 is about 512.0627035, and the nearest float is the one
  // expected here. Rounding the column to float first moves it to about 1023.625427, and the
  // result then ends one float higher.
  EXPECT_EQ(g->cities[1].mapX, 512.06268310546875f);
  EXPECT_EQ(g->cities[1].mapY, 511.937286376953125f);
}

TEST_F(WorldDataTest, NumberColumnsFollowTheCLibraryRules) {
  // Leading blanks are skipped and reading stops at the first character that does not fit, so "
  // 7abc" is 7 and " 1.5rad" is 1.5. An empty column counts as 0.
  readCityData(*g, " 7abc\tName\t 1.5rad\t\t\t 2048\t  3\tNational\t\tXYZ\n");
  const CityRecord& city = g->cities[0];
  EXPECT_EQ(city.countryIndex, 7);
  EXPECT_EQ(city.longitude, 1.5f);
  EXPECT_EQ(city.latitude, 0.0f);
  // The empty column still goes through the conversion: 0 * 0.5 + 0.25. The vertical one holds
  // 2048, which gives 0 * 0.5 - 0.25.
  EXPECT_EQ(city.mapX, 0.25f);
  EXPECT_EQ(city.mapY, -0.25f);
  EXPECT_EQ(g->airports[0].backgroundImage, 3);
  EXPECT_EQ(g->airportNames[0], "");
  EXPECT_EQ(g->airportCodes[0], "XYZ");

  // name, maker, family, 3, first, end, price, lease, fuel, seats, classes, 11, range, Mach,
  // span, length, height, layout
  readAircraftData(*g,
                   "P-189\t0\t3\t0\t456\t700\t70000\t5\t3.5\t189\t2\t0\t5600\t0.785\t35.8\t39.5\t"
                   "12.5\t1\t2\t3\t4\t5\n"
                   "F-100\t2\t0\t0\t0\t0\t0\t0\t0\t100\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n");
  const AircraftModel& plane = g->aircraftModels[0];
  // The lease column holds 5 here, so a value other than 1 also counts as leasable; the 0 in the
  // second line does not.
  EXPECT_TRUE(plane.leasable);
  EXPECT_EQ(plane.fuelEfficiency, 3.0f);  // an integer column: the integer part
  EXPECT_EQ(plane.crew, 12);              // 189 / 15
  EXPECT_EQ(plane.cruiseSpeed, 0.785f);
  EXPECT_EQ(plane.height, 12.5f);
  // A class count of 0 selects the freighter rule, which divides the seats column by 3 instead of
  // 15. Both divisions drop the remainder: 189 / 15 is 12.6 and gives 12, 100 / 3 gives 33.
  EXPECT_EQ(g->aircraftModels[1].crew, 33);  // a freighter: 100 tons / 3
  EXPECT_FALSE(g->aircraftModels[1].leasable);
}

TEST_F(WorldDataTest, ALastLineWithoutLineFeedIsNotRead) {
  // The second line has both columns but no line feed, so the whole line is dropped and its slot
  // keeps the constructed values.
  readCountryData(*g, "Aland\t1\nBorduria\t2");
  EXPECT_EQ(g->countryNames[0], "Aland");
  EXPECT_EQ(g->countryNames[1], "");
  EXPECT_EQ(g->countryAreas[1], 0);
}

TEST_F(WorldDataTest, LinesBeyondATableAreIgnored) {
  // Builds count lines and passes the line's index to the callback. The index goes into the name,
  // so the last slot shows which line reached it.
  auto lines = [](std::size_t count, auto line) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += line(i);
    return text;
  };
  readCountryData(*g, lines(kCountryCount + 5,
                            [](std::size_t i) { return "C" + std::to_string(i) + "\t1\n"; }));
  readCityData(*g, lines(kCityCount + 10, [](std::size_t i) {
    return "1\tT" + std::to_string(i) + "\t0\t0\t0\t0\t4\tNational\tA\tAAA\n";
  }));
  readAircraftData(*g, lines(kModelCount + 2, [](std::size_t i) {
    return "M" + std::to_string(i) + "\t1\t1\t0\t0\t0\t" + std::to_string(i) +
           "\t0\t0\t30\t1\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n";
  }));
  EXPECT_EQ(g->countryNames.back(), "C163");
  EXPECT_EQ(g->cityNames.back(), "T459");
  // The last city's three slots end the airport table: its own airport sits at kAirportCount - 3,
  // and the final slot must still equal a default record.
  EXPECT_EQ(g->airports[kAirportCount - 3].backgroundImage, 4);
  EXPECT_EQ(g->airports[kAirportCount - 1], AirportRecord{});
  EXPECT_EQ(g->aircraftModelNames.back(), "M137");
  EXPECT_EQ(g->aircraftModels.back().price, 137);
  // What follows each table in memory is untouched.
  EXPECT_EQ(g->cityNames.front(), "T0");
  EXPECT_EQ(g->classSeatSpace, (PerClass<float>{}));
  EXPECT_EQ(g->messageKind, BoxKind{});
}

// A damaged copy of the three files: short lines, indices out of range, empty columns.
TEST_F(WorldDataTest, DamagedFilesStayInsideTheirTables) {
  FileUtils::instance().setSearchPaths({VANTORRA_TEST_DATA "/world-damaged"});
  DataInit(*g);
  EXPECT_TRUE(missing.empty());

  const std::string names[] = {"Aland", "Borduria", "Carpania", "", "Dumland", ""};
  const std::int32_t areas[] = {1, 0, 0, 0, 3, 0};
  for (std::size_t i = 0; i < std::size(names); ++i) {
    EXPECT_EQ(g->countryNames[i], names[i]) << i;
    EXPECT_EQ(g->countryAreas[i], areas[i]) << i;
  }

  struct City {
    std::string name;
    std::int32_t country;
    float mapX;
    float mapY;
    std::int32_t backdrop;
    std::string owner;
    std::string code;
  };
  // Limits are tested from both sides: country 163 and backdrop 18 are kept, while 164 and 19
  // become 0. Empty map columns count as 0 and give 0.25 and 2048 * 0.5 - 0.25 = 1023.75. The
  // unread last line leaves a plain 0 in both.
  const City cities[] = {
      {"Alpha", 2, 50.25f, 973.75f, 5, "National", "AAA"},
      {"Beta", 0, 50.25f, 973.75f, 0, "National", "BBB"},   // country 164, backdrop 19
      {"Gamma", 0, 0.25f, 1023.75f, 0, "", ""},             // country -1, nothing after the name
      {"Delta", 163, 0.25f, 1023.75f, 18, "Owner", "DDD"},  // empty numbers, one column too many
      {"", 0, 0, 0, 0, "", ""},                             // Epsilon has no line feed
  };
  for (std::size_t i = 0; i < std::size(cities); ++i) {
    const City& c = cities[i];
    EXPECT_EQ(g->cityNames[i], c.name) << i;
    EXPECT_EQ(g->cities[i].countryIndex, c.country) << i;
    EXPECT_EQ(g->cities[i].mapX, c.mapX) << i;
    EXPECT_EQ(g->cities[i].mapY, c.mapY) << i;
    EXPECT_EQ(g->airports[i * 3].backgroundImage, c.backdrop) << i;
    EXPECT_EQ(g->airportOwnerNames[i * 3], c.owner) << i;
    EXPECT_EQ(g->airportCodes[i * 3], c.code) << i;
  }

  struct Model {
    std::string name;
    std::int32_t maker;
    std::int32_t family;
    std::int32_t classCount;
    std::int32_t crew;
  };
  // Maker 10 and family 8 are kept, 11 and 9 become 0. Four classes are out of range too and
  // become 0, which turns the first model into a freighter, so its crew is 150 / 3 = 50.
  const Model models[] = {
      {"Alpha-1", 0, 0, 0, 50},  // maker 11, family 9, 4 classes: a freighter of 150 tons
      {"Beta-2", 10, 8, 0, 0},   // a short line
      {"Gamma-3", 0, 0, 0, 30},  // maker and family -1
      {"", 0, 0, 0, 0},          // the file ends early
  };
  for (std::size_t i = 0; i < std::size(models); ++i) {
    const Model& m = models[i];
    EXPECT_EQ(g->aircraftModelNames[i], m.name) << i;
    EXPECT_EQ(g->aircraftModels[i].makerIndex, m.maker) << i;
    EXPECT_EQ(g->aircraftModels[i].familyIndex, m.family) << i;
    EXPECT_EQ(g->aircraftModels[i].classCount, m.classCount) << i;
    EXPECT_EQ(g->aircraftModels[i].crew, m.crew) << i;
  }
  EXPECT_EQ(g->aircraftModels[0].wingSpan, 30.1f);
  EXPECT_EQ(g->aircraftModels[0].imageLayout, (std::array<std::int32_t, 5>{1, 2, 3, 4, 5}));
}

TEST_F(WorldDataTest, MissingFilesAreReportedAndLeaveTheTables) {
  FileUtils::instance().setSearchPaths({dir.path()});
  g->cityNames[0] = "Before";
  DataInit(*g);
  // The order is the order of reading, and one missing file does not keep the next from being
  // tried.
  EXPECT_EQ(missing,
            (std::vector<std::string>{"Data/country.dat", "Data/city.dat", "Data/airplane.dat"}));
  EXPECT_EQ(g->cityNames[0], "Before");
  EXPECT_EQ(g->classBasePitch[0], 28);  // the built-in tables are filled all the same
}

}  // namespace
}  // namespace vantorra
