// Replies 105 (city values, news, notices, bonus, alarms, alliances), 106 (airport places,
// aircraft-model values, rankings) and 107 (city pairs).
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/protocol/UserDataReplies.h"
#include "core/rules/Arithmetic.h"
#include "core/rules/Calendar.h"
#include "core/state/Global.h"

namespace vantorra::userdata {

namespace {

// ---- 105

struct CityValues {
  std::int32_t hotelPrice = 0;
  std::int32_t travelAgencyPrice = 0;
  std::int32_t limousinePrice = 0;
  std::int32_t hasAirport = 0;
  // This level and the next are not sent as such: readWorldNews works them out from reals.
  std::int32_t businessLevel = 0;
  std::int32_t tourLevel = 0;
};

struct Notice {
  std::string_view text;
  DateTime time = 0;
};

struct AllianceStage {
  AllianceRecord record;
  std::string_view name;
};

struct WorldNews {
  std::array<CityValues, kCityCount> cities{};
  std::vector<NewsItem> news;
  std::vector<Notice> notices;
  // Two values packed in one, taken apart by writeWorldNews.
  std::int32_t bonus = 0;
  std::vector<AlarmItem> alarms;
  std::vector<AllianceStage> alliances;
};

// What the subject and the detail of a news item or an alarm point at, by its kind. The news and
// notice screens look names up with them, so each must lie in its table.
enum class Ref {
  kNone,
  kModel,
  kCity,
  kPlace,  // the airport place within the subject's city
  kTurn,   // a month name is picked by it
};

struct KindRefs {
  Ref subject = Ref::kNone;
  Ref detail = Ref::kNone;
};

// Kinds without a case, such as 3 or 8 to 11, have both values read as plain integers with no
// table to lie in. For kind 13 the subject must be a city and the detail a place in it.
KindRefs newsRefs(std::int32_t kind) {
  switch (kind) {
    case 0:
    case 1:
    case 2:
      return {Ref::kModel, Ref::kNone};
    case 4:
    case 5:
    case 6:
    case 7:
      return {Ref::kCity, Ref::kTurn};
    case 12:
      return {Ref::kCity, Ref::kNone};
    case 13:
    case 14:
      return {Ref::kCity, Ref::kPlace};
    default:
      return {};
  }
}

// Alarm kinds are numbered apart from news kinds: 4 points at a model here but at a city in
// newsRefs, so the two tables cannot be merged.
KindRefs alarmRefs(std::int32_t kind) {
  if (kind >= 0 && kind <= 5) return {Ref::kModel, Ref::kNone};
  if (kind == 7 || kind == 8) return {Ref::kCity, Ref::kPlace};
  return {};
}

// Takes exactly one token whatever the reference, so the kind changes how a value is checked but
// not the width of its row.
std::int32_t readRef(ReplyReader& r, Ref ref) {
  switch (ref) {
    case Ref::kModel:
      return r.index(kModelCount);
    case Ref::kCity:
      return r.index(kCityCount);
    case Ref::kPlace:
      return r.index(kPlacesPerCity);
    case Ref::kTurn:
      // No table bounds a turn; it only has to be 0 or more.
      return r.int32Within(0, std::numeric_limits<std::int32_t>::max());
    case Ref::kNone:
      break;
  }
  return r.int32();
}

// The level is a product of two reals in single precision, truncated.
std::int32_t level(float factor, float multiplier) {
  // For example, 2.5 times 1.5 is 3.75, which gives level 3.
  return truncateToInt(factor * multiplier);
}

// Reads the blocks in payload order without testing for errors on the way; applyCityNewsAlliances
// asks finished() once at the end, before anything is written.
void readWorldNews(ReplyReader& r, WorldNews& w) {
  r.skip(1);  // not used
  // Cities carry no id, their position is their index. The prices of all cities come before the
  // first city's airport flag, hence two loops.
  for (CityValues& c : w.cities) {
    c.hotelPrice = r.int32();
    c.travelAgencyPrice = r.int32();
    c.limousinePrice = r.int32();
  }
  for (CityValues& c : w.cities) {
    c.hasAirport = r.int32();
    // These are three declarators, so the reads run left to right. As arguments of one call their
    // order would not be fixed and the values could be swapped.
    float business = r.real(), tour = r.real(), multiplier = r.real();
    c.businessLevel = level(business, multiplier);
    c.tourLevel = level(tour, multiplier);
  }

  std::int32_t surplus = 0;
  // A list longer than the table is shortened, not refused; surplus receives the number of rows
  // that did not fit.
  w.news.resize(static_cast<std::size_t>(r.countCutTo(kMaxNews, 5, surplus)));
  for (NewsItem& n : w.news) {
    n.kind = r.index(kNewsKinds);
    // The kind has to be read first, since it decides how the next two tokens are checked.
    const KindRefs refs = newsRefs(n.kind);
    n.subject = readRef(r, refs.subject);
    n.detail = readRef(r, refs.detail);
    n.extra = r.int32();
    n.turn = r.int32();
  }
  // Steps over the rows that were cut: with 2 too many, 10 tokens. Without this the notice count
  // would be read from the middle of the news.
  r.skip(static_cast<std::size_t>(surplus) * 5);

  w.notices.resize(static_cast<std::size_t>(r.count(kMaxNotices, 2)));
  for (Notice& n : w.notices) {
    n.text = r.text();
    n.time = r.dateTime();
  }

  w.bonus = r.int32();

  w.alarms.resize(static_cast<std::size_t>(r.countCutTo(kMaxAlarms, 6, surplus)));
  // An alarm row is a news row with dbIndex in front, which makes it 6 tokens instead of 5.
  for (AlarmItem& a : w.alarms) {
    a.dbIndex = r.int32();
    a.kind = r.index(kAlarmKinds);
    const KindRefs refs = alarmRefs(a.kind);
    a.subject = readRef(r, refs.subject);
    a.detail = readRef(r, refs.detail);
    a.extra = r.int32();
    a.turn = r.int32();
  }
  r.skip(static_cast<std::size_t>(surplus) * 6);

  w.alliances.resize(static_cast<std::size_t>(r.count(kMaxAlliances, 8)));
  for (AllianceStage& a : w.alliances) {
    a.record.id = r.int32();
    a.record.logoIndex = r.int32();
    a.record.masterCompanyId = r.int32();
    a.name = r.text();
    a.record.memberCount = r.int32();
    a.record.option0 = r.int32();
    a.record.option1 = r.int32();
    a.record.option2 = r.int32();
  }
}

// Copies a fully read reply into Global. Both new-item flags are worked out against currentTurn
// and serverNow as they stand at this moment.
void writeWorldNews(Global& g, const WorldNews& w) {
  for (std::size_t c = 0; c < kCityCount; ++c) {
    CityRecord& city = g.cities[c];
    const CityValues& v = w.cities[c];
    city.hotelPrice = v.hotelPrice;
    city.travelAgencyPrice = v.travelAgencyPrice;
    city.limousinePrice = v.limousinePrice;
    city.hasAirport = v.hasAirport;
    city.businessLevel = v.businessLevel;
    city.tourLevel = v.tourLevel;
  }

  // Cleared before the loops because those only ever raise the flags; otherwise a flag from an
  // earlier reply would stay up.
  g.hasNewNews = false;
  g.hasNewAlarm = false;
  g.newsCount = static_cast<std::int32_t>(w.news.size());
  // Rows past the new count keep their old contents, so newsCount has to be respected when reading
  // the table.
  for (std::size_t j = 0; j < w.news.size(); ++j) {
    g.newsItems[j] = w.news[j];
    if (w.news[j].turn == g.currentTurn) g.hasNewNews = true;
  }

  g.noticeCount = static_cast<std::int32_t>(w.notices.size());
  for (std::size_t j = 0; j < w.notices.size(); ++j) {
    g.noticeTexts[j] = w.notices[j].text;
    g.noticeTimes[j] = w.notices[j].time;
  }
  // A notice of the last day rings the alarm. Before the server time has arrived the clock reads
  // 0, against which every notice would be new, so the test waits for the clock.
  constexpr std::int64_t kNoticeIsNewSeconds = 86'400;
  // Only the first notice is tested. One sent 3,600 seconds ago rings; one exactly 86,400 seconds
  // old does not.
  if (g.noticeCount > 0 && g.serverNow != 0 &&
      getTimeInterval(g.noticeTimes[0], g.serverNow) < kNoticeIsNewSeconds) {
    g.hasNewAlarm = true;
  }

  // The lowest bit is the credit part and the rest is cash: 2001 gives credit 1 and cash 1000.
  g.turnBonusCredit = w.bonus % 2;
  g.turnBonusCash = w.bonus / 2;

  g.alarmCount = static_cast<std::int32_t>(w.alarms.size());
  for (std::size_t j = 0; j < w.alarms.size(); ++j) {
    g.alarms[j] = w.alarms[j];
    // Alarms count as new when they date from the turn before: in turn 12, those of turn 11. The
    // sum is done in 64 bits so that subtracting 1 cannot overflow.
    if (std::int64_t{w.alarms[j].turn} == std::int64_t{g.currentTurn} - 1) g.hasNewAlarm = true;
  }

  // The passenger and cargo totals and the master's name come with the alliance list, not with
  // this reply; they are kept by alliance, since the list orders its rows otherwise.
  const std::array<AllianceRecord, kMaxAlliances> before = g.alliances;
  // Both tables are copied because the loop overwrites rows it may still need. If ids 7, 9 become
  // 9, 7, row 1 needs the old row 0, which has been replaced by then.
  const std::array<std::string, kMaxAlliances> masterNames = g.allianceMasterNames;
  // Taken before allianceCount changes below, since the search must cover the old rows. The clamp
  // keeps it inside the table.
  const int counted = std::clamp(g.allianceCount, 0, static_cast<int>(kMaxAlliances));
  g.allianceCount = static_cast<std::int32_t>(w.alliances.size());
  for (std::size_t j = 0; j < w.alliances.size(); ++j) {
    AllianceRecord& a = g.alliances[j];
    const AllianceRecord& s = w.alliances[j].record;
    std::optional<std::size_t> was;
    for (int k = 0; k < counted && !was; ++k) {
      if (before[static_cast<std::size_t>(k)].id == s.id) was = static_cast<std::size_t>(k);
    }
    // The whole record is replaced first and the kept totals are put back after it. An alliance
    // not found among the old rows starts with zeros and an empty master name.
    a = s;
    a.passengers = was ? before[*was].passengers : 0;
    a.cargo = was ? before[*was].cargo : 0;
    g.allianceMasterNames[j] = was ? masterNames[*was] : std::string();
    g.allianceNames[j] = w.alliances[j].name;
  }
}

// ---- 106

enum class AirportForm {
  kState,  // place 0 without an owner: 19 tokens
  kOther,  // owned by another company: 26 tokens
  kOwn,    // owned by the player: 38 tokens
};

struct AirportStage {
  std::size_t place = 0;  // city * 3 + place
  std::int32_t city = 0;
  std::int32_t placeInCity = 0;
  // Set once by readAirport and followed again by writeAirport, so that the fields written are the
  // ones that were read.
  AirportForm form = AirportForm::kState;
  AirportRecord record;
  std::string_view ownerName;
  std::string_view name;
  std::string_view code;
  std::string_view banner;
  DateTime workDue = 0;
};

struct ModelStage {
  std::int32_t index = 0;
  AircraftModel values;
};

struct RankStage {
  RankEntry entry;
  std::string_view companyName;
  std::string_view nickname;
};

struct AirportsModelsRankings {
  std::vector<AirportStage> airports;
  std::vector<ModelStage> models;
  std::array<std::vector<RankStage>, kRankingLists> rankings;
  std::array<std::int32_t, kRankingLists> myRanks{};
  std::array<std::int32_t, kRankingLists> myRankChanges{};
};

// The reply does not name the form; it follows from the place and the owner. A wrong choice here
// would misread every token after it.
void readAirport(ReplyReader& r, std::int32_t ownCompanyId, AirportStage& s) {
  s.city = r.index(kCityCount);
  s.placeInCity = r.index(kPlacesPerCity);
  // City 4, place 2 gives 4 * 3 + 2 = 14, the index used in all of Global's airport arrays.
  s.place = static_cast<std::size_t>(s.city) * kPlacesPerCity + s.placeInCity;
  std::int32_t owner = r.int32();
  AirportRecord& a = s.record;
  // Both conditions are needed: a place other than 0 has the name and banner tokens even when its
  // owner is 0.
  if (s.placeInCity == 0 && owner <= 0) {
    s.form = AirportForm::kState;
  } else {
    s.form = owner == ownCompanyId ? AirportForm::kOwn : AirportForm::kOther;
    a.ownerCompanyId = owner;
    s.ownerName = r.text();
    s.name = r.text();
    s.code = r.text();
    a.backgroundImage = r.int32();
    s.banner = r.text();
  }
  // Only the remainder is kept, so 2 becomes 0 and 3 becomes 1.
  a.style = r.int32() % 2;
  a.level = r.int32();
  a.runways = r.int32();
  a.slotCapacity = r.int32();
  a.slotsTaken = r.int32();
  a.totalPassengers = r.int32();
  a.totalCargo = r.int32();
  a.totalRoutes = r.int32();
  a.slotPrice = r.int32();
  a.serverValue44 = r.int32();
  a.officePrice = r.int32();
  a.counterPrice = r.int32();
  a.loungePrice = r.int32();
  a.fuelTankPrice = r.int32();
  a.maintenancePrice = r.int32();
  a.cargoStoragePrice = r.int32();
  if (s.form == AirportForm::kState) return;
  s.workDue = r.dateTimeOrNone();
  if (s.form == AirportForm::kOther) {
    // Another company's airport ends with a single profit figure in place of the player's 13 costs
    // and revenues.
    a.profit = r.int32();
    return;
  }
  a.slotCostNext = r.int32();
  a.officeCostNext = r.int32();
  a.counterCostNext = r.int32();
  a.loungeCostNext = r.int32();
  a.warehouseCostNext = r.int32();
  a.slotRevenue = r.int32();
  a.officeRevenue = r.int32();
  a.counterRevenue = r.int32();
  a.loungeRevenue = r.int32();
  a.cargoStorageRevenue = r.int32();
  a.maintenanceRevenue = r.int32();
  a.fuelTankRevenue = r.int32();
  a.airportTaxRevenue = r.int32();
}

// Goes field by field so that what a form does not carry stays as it is in Global. A state airport
// thus keeps the owner 0 and owner name that the caller has just reset.
void writeAirport(Global& g, const AirportStage& s) {
  AirportRecord& a = g.airports[s.place];
  const AirportRecord& v = s.record;
  if (s.form != AirportForm::kState) {
    a.ownerCompanyId = v.ownerCompanyId;
    g.airportOwnerNames[s.place] = s.ownerName;
    g.airportNames[s.place] = s.name;
    g.airportCodes[s.place] = s.code;
    a.backgroundImage = v.backgroundImage;
    g.airportBanners[s.place] = s.banner;
  }
  a.style = v.style;
  a.level = v.level;
  a.runways = v.runways;
  a.slotCapacity = v.slotCapacity;
  a.slotsTaken = v.slotsTaken;
  a.totalPassengers = v.totalPassengers;
  a.totalCargo = v.totalCargo;
  a.totalRoutes = v.totalRoutes;
  a.slotPrice = v.slotPrice;
  a.serverValue44 = v.serverValue44;
  a.officePrice = v.officePrice;
  a.counterPrice = v.counterPrice;
  a.loungePrice = v.loungePrice;
  a.fuelTankPrice = v.fuelTankPrice;
  a.maintenancePrice = v.maintenancePrice;
  a.cargoStoragePrice = v.cargoStoragePrice;
  if (s.form == AirportForm::kState) return;
  // Global has one set of work fields for all airports, so if several bring a time the last in the
  // reply stays. A time of 0 leaves them alone.
  if (s.workDue > 0) {
    g.airportWorkDoneTime = s.workDue;
    g.airportWorkCity = s.city;
    g.airportWorkAirport = s.placeInCity;
  }
  if (s.form == AirportForm::kOther) {
    a.profit = v.profit;
    return;
  }
  a.slotCostNext = v.slotCostNext;
  a.officeCostNext = v.officeCostNext;
  a.counterCostNext = v.counterCostNext;
  a.loungeCostNext = v.loungeCostNext;
  a.warehouseCostNext = v.warehouseCostNext;
  a.slotRevenue = v.slotRevenue;
  a.officeRevenue = v.officeRevenue;
  a.counterRevenue = v.counterRevenue;
  a.loungeRevenue = v.loungeRevenue;
  a.cargoStorageRevenue = v.cargoStorageRevenue;
  a.maintenanceRevenue = v.maintenanceRevenue;
  a.fuelTankRevenue = v.fuelTankRevenue;
  a.airportTaxRevenue = v.airportTaxRevenue;
}

void readModel(ReplyReader& r, ModelStage& s) {
  s.index = r.index(kModelCount);
  AircraftModel& m = s.values;
  m.dataColumn3 = r.int32();
  m.firstSaleTurn = r.int32();
  m.endSaleTurn = r.int32();
  m.price = r.int32();
  m.leasable = r.int32() != 0;
  m.maxSeats = r.int32();
  m.range = r.int32();
  m.cruiseSpeed = r.speed();
  m.fuelEfficiency = r.real();
}

// The score is the fifth token in list 0 and the last in the other two.
void readRankEntry(ReplyReader& r, std::size_t list, RankStage& s) {
  RankEntry& e = s.entry;
  e.rank = r.int32();
  e.rankChange = r.int32();
  s.companyName = r.text();
  s.nickname = r.text();
  // The score moves but the row stays 10 tokens long, which is why one row size serves every list.
  if (list == 0) e.score = r.int64();
  e.routesOperated = r.int32();
  e.fleetSize = r.int32();
  e.logoIndex = r.int32();
  e.allianceId = r.int32();
  e.stars = r.int32();
  if (list != 0) e.score = r.int64();
}

// The display row of each entry: its place in a stable ascending sort by rank.
void assignRows(std::vector<RankStage>& entries) {
  for (std::size_t e = 0; e < entries.size(); ++e) {
    // The row is the number of entries that come before this one, equal ranks being ordered by
    // position. Ranks 3, 1, 3 give rows 1, 0, 2. The entries themselves are not moved, and no two
    // share a row.
    std::int32_t row = 0;
    for (std::size_t o = 0; o < entries.size(); ++o) {
      const std::int32_t rank = entries[o].entry.rank, own = entries[e].entry.rank;
      if (rank < own || (rank == own && o < e)) ++row;
    }
    entries[e].entry.row = row;
  }
}

// Needs the player's company id up front, because the length of an airport's row depends on
// whether the player owns it.
void readAirportsModelsRankings(ReplyReader& r, std::int32_t ownCompanyId,
                                AirportsModelsRankings& s) {
  // Rows vary in length, so the count is checked against the shortest form.
  constexpr std::size_t kShortestAirport = 19;
  s.airports.resize(static_cast<std::size_t>(r.count(kAirportCount, kShortestAirport)));
  for (AirportStage& a : s.airports) {
    readAirport(r, ownCompanyId, a);
    // Stops at once: the length of a row depends on its own tokens, so after a bad one the next
    // start is unknown.
    if (!r.ok()) return;
  }
  s.models.resize(static_cast<std::size_t>(r.count(kModelCount, 10)));
  for (ModelStage& m : s.models) readModel(r, m);
  for (std::size_t list = 0; list < kRankingLists; ++list) {
    s.rankings[list].resize(static_cast<std::size_t>(r.count(kRankingEntries, 10)));
    for (RankStage& e : s.rankings[list]) readRankEntry(r, list, e);
    // Has to wait until the whole list is read, since each row depends on every other entry's
    // rank.
    assignRows(s.rankings[list]);
  }
  // The player's own ranks follow after all the lists, as pairs, so they need a loop of their own.
  for (std::size_t list = 0; list < kRankingLists; ++list) {
    s.myRanks[list] = r.int32();
    s.myRankChanges[list] = r.int32();
  }
}

void writeAirportsModelsRankings(Global& g, const AirportsModelsRankings& s) {
  // Resets every place before the reply's airports are written, so that one the reply leaves out
  // shows as having no airport. Doing it afterwards would wipe the new data.
  for (std::size_t p = 0; p < kAirportCount; ++p) {
    AirportRecord& a = g.airports[p];
    a.ownerCompanyId = 0;
    a.level = -3;  // no airport
    a.slotCapacity = 0;
    a.slotsTaken = 0;
    g.airportOwnerNames[p] = "National";
  }
  g.airportWorkSecondsLeft = 0;
  // Must come before the loop, as writeAirport sets it again when work is under way.
  g.airportWorkDoneTime = 0;
  for (const AirportStage& a : s.airports) writeAirport(g, a);

  // Models are addressed by index and may be sent in part: one left out keeps its values, and so
  // do the fields not copied here.
  for (const ModelStage& m : s.models) {
    AircraftModel& model = g.aircraftModels[static_cast<std::size_t>(m.index)];
    model.dataColumn3 = m.values.dataColumn3;
    model.firstSaleTurn = m.values.firstSaleTurn;
    model.endSaleTurn = m.values.endSaleTurn;
    model.price = m.values.price;
    model.leasable = m.values.leasable;
    model.maxSeats = m.values.maxSeats;
    model.range = m.values.range;
    model.cruiseSpeed = m.values.cruiseSpeed;
    model.fuelEfficiency = m.values.fuelEfficiency;
  }

  for (std::size_t list = 0; list < kRankingLists; ++list) {
    const auto& entries = s.rankings[list];
    g.rankingCounts[list] = static_cast<std::int32_t>(entries.size());
    // Entries keep the order of the reply; the display order is in their row field.
    for (std::size_t e = 0; e < entries.size(); ++e) {
      g.rankings[list][e] = entries[e].entry;
      g.rankingCompanyNames[list][e] = entries[e].companyName;
      g.rankingNicknames[list][e] = entries[e].nickname;
    }
  }
  g.myRanks = s.myRanks;
  g.myRankChanges = s.myRankChanges;
}

// ---- 107

struct CityPairRecord {
  std::int32_t a = 0;
  std::int32_t b = 0;
  CityPairStat stat;
};

// In 64 bits, so that a server's nonsense cannot overflow; the tables keep the low 32.
std::int32_t minus(std::int32_t value, std::int32_t amount) {
  // The narrowing wraps: the lowest 32-bit value minus 1 gives 2147483647.
  return static_cast<std::int32_t>(std::int64_t{value} - std::int64_t{amount});
}

}  // namespace

bool applyCityNewsAlliances(Global& global, ReplyReader& reader, UserDataOutcome& outcome) {
  // Kept on the heap because the staging copy holds the whole city table by value.
  auto staged = std::make_unique<WorldNews>();
  readWorldNews(reader, *staged);
  if (!reader.finished()) return false;
  writeWorldNews(global, *staged);
  // Read after writeWorldNews, which is what decides the flag. On failure the outcome is not
  // touched.
  outcome.playAlarmSound = global.hasNewAlarm;
  return true;
}

bool applyAirportsModelsRankings(Global& global, ReplyReader& reader) {
  AirportsModelsRankings staged;
  // Slot 0 is the player. Its company id has to be set by now, or the player's airports would be
  // read in the shorter form.
  readAirportsModelsRankings(reader, global.companyIds[0], staged);
  if (!reader.finished()) return false;
  writeAirportsModelsRankings(global, staged);
  return true;
}

bool applyCityPairs(Global& global, ReplyReader& reader) {
  constexpr std::size_t kTokensPerPair = 6;
  // No table length limits the rows, as they are written by city and not by position.
  std::int32_t count = reader.count(std::numeric_limits<std::int32_t>::max(), kTokensPerPair);
  std::vector<CityPairRecord> pairs(static_cast<std::size_t>(count));
  for (CityPairRecord& p : pairs) {
    p.a = reader.index(kCityCount);
    p.b = reader.index(kCityCount);
    // Index 0 and 1 are the transport kinds, the same numbers as a route's classify.
    p.stat.routeCounts[0] = reader.int32();
    p.stat.scheduleSums[0] = reader.int32();
    p.stat.routeCounts[1] = reader.int32();
    p.stat.scheduleSums[1] = reader.int32();
  }
  if (!reader.finished()) return false;

  // The table is rebuilt whole: a pair the reply leaves out has no routes any more.
  auto& all = global.cityPairAll;
  for (auto& row : all) row.fill(CityPairStat{});
  // Stored in both directions so that a lookup works with the cities either way round. If a pair
  // comes twice, the later one stays.
  for (const CityPairRecord& p : pairs) all[p.a][p.b] = all[p.b][p.a] = p.stat;
  // Uses the routes Global holds now, so the player's route table should be up to date before this
  // reply is applied.
  rebuildCityPairOthers(global, 0);
  return true;
}

}  // namespace vantorra::userdata

