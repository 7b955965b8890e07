// Replies 101 (the company head) and 102 (the presence at airports).
#include <array>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "core/protocol/UserDataReplies.h"
#include "core/state/Global.h"

namespace vantorra::userdata {

namespace {

// Takes exactly N tokens, N being deduced from the array; no count precedes such a list in the
// reply.
template <std::size_t N>
void readInts(ReplyReader& reader, std::array<std::int32_t, N>& values) {
  for (auto& v : values) v = reader.int32();
}

// Staging copy of reply 101, filled by readCompanyHead and moved to Global by writeCompanyHead.
// Its texts are views into the reply, so it must not outlive it. The zero defaults matter for the
// monthly world arrays, which may be filled only in part.
struct CompanyHead {
  std::int32_t channel = 0;
  std::int32_t companyId = 0;
  std::int32_t currentTurn = 0;
  DateTime nextTurnTime = 0;
  // Holds the token plus 1. The read refuses the largest int32, so that the addition cannot
  // overflow.
  std::int32_t endingBonusDivisor = 0;
  bool newMail = false;
  bool newAllianceMail = false;
  std::int32_t tutorialDone = 0;
  std::string_view nickname;
  std::int64_t cash = 0;
  std::int64_t companyValue = 0;
  std::int32_t credits = 0;
  std::int32_t exchangeableCredits = 0;
  std::string_view companyName;
  std::string_view companyCode;
  std::int32_t logoId = 0;
  std::int32_t hubCity = 0;
  std::int32_t myAllianceId = 0;
  std::int32_t planeStyle = 0;
  std::array<std::array<std::int32_t, 3>, kLiveryParts> planeColors{};
  float nameValue = 0;
  float serviceIndex = 0;
  std::int32_t adLevel = 0;
  std::int32_t customerServiceLevel = 0;
  std::int32_t expectedSalaryLevel = 0;
  std::int32_t salaryLevel = 0;
  std::int32_t employeeLevel = 0;
  float fuelHeld = 0;
  std::int32_t fuelAvgPrice = 0;
  std::array<FinanceLine, kStatementLines> statement{};
  std::int32_t aircraftSalesIncome = 0;
  std::int32_t aircraftPurchaseCost = 0;
  std::int32_t fuelSavings = 0;
  std::int32_t maintenanceSavings = 0;
  std::int64_t airportValue = 0;
  // Used only while reading; Global does not receive it, just the arrays it governs.
  std::int32_t worldCount = 0;
  std::array<std::int32_t, kHistoryMonths> worldFirst{};
  std::array<std::int32_t, kHistoryMonths> worldSecond{};
  std::array<std::int32_t, kHistoryMonths> worldThird{};
  std::array<float, kHistoryMonths> travelerIndex{};
  std::array<float, kHistoryMonths> fuelPrice{};
  std::array<std::int32_t, kHistoryMonths> companyValueHistory{};
  std::array<std::int32_t, kHistoryMonths> passengerHistory{};
  std::array<std::int32_t, kHistoryMonths> cargoHistory{};
  std::int32_t endTurn = 0;
  std::int32_t serverValue72 = 0;
};

// A packed colour red + green * 256 + blue * 65536, unpacked with the C library's division.
std::array<std::int32_t, 3> unpackColour(std::int32_t v) {
  // For example 98559, which is 255 + 128 * 256 + 1 * 65536, gives {255, 128, 1}. Division
  // truncates towards zero, so a negative value gives components of zero or below: -1 becomes {-1,
  // 0, 0}.
  return {v % 256, (v / 256) % 256, (v / 65536) % 256};
}

// The order of these lines is the layout of the reply, so a line moved or left out shifts every
// field after it. There is no early exit: after a failure the remaining reads return 0 or an empty
// text without advancing, and the caller tests the reader once at the end.
void readCompanyHead(ReplyReader& r, CompanyHead& h) {
  h.channel = r.int32();
  h.companyId = r.int32();
  h.currentTurn = r.int32();
  h.nextTurnTime = r.dateTime();
  // The token plus 1. The ending screen divides by it, so it must be 1 or more.
  h.endingBonusDivisor = r.int32Within(0, std::numeric_limits<std::int32_t>::max() - 1) + 1;
  // Reduced to a flag: any number above 0 means new mail, while 0 and negative numbers do not.
  h.newMail = r.int32() > 0;
  h.newAllianceMail = r.int32() > 0;
  h.tutorialDone = r.int32();
  h.nickname = r.text();
  h.cash = r.int64();
  h.companyValue = r.int64();
  h.credits = r.int32();
  h.exchangeableCredits = r.int32();
  h.companyName = r.text();
  h.companyCode = r.text();
  h.logoId = r.int32();
  // Checked here because it is a city index; the plain ids around it are taken as they come.
  h.hubCity = r.index(kCityCount);
  h.myAllianceId = r.int32();
  h.planeStyle = r.int32();
  // One packed token for each livery part.
  for (auto& colour : h.planeColors) colour = unpackColour(r.int32());
  h.nameValue = r.real();
  h.serviceIndex = r.real();
  h.adLevel = r.int32();
  h.customerServiceLevel = r.int32();
  h.expectedSalaryLevel = r.int32();
  h.salaryLevel = r.int32();
  h.employeeLevel = r.int32();
  h.fuelHeld = r.real();
  h.fuelAvgPrice = r.int32();
  // All values come first and then all changes, so these two loops cannot be merged into one.
  for (auto& line : h.statement) line.value = r.int32();
  for (auto& line : h.statement) line.change = r.int32();
  h.aircraftSalesIncome = r.int32();
  h.aircraftPurchaseCost = r.int32();
  h.fuelSavings = r.int32();
  h.maintenanceSavings = r.int32();
  h.airportValue = r.int64();
  // Each record is five tokens, three integers and two reals, so 12 records need 60. The limit
  // equals the length of the arrays, which keeps j inside them; a refused count reads as 0 and the
  // loop does not run.
  h.worldCount = r.count(kHistoryMonths, 5);
  for (std::int32_t j = 0; j < h.worldCount; ++j) {
    h.worldFirst[j] = r.int32();
    h.worldSecond[j] = r.int32();
    h.worldThird[j] = r.int32();
    h.travelerIndex[j] = r.real();
    h.fuelPrice[j] = r.real();
  }
  // Unlike the world records, which are interleaved month by month, these three lists come whole,
  // one after the other, and always at full length.
  readInts(r, h.companyValueHistory);
  readInts(r, h.passengerHistory);
  readInts(r, h.cargoHistory);
  h.endTurn = r.int32();
  h.serverValue72 = r.int32();
}

// Makes no checks of its own, so it may run only after the reader has finished without failure.
// The company arrays are written at index 0, the player's slot.
void writeCompanyHead(Global& g, const CompanyHead& h) {
  g.channel = h.channel;
  g.companyIds[0] = h.companyId;
  g.currentTurn = h.currentTurn;
  g.nextTurnTime = h.nextTurnTime;
  g.endingBonusDivisor = h.endingBonusDivisor;
  // Only ever set here; the mail screens clear them.
  if (h.newMail) g.hasNewMail = true;
  if (h.newAllianceMail) g.hasNewAllianceMail = true;
  g.tutorialDone = h.tutorialDone;
  g.nickname = h.nickname;
  g.cash = h.cash;
  g.companyValue[0] = h.companyValue;
  g.credits = h.credits;
  g.exchangeableCredits = h.exchangeableCredits;
  g.companyNames[0] = h.companyName;
  g.companyCodes[0] = h.companyCode;
  g.logoIds[0] = h.logoId;
  g.hubCities[0] = h.hubCity;
  g.myAllianceId = h.myAllianceId;
  g.planeStyle = h.planeStyle;
  g.planeColors = h.planeColors;
  g.nameValues[0] = h.nameValue;
  g.serviceIndexes[0] = h.serviceIndex;
  g.adLevel = h.adLevel;
  g.customerServiceLevel = h.customerServiceLevel;
  g.expectedSalaryLevel = h.expectedSalaryLevel;
  g.salaryLevel = h.salaryLevel;
  g.employeeLevel = h.employeeLevel;
  g.fuelHeld = h.fuelHeld;
  g.fuelAvgPrice = h.fuelAvgPrice;
  g.lastMonthStatement = h.statement;
  g.aircraftSalesIncome = h.aircraftSalesIncome;
  g.aircraftPurchaseCost = h.aircraftPurchaseCost;
  g.fuelSavings = h.fuelSavings;
  g.maintenanceSavings = h.maintenanceSavings;
  g.airportValue = h.airportValue;
  // The staging arrays are zero past the records read, as the world arrays must be.
  g.worldHistoryFirst = h.worldFirst;
  g.worldHistorySecond = h.worldSecond;
  g.worldHistoryThird = h.worldThird;
  g.travelerIndexHistory = h.travelerIndex;
  g.fuelPriceHistory = h.fuelPrice;
  g.companyValueHistory = h.companyValueHistory;
  g.passengerHistory = h.passengerHistory;
  g.cargoHistory = h.cargoHistory;
  g.endTurn = h.endTurn;
  g.serverValue72 = h.serverValue72;
}

// One airport's record with its target indexes. The due time is kept outside the presence because
// it goes to the separate list of pending requests; 0 means that none is pending.
struct PresenceRecord {
  std::int32_t city = 0;
  std::int32_t place = 0;
  AirportPresence presence;
  DateTime slotRequestDue = 0;
};

// Consumes 20 tokens whatever their values: two indexes, 17 figures of the presence and the due
// time. A field added here must also be counted in kTokensPerRecord.
PresenceRecord readPresence(ReplyReader& r) {
  PresenceRecord rec;
  // City and place are both range-checked, because applyAirportPresence later uses them as array
  // indexes without another test.
  rec.city = r.index(kCityCount);
  rec.place = r.index(kPlacesPerCity);
  AirportPresence& p = rec.presence;
  p.slotsHeld = r.int32();
  p.slotsUsed = r.int32();
  p.slotsRequested = r.int32();
  p.counters = r.int32();
  p.counterUsage = r.real();
  p.offices = r.int32();
  p.officeUsage = r.real();
  p.lounge = r.int32();
  p.fuelTanks = r.int32();
  p.maintenanceDepot = r.int32();
  p.cargoStorage = r.int32();
  // The wire's order of the side businesses: hotel, travel agency, limousine.
  p.hotel = r.int32();
  p.travelAgency = r.int32();
  p.limousine = r.int32();
  p.hotelProfit = r.int32();
  p.travelAgencyProfit = r.int32();
  p.limousineProfit = r.int32();
  rec.slotRequestDue = r.dateTimeOrNone();
  return rec;
}

}  // namespace

bool applyCompanyHead(Global& global, ReplyReader& reader, UserDataOutcome& outcome) {
  CompanyHead head;
  readCompanyHead(reader, head);
  // One test covers a short reply, a value out of range and leftover tokens; Global has not been
  // touched yet.
  if (!reader.finished()) return false;
  writeCompanyHead(global, head);
  // Looks at Global and not at the head just read: a flag still set from an earlier download makes
  // the sound due even when this reply brings no new mail.
  outcome.playAlarmSound = global.hasNewMail || global.hasNewAllianceMail;
  return true;
}

// Works in two passes: the first reads and checks every record into a local vector, the second
// clears the old presence and stores the new. Clearing any earlier would lose the old state on a
// bad reply.
bool applyAirportPresence(Global& global, ReplyReader& reader) {
  constexpr std::size_t kTokensPerRecord = 20;
  std::int32_t count = reader.count(kAirportCount, kTokensPerRecord);
  std::vector<PresenceRecord> records;
  // The count has already been held to kAirportCount and to the tokens that remain, so a wild
  // number in the reply cannot cause a huge allocation.
  records.reserve(static_cast<std::size_t>(count));
  std::size_t pending = 0;
  for (std::int32_t i = 0; i < count && reader.ok(); ++i) {
    records.push_back(readPresence(reader));
    // At most three requests can be pending over all airports: a fourth has no entry to go to.
    if (records.back().slotRequestDue != 0 && ++pending > kMaxSlotRequests) reader.fail();
  }
  if (!reader.finished()) return false;

  // Everything is emptied first, so an airport that the reply does not list ends up with no
  // presence.
  for (auto& places : global.myAirports) places.fill(AirportPresence{});
  global.slotRequestDoneTimes.fill(0);
  global.slotRequestSecondsLeft.fill(0);
  // Packs the pending requests at the front of their list, whatever their place among the records:
  // if records 0, 4 and 7 have a due time, they fill entries 0, 1 and 2. The limit tested while
  // reading keeps k inside the arrays.
  std::size_t k = 0;
  for (const PresenceRecord& rec : records) {
    // If two records name the same city and place, the later one stands.
    global.myAirports[rec.city][rec.place] = rec.presence;
    if (rec.slotRequestDue != 0) {
      global.slotRequestDoneTimes[k] = rec.slotRequestDue;
      global.slotRequestAirports[k] = {rec.city, rec.place};
      ++k;
    }
  }
  return true;
}

}  // namespace vantorra::userdata