namespace vantorra {

// Starts from a fresh copy of the full table each time, so calling it again does not subtract the
// same routes twice. An unknown slot changes nothing.
void rebuildCityPairOthers(Global& global, std::size_t slot) {
  if (slot >= kCompanySlots) return;
  auto& others = global.cityPairOthers[slot];
  others = global.cityPairAll;
  // Without the slot's own routes, what is left is the other companies'.
  const auto routes = std::clamp<std::int32_t>(global.routeCount[slot], 0, kMaxRoutes);
  for (std::int32_t i = 0; i < routes; ++i) {
    const RouteRecord& route = global.routes[slot][static_cast<std::size_t>(i)];
    // A route with no flights scheduled is not subtracted, neither from the counts nor from the
    // sums.
    if (route.schedule <= 0) continue;
    // The route table was checked when it arrived; anything else never reaches here.
    if (route.classify < 0 || static_cast<std::size_t>(route.classify) >= kTransportKinds ||
        route.city0 < 0 || static_cast<std::size_t>(route.city0) >= kCityCount || route.city1 < 0 ||
        static_cast<std::size_t>(route.city1) >= kCityCount) {
      continue;
    }
    const auto kind = static_cast<std::size_t>(route.classify);
    // Both directions are reduced, to match how applyCityPairs fills the table. With 5 routes and
    // a schedule sum of 40, an own route of schedule 7 leaves 4 and 33.
    for (CityPairStat* stat :
         {&others[route.city0][route.city1], &others[route.city1][route.city0]}) {
      stat->routeCounts[kind] = userdata::minus(stat->routeCounts[kind], 1);
      stat->scheduleSums[kind] = userdata::minus(stat->scheduleSums[kind], route.schedule);
    }
  }
}

}  // namespace vantorra
